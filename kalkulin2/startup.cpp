#include "startup.h"

#include "Orzeczywiste.h"
#include "fractions/ORozw.h"
#include "fractions/OSumaUZw.h"
#include "fractions/OZamiana.h"
#include "roots/OLiczbaPi.h"
#include "roots/WylPierw.h"
#include "words/OSlownyZap.h"
#include "percent/OProcL1L2.h"
#include "percent/OProcNaL.h"
#include "percent/OProcSklad.h"
#include "percent/OProcenty.h"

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
    const auto bindModule = [host](auto* launcher, auto make, auto& field) {
        host->bindModule(launcher, make);
        field = {host, launcher};
    };
    const auto bindPercent = [host](auto* launcher, auto make, auto& field) {
        host->bindPercent(launcher, make);
        field = {host, launcher};
    };
    bindModule(host->BZamiana, [] { return new fr::TZamiana; }, w.zamiana);
    bindModule(host->BPierw, [] { return new ro::TPierwiastki; }, w.pierwiastki);
    bindModule(host->BUZwykle, [] { return new fr::TSumaUZw; }, w.sumaUZw);
    bindModule(host->PiBut, [] { return new ro::TLiczbaPi; }, w.liczbaPi);
    bindPercent(host->Proc1But, [] { return new pc::TProcenty; }, w.procenty);
    bindPercent(host->Proc4But, [] { return new pc::TProcSklad; }, w.procSklad);
    bindPercent(host->Proc3But, [] { return new pc::TProcL1L2; }, w.procL1L2);
    bindPercent(host->Proc2But, [] { return new pc::TProcNaL; }, w.procNaL);
    host->bindQuiz([] { return new kalkulin::words::TForm1; });
    w.form1 = kalkulin::ui::Lazy<kalkulin::words::TForm1>(
        [host] { return static_cast<kalkulin::words::TForm1*>(host->quiz()); });
    bindModule(host->BRozw, [] { return new fr::TRozw; }, w.rozw);
    return w;
}

} // namespace kalkulin2
