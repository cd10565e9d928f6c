#include "startup.h"

#include "Naturalne.h"
#include "common/ui/ColorButton.h"
#include "natural/ONwd.h"
#include "drill/Glowne.h"
#include "OAutorzeU.h"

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
    w.menue = new kalkulin::drill::TMenue(w.host);
    w.about = new TAboutBox;
    w.menue->setAboutBox(w.about);

    w.host->bindLauncher(w.host->NwdBut, w.nwdz);
    w.host->bindDrill(w.menue);
    return w;
}

} // namespace kalkulin1
