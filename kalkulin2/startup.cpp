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
    w.pierwiastki = new kalkulin::roots::TPierwiastki;
    w.host->bindModule(w.host->BPierw, w.pierwiastki);
    w.sumaUZw = new kalkulin::fractions::TSumaUZw;
    w.host->bindModule(w.host->BUZwykle, w.sumaUZw);
    w.liczbaPi = new kalkulin::roots::TLiczbaPi;
    w.host->bindModule(w.host->PiBut, w.liczbaPi);
    w.procenty = new kalkulin::percent::TProcenty;
    w.host->bindPercent(w.host->Proc1But, w.procenty);
    w.procSklad = new kalkulin::percent::TProcSklad;
    w.host->bindPercent(w.host->Proc4But, w.procSklad);
    w.procL1L2 = new kalkulin::percent::TProcL1L2;
    w.host->bindPercent(w.host->Proc3But, w.procL1L2);
    w.procNaL = new kalkulin::percent::TProcNaL;
    w.host->bindPercent(w.host->Proc2But, w.procNaL);
    w.form1 = new kalkulin::words::TForm1;
    w.host->bindQuiz(w.form1);

    w.host->bindModule(w.host->BRozw, w.rozw);
    return w;
}

} // namespace kalkulin2
