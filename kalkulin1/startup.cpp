#include "startup.h"

#include "Naturalne.h"
#include "OAutorzeU.h"
#include "drill/Glowne.h"
#include "natural/OLBlizn.h"
#include "natural/OLDosk.h"
#include "natural/OLPierw.h"
#include "natural/ONwd.h"
#include "natural/OPotenga.h"
#include "natural/ORozklad.h"
#include "natural/OSilnia.h"
#include "numerals/ORzym.h"
#include "numerals/USystemy.h"

#include "common/ui/ColorButton.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"

namespace kalkulin1 {

Windows startUp() {
    kalkulin::ui::startApplication({QStringLiteral("Kalkulin 1"), QStringLiteral("kalkulin1"),
                                    QStringLiteral("pl.kalkulin.Kalkulin1"), QStringLiteral("Kalkulin")});

    Windows w;
    w.host = new TONaturalne;
    w.nwdz = new kalkulin::natural::TNwdz;
    w.stop = new kalkulin::ui::TStop(w.host);
    w.rozklad = new kalkulin::natural::TRozklad;
    w.pierwsze = new kalkulin::natural::TPierwsze;
    w.blizn = new kalkulin::natural::TLBlizn;
    w.dosk = new kalkulin::natural::TLDosk;
    w.potenga = new kalkulin::natural::TPotenga;
    w.silnia = new kalkulin::natural::TSilnia;
    w.menue = new kalkulin::drill::TMenue(w.host);
    w.about = new TAboutBox;
    w.rzym = new kalkulin::numerals::TForm1;
    w.systemy = new kalkulin::numerals::TSystemy;

    w.host->bindLauncher(w.host->RozklBut, w.rozklad);
    w.host->bindLauncher(w.host->NwdBut, w.nwdz);
    w.host->bindLauncher(w.host->PierwBut, w.pierwsze);
    w.host->bindLauncher(w.host->PotBut, w.potenga);
    w.host->bindLauncher(w.host->SilnBut, w.silnia);
    w.host->bindLauncher(w.host->BliznBut, w.blizn);
    w.host->bindLauncher(w.host->doskBut, w.dosk);
    w.host->bindLauncher(w.host->BinarBut, w.systemy);
    w.host->bindLauncher(w.host->RzymBut, w.rzym);
    w.menue->setAboutBox(w.about);
    w.host->bindDrill(w.menue);
    return w;
}

} // namespace kalkulin1
