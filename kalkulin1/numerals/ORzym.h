#pragma once
// The Roman-numeral window: a decimal number 1..3999 to its Roman numeral, or a
// Roman numeral to its value with the pupil's writing checked against the
// canonical form. It reports through its own comment line, never by the notice.
#include "common/ui/ModuleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalkulin::ui {
class ArtLabel;
class ColorButton;
class ColorPanel;
} // namespace kalkulin::ui

namespace kalkulin::numerals {

class TForm1 : public ui::ModuleWindow {
    Q_OBJECT
public:
    TForm1();

    enum class Mode { ToRoman, ToDecimal };
    Mode mode() const { return mode_; }

    ui::ArtLabel* ArtLabel1;
    ui::ColorPanel* PanelArab;
    QLabel* Label1;
    QLineEdit* ENaRzym;
    QLabel* Label2;
    QLineEdit* ENaDz;
    QLabel* Komentarz;
    ui::ColorButton* NaRzym;
    ui::ColorButton* NaArab;
    ui::ColorButton* Badaj;
    QPushButton* Czystka;

protected:
    void FormShow() override;

private:
    void NaRzymClick();
    void NaArabClick();
    void BadajClick();

    Mode mode_ = Mode::ToRoman;
};

} // namespace kalkulin::numerals
