#pragma once
// The primes window: every prime in a range of at most 1001 numbers, counted.
#include "RangeWindow.h"

namespace kalkulin::natural {

class TPierwsze : public RangeWindow {
    Q_OBJECT
public:
    TPierwsze();

    ui::ColorPanel* ColorPanel1;
};

} // namespace kalkulin::natural
