#pragma once
// Start-up of Kalkulin 1: the application title and help file, then every window,
// hidden, in a fixed order — the main window first — with the launchers bound.
namespace kalkulin::ui {
class TStop;
}
namespace kalkulin::natural {
class TNwdz;
class TRozklad;
class TPierwsze;
class TLBlizn;
class TLDosk;
class TPotenga;
class TSilnia;
} // namespace kalkulin::natural
namespace kalkulin::numerals {
class TForm1;
class TSystemy;
} // namespace kalkulin::numerals
namespace kalkulin::drill {
class TMenue;
}

namespace kalkulin1 {

class TONaturalne;
class TAboutBox;

// Every window of the program, in the order of creation.
struct Windows {
    TONaturalne* host = nullptr;
    kalkulin::natural::TNwdz* nwdz = nullptr;
    kalkulin::ui::TStop* stop = nullptr;
    kalkulin::natural::TRozklad* rozklad = nullptr;
    kalkulin::natural::TPierwsze* pierwsze = nullptr;
    kalkulin::natural::TLBlizn* blizn = nullptr;
    kalkulin::natural::TLDosk* dosk = nullptr;
    kalkulin::natural::TPotenga* potenga = nullptr;
    kalkulin::natural::TSilnia* silnia = nullptr;
    kalkulin::drill::TMenue* menue = nullptr;
    TAboutBox* about = nullptr;
    kalkulin::numerals::TForm1* rzym = nullptr;
    kalkulin::numerals::TSystemy* systemy = nullptr;
};

// Needs the application object. The windows live until the program ends.
Windows startUp();

} // namespace kalkulin1
