#pragma once
// The twin-primes window's search: every pair of primes p, p + 2 lying wholly in
// the range ("11 i 13"), counted.
#include "range_search.h"

namespace kalkulin::natural {

const RangeSearch& twinSearch();

} // namespace kalkulin::natural
