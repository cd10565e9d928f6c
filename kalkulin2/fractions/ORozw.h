#pragma once
// The decimal expansion window: a numerator and a denominator in; both as products
// of primes beside them, and the expansion with its period in the memo.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
class FloatEdit;
} // namespace kalkulin::ui

namespace kalkulin::fractions {

class TRozw : public ui::ModuleWindow {
    Q_OBJECT
public:
    TRozw();

    ui::ArtLabel* ArtLabel1;
    ui::ColorPanel* Panel1; // the fraction typed and its echo
    ui::FloatEdit* Licznik;
    QLabel* Label1;
    ui::FloatEdit* Mianownik;
    QLabel* Label2;
    QLabel* LLicznik;
    QLabel* Kreska;
    QLabel* LMian;
    ui::ColorPanel* Panel2; // the expansion
    QLabel* Label3;
    QPlainTextEdit* Wynik;
    ui::ColorButton* Badaj;
    QPushButton* Czystka;

protected:
    void FormShow() override;

    // The expansion as a screen reader announces it (a long one by its start and period).
    static QString heardExpansion(const QString& wynik);

private:
    void BadajClick();
    void CzystkaClick();
    void setEchoFont();

    bool echoFontSet_ = false;
};

} // namespace kalkulin::fractions
