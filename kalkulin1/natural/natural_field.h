#pragma once
// The natural-number field of Kalkulin 1's tools: digits only, no decimals, and
// the range 2 to 99 999 999,9 that the field names when the focus leaves it.
#include "common/ui/controls.h"

namespace kalkulin::natural {

inline ui::FieldRule naturalField(int maxLength) {
    return {maxLength, 0, 2, 99999999.9L, digitKeyFilter1};
}

} // namespace kalkulin::natural
