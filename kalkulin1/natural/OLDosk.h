#pragma once
// The perfect-numbers window: every number in the range equal to the sum of its smaller divisors.
#include "RangeWindow.h"

namespace kalkulin::natural {

class TLDosk : public RangeWindow {
    Q_OBJECT
public:
    TLDosk();

    ui::ColorPanel* ColorPanel1;
};

} // namespace kalkulin::natural
