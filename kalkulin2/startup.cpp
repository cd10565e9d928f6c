#include "startup.h"

#include "Orzeczywiste.h"
#include "fractions/ORozw.h"
#include "fractions/OSumaUZw.h"
#include "fractions/OZamiana.h"
#include "percent/OProcL1L2.h"
#include "percent/OProcNaL.h"
#include "percent/OProcSklad.h"
#include "percent/OProcenty.h"
#include "roots/OLiczbaPi.h"
#include "roots/WylPierw.h"
#include "words/OSlownyZap.h"

#include "common/ui/ColorButton.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"

namespace kalkulin2 {

Windows startUp() {
    kalkulin::ui::startApplication({QStringLiteral("Kalkulin 2"), QStringLiteral("kalkulin2"),
                                    QStringLiteral("pl.kalkulin.Kalkulin2"), QStringLiteral("Kalkulin"),
                                    QStringLiteral(":/pictures/icon2.svg")});

    namespace fr = kalkulin::fractions;
    namespace ro = kalkulin::roots;
    namespace pc = kalkulin::percent;
    Windows w;
    TRzeczywiste* host = w.host = new TRzeczywiste;
    w.stop = new kalkulin::ui::TStop(host);
    // The module windows are made when first needed, the fraction window (the current
    // one after start) at the latest when the first launcher closes it.
    const auto bindModule = [host](auto& field, auto* launcher, auto make) {
        host->bindModule(launcher, make);
        field = host->lazyModule(launcher).template as<std::remove_pointer_t<decltype(make())>>();
    };
    const auto bindPercent = [host](auto& field, auto* launcher, auto make) {
        host->bindPercent(launcher, make);
        field = host->lazyModule(launcher).template as<std::remove_pointer_t<decltype(make())>>();
    };
    bindModule(w.zamiana, host->BZamiana, [] { return new fr::TZamiana; });
    bindModule(w.pierwiastki, host->BPierw, [] { return new ro::TPierwiastki; });
    bindModule(w.sumaUZw, host->BUZwykle, [] { return new fr::TSumaUZw; });
    bindModule(w.liczbaPi, host->PiBut, [] { return new ro::TLiczbaPi; });
    bindPercent(w.procenty, host->Proc1But, [] { return new pc::TProcenty; });
    bindPercent(w.procSklad, host->Proc4But, [] { return new pc::TProcSklad; });
    bindPercent(w.procL1L2, host->Proc3But, [] { return new pc::TProcL1L2; });
    bindPercent(w.procNaL, host->Proc2But, [] { return new pc::TProcNaL; });
    host->bindQuiz([] { return new kalkulin::words::TForm1; });
    w.form1 = host->trainerOf(host->PisBut).as<kalkulin::words::TForm1>();
    bindModule(w.rozw, host->BRozw, [] { return new fr::TRozw; });
    return w;
}

} // namespace kalkulin2
