/*
 * Declares the window that converts a decimal fraction to a common one. Its controls are public
 * pointers that the constructor sets, and it overrides the show and activate hooks. The click
 * handlers of the convert and clear buttons are private.
 */
#pragma once
// The decimal-fraction window: "2.54(345)" in, "= 2 18097/33300" out, the
// fraction written with its bar.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
} // namespace kalkulin::ui

namespace kalkulin::fractions {

class TZamiana : public ui::ModuleWindow {
    Q_OBJECT
public:
    TZamiana();

    ui::ArtLabel* ArtLabel1;
    ui::ArtLabel* ArtLabel2;
    QLabel* Label5;
    // The field BadajClick reads. FormShow and FormActivate both put focus here.
    QLineEdit* Dana;
    QLabel* Label6;
    ui::ColorPanel* resultPanel;
    QLabel* LbRw;
    QLabel* LbCalk;
    QLabel* LbLicz;
    QLabel* lbKreska;
    QLabel* LbMian;
    ui::ColorButton* Badaj;
    QPushButton* Czystka;

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void BadajClick();
    void CzystkaClick();
};

} // namespace kalkulin::fractions
