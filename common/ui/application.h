#pragma once
// What each program sets before it makes its first window: its title, its name,
// its icon, its help file, its help pages and topics; and that only its main
// window's closing ends the run.
#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace kalkulin::ui {

struct ApplicationInfo {
    QString title;       // "Kalkulin 1": the main window's caption and the error box's title
    QString name;        // "kalkulin1"; also the anchor of its section of its help contents,
                         // whose pages lie under ":/help/kalkulin1/"
    QString desktopFile; // "pl.kalkulin.Kalkulin1"
    QString helpFile;    // "Kalkulin"
    QString icon = {};   // the windows' icon, a resource of the program, as installed for the desktop
    std::map<int, QString> helpTopics = {}; // its help topics: a number and the page it opens
};

// The title is kept here rather than as Qt's display name, which the window
// system would append to every caption ("Zliczanki — Kalkulin 1"). Closing the
// last visible window does not quit: a dialog closed while the main window is
// hidden (the drill's About window) must not end the program.
void startApplication(const ApplicationInfo& info);

// The application title ("Kalkulin 1" or "Kalkulin 2").
QString applicationTitle();

// A program's run: the platform chosen, the application made, then `startUp` (which
// calls startApplication and makes the windows) hands back the main window, shown
// until it is closed. Returns the exit code.
int runProgram(int& argc, char** argv, const std::function<QWidget*()>& startUp);

} // namespace kalkulin::ui
