#pragma once
// The factorial window: n in, "n!=" and the value out.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class FloatEdit;
} // namespace kalkulin::ui

namespace kalkulin::natural {

class TSilnia : public ui::ModuleWindow {
    Q_OBJECT
public:
    TSilnia();

    ui::ArtLabel* ArtLabel1;
    QLabel* Label2;
    ui::FloatEdit* Liczba;
    ui::ColorButton* Badaj;
    QLabel* Wynik;
    QPushButton* Czystka;

protected:
    void FormShow() override;

private:
    void BadajClick();
    void CzystkaClick();
};

} // namespace kalkulin::natural
