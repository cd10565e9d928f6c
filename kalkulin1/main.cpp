#include "kalkulin1/Naturalne.h"
#include "kalkulin1/startup.h"

#include "common/ui/platform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    kalkulin::ui::choosePlatform();
    QApplication app(argc, argv);
    const kalkulin1::Windows windows = kalkulin1::startUp();
    windows.host->show();
    return app.exec();
}
