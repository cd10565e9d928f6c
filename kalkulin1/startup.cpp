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

    namespace na = kalkulin::natural;
    namespace nu = kalkulin::numerals;
    Windows w;
    TONaturalne* host = w.host = new TONaturalne;
    w.stop = new kalkulin::ui::TStop(host);
    w.about = kalkulin::ui::Lazy<TAboutBox>([] { return new TAboutBox; });

    // The module windows are made when first needed, the GCD window (the current one
    // after start) at the latest when the first launcher closes it.
    const auto bind = [host](auto& field, auto* launcher, auto make) {
        host->bindLauncher(launcher, make);
        field = host->lazyModule(launcher).template as<std::remove_pointer_t<decltype(make())>>();
    };
    bind(w.rozklad, host->RozklBut, [] { return new na::TRozklad; });
    bind(w.nwdz, host->NwdBut, [] { return new na::TNwdz; });
    bind(w.pierwsze, host->PierwBut, [] { return new na::TPierwsze; });
    bind(w.potenga, host->PotBut, [] { return new na::TPotenga; });
    bind(w.silnia, host->SilnBut, [] { return new na::TSilnia; });
    bind(w.blizn, host->BliznBut, [] { return new na::TLBlizn; });
    bind(w.dosk, host->doskBut, [] { return new na::TLDosk; });
    bind(w.systemy, host->BinarBut, [] { return new nu::TSystemy; });
    bind(w.rzym, host->RzymBut, [] { return new nu::TForm1; });
    host->bindDrill([about = w.about] {
        auto* menue = new kalkulin::drill::TMenue;
        menue->setAboutBox(about);
        return menue;
    });
    w.menue = host->trainerOf(host->Rachuj).as<kalkulin::drill::TMenue>();
    return w;
}

} // namespace kalkulin1
