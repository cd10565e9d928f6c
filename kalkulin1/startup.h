#pragma once
// Start-up of Kalkulin 1: the application title and help file, then the main window
// and the windows it needs at once, hidden, with the launchers bound. A module
// window is made the first time it is needed (opened, closed as the current one, or
// read through its field below), the drill and its about box when the drill is
// first opened.
#include "common/ui/HostWindow.h"
#include "common/ui/lazy.h"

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

// Every window of the program.
struct Windows {
    TONaturalne* host = nullptr;
    kalkulin::ui::Lazy<kalkulin::natural::TNwdz> nwdz;
    kalkulin::ui::TStop* stop = nullptr;
    kalkulin::ui::Lazy<kalkulin::natural::TRozklad> rozklad;
    kalkulin::ui::Lazy<kalkulin::natural::TPierwsze> pierwsze;
    kalkulin::ui::Lazy<kalkulin::natural::TLBlizn> blizn;
    kalkulin::ui::Lazy<kalkulin::natural::TLDosk> dosk;
    kalkulin::ui::Lazy<kalkulin::natural::TPotenga> potenga;
    kalkulin::ui::Lazy<kalkulin::natural::TSilnia> silnia;
    kalkulin::ui::Lazy<kalkulin::drill::TMenue> menue;
    kalkulin::ui::Lazy<TAboutBox> about;
    kalkulin::ui::Lazy<kalkulin::numerals::TForm1> rzym;
    kalkulin::ui::Lazy<kalkulin::numerals::TSystemy> systemy;
};

// Needs the application object. The windows live until the program ends.
Windows startUp();

} // namespace kalkulin1
