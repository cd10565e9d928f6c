#pragma once
// Start-up of Kalkulin 1: the application title and help file, then every window,
// hidden, in a fixed order — the main window first — with the launchers bound.
namespace kalkulin::ui {
class TStop;
}
namespace kalkulin::natural {
class TNwdz;
}
namespace kalkulin::drill {
class TMenue;
}

namespace kalkulin1 {

class TONaturalne;
class TAboutBox;

struct Windows {
    TONaturalne* host = nullptr;
    kalkulin::natural::TNwdz* nwdz = nullptr;
    kalkulin::ui::TStop* stop = nullptr;
    kalkulin::drill::TMenue* menue = nullptr;
    TAboutBox* about = nullptr;
};

// Needs the application object. The windows live until the program ends.
Windows startUp();

} // namespace kalkulin1
