#pragma once
// The main window of Kalkulin 2: a picture, the column of launchers, the percent
// sub-panel with its four launchers, the status bar that receives notices, and
// the "?" button for help.
#include "common/ui/HostWindow.h"

#include <array>
#include <utility>
#include <vector>

namespace kalkulin::ui {
class ColorButton;
class ColorPanel;
} // namespace kalkulin::ui
class QPushButton;

namespace kalkulin2 {

class TRzeczywiste : public kalkulin::ui::HostWindow {
    Q_OBJECT
public:
    TRzeczywiste();

    static const QString kStartText;

    using Launcher = kalkulin::ui::ColorButton;
    Launcher* BRozw;
    Launcher* BZamiana;
    Launcher* BPierw;
    Launcher* BUZwykle;
    Launcher* PiBut;
    Launcher* BProcent;
    Launcher* PisBut;
    kalkulin::ui::ColorPanel* Panel1;
    kalkulin::ui::ColorPanel* PProcent;
    Launcher* Proc1But;
    Launcher* Proc2But;
    Launcher* Proc3But;
    Launcher* Proc4But;
    QPushButton* Button1; // "?"

    // The seven launchers of the column, top to bottom, and the four of the sub-panel.
    std::array<Launcher*, 7> launchers() const;
    std::array<Launcher*, 4> percentLaunchers() const;

    // Binds a module launcher of the column; pressing it also hides the sub-panel.
    void bindModule(Launcher* launcher, ModuleFactory make);
    void bindModule(Launcher* launcher, kalkulin::ui::ModuleWindow* module);
    // Binds a percent launcher: it opens its window without becoming the current launcher.
    void bindPercent(Launcher* launcher, ModuleFactory make);
    void bindPercent(Launcher* launcher, kalkulin::ui::ModuleWindow* module);
    // The quiz, the trainer "Pisownia" opens, made when it is first needed; pressing
    // "Pisownia" also hides the sub-panel.
    void bindQuiz(WindowFactory make);
    void bindQuiz(QWidget* quiz);
    QWidget* quiz() const; // nullptr until bound; made now if it was not yet
    QWidget* madeQuiz() const;

protected:
    void FormShow() override;

private:
    void BProcentClick();

    std::vector<std::pair<Launcher*, QString>> hints_; // switched on at every showing
};

} // namespace kalkulin2
