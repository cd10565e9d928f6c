#pragma once
// The twin-primes window: every pair p, p + 2 of primes lying wholly in the range.
#include "RangeWindow.h"

namespace kalkulin::natural {

class TLBlizn : public RangeWindow {
    Q_OBJECT
public:
    TLBlizn();

    ui::ColorPanel* PanelBl;
};

} // namespace kalkulin::natural
