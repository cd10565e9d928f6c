#include "startup.h"

#include "Orzeczywiste.h"
#include "fractions/ORozw.h"
#include "fractions/OZamiana.h"
#include "fractions/OSumaUZw.h"

#include "common/ui/StopP.h"
#include "common/ui/application.h"

namespace kalkulin2 {

Windows startUp() {
    kalkulin::ui::startApplication({QStringLiteral("Kalkulin 2"), QStringLiteral("kalkulin2"),
                                    QStringLiteral("pl.kalkulin.Kalkulin2"), QStringLiteral("Kalkulin"),
                                    QStringLiteral(":/pictures/icon2.svg")});

    Windows w;
    w.host = new TRzeczywiste;
    w.rozw = new kalkulin::fractions::TRozw;
    w.stop = new kalkulin::ui::TStop(w.host);
    w.zamiana = new kalkulin::fractions::TZamiana;
    w.host->bindModule(w.host->BZamiana, w.zamiana);
    w.sumaUZw = new kalkulin::fractions::TSumaUZw;
    w.host->bindModule(w.host->BUZwykle, w.sumaUZw);

    w.host->bindModule(w.host->BRozw, w.rozw);
    return w;
}

} // namespace kalkulin2
