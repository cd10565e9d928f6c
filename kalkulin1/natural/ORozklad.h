#pragma once
// The factorisation window: a natural number in, "12=2*2*3" or "To jest liczba
// pierwsza!" out, with a thin gauge for the search. F1 opens its help page.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class FloatEdit;
class Gauge;
} // namespace kalkulin::ui

namespace kalkulin::natural {

class TRozklad : public ui::ModuleWindow {
    Q_OBJECT
public:
    TRozklad();

    static constexpr int kHelpContext = 101;

    ui::ArtLabel* ArtLabel1;
    QLabel* Label2;
    ui::FloatEdit* Liczba;
    ui::ColorButton* Badaj;
    QLabel* Wynik;
    ui::Gauge* Tempo;
    QPushButton* Czystka;

protected:
    void FormShow() override;
    void FormClose() override;
    void FormActivate() override;

private:
    void BadajClick();
    void CzystkaClick();
};

} // namespace kalkulin::natural
