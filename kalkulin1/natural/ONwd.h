#pragma once
// The GCD/LCM window: two natural numbers in, "NWD(a,b)=…" and "NWW(a,b)=…" out.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class FloatEdit;
} // namespace kalkulin::ui

namespace kalkulin::natural {

class TNwdz : public ui::ModuleWindow {
    Q_OBJECT
public:
    TNwdz();

    ui::ArtLabel* ArtLabel1;
    QLabel* Label2;
    ui::FloatEdit* Liczb1;
    ui::FloatEdit* Liczb2;
    ui::ColorButton* Badaj;
    QLabel* Wynik;
    QLabel* Wynik2;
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
