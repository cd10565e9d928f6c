#include "startup.h"

#include "Naturalne.h"
#include "common/ui/ColorButton.h"
#include "natural/ONwd.h"
#include "natural/OPotenga.h"
#include "natural/OSilnia.h"

#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QApplication>
#include <QIcon>

namespace kalkulin1 {

Windows startUp() {
    QApplication::setApplicationDisplayName(QStringLiteral("Kalkulin 1"));
    QApplication::setApplicationName(QStringLiteral("kalkulin1"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    kalkulin::ui::setHelpFile(QStringLiteral("Kalkulin"));

    Windows w;
    w.host = new TONaturalne;
    w.nwdz = new kalkulin::natural::TNwdz;
    w.stop = new kalkulin::ui::TStop(w.host);
    w.potenga = new kalkulin::natural::TPotenga;
    w.silnia = new kalkulin::natural::TSilnia;

    w.host->bindLauncher(w.host->NwdBut, w.nwdz);
    w.host->bindLauncher(w.host->PotBut, w.potenga);
    w.host->bindLauncher(w.host->SilnBut, w.silnia);
    return w;
}

} // namespace kalkulin1
