#pragma once
// The positional-base window: a number, the base it is written in and the base
// wanted (2 to 10 or 16); "Zamień" writes the number in the wanted base.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QLineEdit;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
} // namespace kalkulin::ui

namespace kalkulin::numerals {

class TSystemy : public ui::ModuleWindow {
    Q_OBJECT
public:
    TSystemy();

    ui::ArtLabel* ArtLabel1;
    QLabel* Label2;
    QLineEdit* EDana;
    QLabel* Label1;
    QLineEdit* EPodst;
    QLabel* Label3;
    QLineEdit* EPodst2;
    ui::ColorButton* BadajS;
    QLabel* LWynik;

protected:
    void FormShow() override;

private:
    void BadajSClick();
    void showResult(const QString& digits);
};

} // namespace kalkulin::numerals
