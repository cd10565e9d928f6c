/*
 * Keeps the title for `applicationTitle` and applies application-wide names, icon and help
 * settings. `runProgram` fixes the order: the platform is chosen, the QApplication is made, the
 * main window from `startUp` is shown, and the event loop runs.
 */
#include "application.h"

#include "desktop.h"
#include "help.h"
#include "platform.h"
#include "spoken.h"

#include <QApplication>
#include <QIcon>

namespace kalkulin::ui {

namespace {
QString theTitle;
}

void startApplication(const ApplicationInfo& info) {
    theTitle = info.title;
    keepOwnLook();
    QApplication::setApplicationName(info.name);
    QGuiApplication::setDesktopFileName(info.desktopFile);
    QApplication::setWindowIcon(QIcon(info.icon));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setHelpFile(info.helpFile);
    setHelpSection(info.name);
    // For the name "kalkulin1" the pages are read from ":/help/kalkulin1".
    setHelpFolder(QStringLiteral(":/help/") + info.name);
    setHelpTopics(info.helpTopics);
    installAccessibility();
}

QString applicationTitle() {
    return theTitle;
}

int runProgram(int& argc, char** argv, const std::function<QWidget*()>& startUp) {
    choosePlatform();
    QApplication app(argc, argv);
    startUp()->show();
    return QApplication::exec();
}

} // namespace kalkulin::ui
