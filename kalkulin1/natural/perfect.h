#pragma once
// The perfect-numbers window's search: every number in the range equal to the sum
// of its divisors smaller than itself (6 = 1 + 2 + 3); no count is shown.
#include "range_search.h"

namespace kalkulin::natural {

const RangeSearch& perfectSearch();

} // namespace kalkulin::natural
