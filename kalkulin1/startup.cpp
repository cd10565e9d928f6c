/*
 * Starts Kalkulin 1. It first starts the application with its names, icon and one help-context
 * page, then creates the windows. The host window, the stop window and a lazy about box come next,
 * followed by a launcher for each module window. The drill factory and the lookup of its menu come
 * last, after the host exists.
 */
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
    // Called before any window is constructed. The single help entry links TRozklad's help context
    // to "rozklad.html".
    kalkulin::ui::startApplication(
        {QStringLiteral("Kalkulin 1"),
         QStringLiteral("kalkulin1"),
         QStringLiteral("pl.kalkulin.Kalkulin1"),
         QStringLiteral("Kalkulin"),
         QStringLiteral(":/pictures/icon.svg"),
         {{kalkulin::natural::TRozklad::kHelpContext, QStringLiteral("rozklad.html")}}});

    namespace na = kalkulin::natural;
    namespace nu = kalkulin::numerals;
    Windows w;
    // Stored in the result and kept locally for the bindings below.
    TONaturalne* host = w.host = new TONaturalne;
    w.stop = new kalkulin::ui::TStop(host);
    // The box is built by this factory only on first use.
    w.about = kalkulin::ui::Lazy<TAboutBox>([] { return new TAboutBox; });

    // The module windows are made when first needed, the GCD window (the current one
    // after start) at the latest when the first launcher closes it.
    w.rozklad = host->bindLauncher<na::TRozklad>(host->RozklBut);
    w.nwdz = host->bindLauncher<na::TNwdz>(host->NwdBut);
    w.pierwsze = host->bindLauncher<na::TPierwsze>(host->PierwBut);
    w.potenga = host->bindLauncher<na::TPotenga>(host->PotBut);
    w.silnia = host->bindLauncher<na::TSilnia>(host->SilnBut);
    w.blizn = host->bindLauncher<na::TLBlizn>(host->BliznBut);
    w.dosk = host->bindLauncher<na::TLDosk>(host->doskBut);
    w.systemy = host->bindLauncher<nu::TSystemy>(host->BinarBut);
    w.rzym = host->bindLauncher<nu::TForm1>(host->RzymBut);
    // The lambda captures w.about, and each drill menu it makes receives that about box through
    // setAboutBox.
    host->bindDrill([about = w.about] {
        auto* menue = new kalkulin::drill::TMenue;
        menue->setAboutBox(about);
        return menue;
    });
    // Returns the trainer bound to the Rachuj button, typed as the drill menu.
    w.menue = host->trainerOf(host->Rachuj).as<kalkulin::drill::TMenue>();
    return w;
}

} // namespace kalkulin1
