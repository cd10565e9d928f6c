/*
 * Starts the application with its titles and icon. It then creates the host window and the stop
 * window and binds each launcher button of the host to a module window that is made lazily,
 * keeping the handles in Windows. The percent windows are bound through sub-launchers. The quiz is
 * bound through a factory, and its handle is taken from the trainer bound to PisBut.
 */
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
    // The stop window is given the host at creation.
    w.stop = new kalkulin::ui::TStop(host);
    // The module windows are made when first needed, the fraction window (the current
    // one after start) at the latest when the first launcher closes it.
    w.zamiana = host->bindLauncher<fr::TZamiana>(host->BZamiana);
    w.pierwiastki = host->bindLauncher<ro::TPierwiastki>(host->BPierw);
    w.sumaUZw = host->bindLauncher<fr::TSumaUZw>(host->BUZwykle);
    w.liczbaPi = host->bindLauncher<ro::TLiczbaPi>(host->PiBut);
    w.procenty = host->bindSubLauncher<pc::TProcenty>(host->Proc1But);
    w.procSklad = host->bindSubLauncher<pc::TProcSklad>(host->Proc4But);
    w.procL1L2 = host->bindSubLauncher<pc::TProcL1L2>(host->Proc3But);
    w.procNaL = host->bindSubLauncher<pc::TProcNaL>(host->Proc2But);
    // The factory makes the quiz window when it is first opened.
    host->bindQuiz([] { return new kalkulin::words::TForm1; });
    // Taken after bindQuiz has bound the factory that this handle refers to.
    w.form1 = host->trainerOf(host->PisBut).as<kalkulin::words::TForm1>();
    w.rozw = host->bindLauncher<fr::TRozw>(host->BRozw);
    return w;
}

} // namespace kalkulin2
