#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"

#include "common/ui/platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kalkulin::ui::choosePlatform();
    QApplication app(argc, argv);
    const kalkulin2::Windows windows = kalkulin2::startUp();
    windows.host->show();
    return app.exec();
}
