#pragma once
// The pi window: how many decimals in, π to that many decimals out, rounded in
// the last place.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
} // namespace kalkulin::ui

namespace kalkulin::roots {

class TLiczbaPi : public ui::ModuleWindow {
    Q_OBJECT
public:
    TLiczbaPi();

    ui::ArtLabel* ArtLabel1;
    QLabel* s;
    QLineEdit* Prec;
    QPlainTextEdit* WartPi;
    ui::ColorButton* Badaj;
    QPushButton* Czystka;

protected:
    void FormShow() override;

private:
    void BadajClick();
    void CzystkaClick();
};

} // namespace kalkulin::roots
