#pragma once
// Start-up of Kalkulin 2: the application title and help file, then every window,
// hidden, in a fixed order — the main window first — with the launchers bound.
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
}

namespace kalkulin2 {

class TRzeczywiste;

// Every window of the program, in the order of creation.
struct Windows {
    TRzeczywiste* host = nullptr;
    kalkulin::fractions::TRozw* rozw = nullptr;
    kalkulin::ui::TStop* stop = nullptr;
    kalkulin::fractions::TZamiana* zamiana = nullptr;
    kalkulin::roots::TPierwiastki* pierwiastki = nullptr;
    kalkulin::fractions::TSumaUZw* sumaUZw = nullptr;
    kalkulin::roots::TLiczbaPi* liczbaPi = nullptr;
    kalkulin::percent::TProcenty* procenty = nullptr;
    kalkulin::percent::TProcSklad* procSklad = nullptr;
    kalkulin::percent::TProcL1L2* procL1L2 = nullptr;
    kalkulin::percent::TProcNaL* procNaL = nullptr;
    kalkulin::words::TForm1* form1 = nullptr;
};

// Needs the application object. The windows live until the program ends.
Windows startUp();

} // namespace kalkulin2
