#pragma once
// Start-up of Kalkulin 2: the application title and help file, then the main window
// and the windows it needs at once, hidden, with the launchers bound. A module
// window is made the first time it is needed (opened, closed as the current one, or
// read through its field below), the quiz when it is first opened.
#include "common/ui/HostWindow.h"
#include "common/ui/lazy.h"

namespace kalkulin::ui {
class TStop;
}
namespace kalkulin::fractions {
class TRozw;
class TZamiana;
class TSumaUZw;
} // namespace kalkulin::fractions
namespace kalkulin::roots {
class TPierwiastki;
class TLiczbaPi;
} // namespace kalkulin::roots
namespace kalkulin::words {
class TForm1;
}
namespace kalkulin::percent {
class TProcenty;
class TProcSklad;
class TProcL1L2;
class TProcNaL;
} // namespace kalkulin::percent

namespace kalkulin2 {

class TRzeczywiste;

// Every window of the program.
struct Windows {
    TRzeczywiste* host = nullptr;
    kalkulin::ui::Lazy<kalkulin::fractions::TRozw> rozw;
    kalkulin::ui::TStop* stop = nullptr;
    kalkulin::ui::Lazy<kalkulin::fractions::TZamiana> zamiana;
    kalkulin::ui::Lazy<kalkulin::roots::TPierwiastki> pierwiastki;
    kalkulin::ui::Lazy<kalkulin::fractions::TSumaUZw> sumaUZw;
    kalkulin::ui::Lazy<kalkulin::roots::TLiczbaPi> liczbaPi;
    kalkulin::ui::Lazy<kalkulin::percent::TProcenty> procenty;
    kalkulin::ui::Lazy<kalkulin::percent::TProcSklad> procSklad;
    kalkulin::ui::Lazy<kalkulin::percent::TProcL1L2> procL1L2;
    kalkulin::ui::Lazy<kalkulin::percent::TProcNaL> procNaL;
    kalkulin::ui::Lazy<kalkulin::words::TForm1> form1; // the quiz
};

// Needs the application object. The windows live until the program ends.
Windows startUp();

} // namespace kalkulin2
