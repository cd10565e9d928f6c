#pragma once
// The main window of Kalkulin 1: a lake picture, the column of launchers, the
// status bar that receives notices, and the "?" button for help.
#include "common/ui/HostWindow.h"

#include <array>

namespace kalkulin::ui {
class ColorButton;
}
class QPushButton;

namespace kalkulin1 {

class TONaturalne : public kalkulin::ui::HostWindow {
    Q_OBJECT
public:
    TONaturalne();

    using Launcher = kalkulin::ui::ColorButton;
    Launcher* RozklBut;
    Launcher* NwdBut;
    Launcher* PierwBut;
    Launcher* PotBut;
    Launcher* SilnBut;
    Launcher* BliznBut;
    Launcher* doskBut;
    Launcher* BinarBut;
    Launcher* RzymBut;
    Launcher* Rachuj;
    QPushButton* P1; // "?"

    // The ten launchers, top to bottom.
    std::array<Launcher*, 10> launchers() const;

    // The drill, the trainer `Rachuj` opens, made when it is first needed.
    void bindDrill(WindowFactory make);
    void bindDrill(QWidget* drill);

protected:
    void FormShow() override;
};

} // namespace kalkulin1
