#pragma once
// The power window: a base and an exponent in, the power written as by hand out —
// the base, the exponent smaller and raised after it, then "=" and the value.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
class FloatEdit;
} // namespace kalkulin::ui

namespace kalkulin::natural {

class TPotenga : public ui::ModuleWindow {
    Q_OBJECT
public:
    TPotenga();

    ui::ArtLabel* ArtLabel1;
    QLabel* Label2;
    ui::FloatEdit* Podst;
    QLineEdit* Wykl;
    ui::ColorButton* Badaj;
    ui::ColorPanel* ColorPanel2;
    QLabel* tPodst;
    QLabel* TWykl;
    QLabel* Wyn;
    QPushButton* Czystka;

protected:
    void FormShow() override;

private:
    void BadajClick();
    void CzystkaClick();
};

} // namespace kalkulin::natural
