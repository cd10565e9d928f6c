#pragma once
// The root window: a root of degree k of n in, "= r ᵏ√s" out, with the largest
// factor r taken out from under the root.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
class SvgPicture;
} // namespace kalkulin::ui

namespace kalkulin::roots {

class TPierwiastki : public ui::ModuleWindow {
    Q_OBJECT
public:
    TPierwiastki();

    ui::ArtLabel* ArtLabel1;
    ui::ArtLabel* ArtLabel2;
    ui::SvgPicture* Image2;
    QLineEdit* St;
    QLineEdit* Pierw;
    QLabel* Label6;
    ui::ColorPanel* resultPanel;
    QLabel* LbRw;
    QLabel* LbPrzed;
    ui::SvgPicture* ImPierw;
    QLabel* LbWyk;
    QLabel* Lbpod;
    QLabel* lbKreska;
    ui::ColorButton* Badaj;
    QPushButton* Czystka;

protected:
    void FormShow() override;

    // The result as one sentence, as a screen reader announces it.
    QString heardRoot() const;

private:
    void BadajClick();
    void CzystkaClick();
    void setResultFont();

    bool resultFontSet_ = false;
};

} // namespace kalkulin::roots
