#pragma once
// The primes window's search: every prime in the range, counted.
#include "range_search.h"

namespace kalkulin::natural {

const RangeSearch& primeSearch();

} // namespace kalkulin::natural
