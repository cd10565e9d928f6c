#pragma once
// How the positional-base window converts: from a base, the sum of the digits
// times the powers of the base; to a base, repeated division with remainders read
// from the bottom.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::numerals {

// The working for the three field texts of a shown result; its last line holds
// the window's result.
Working basesWorking(const std::string& number, const std::string& source, const std::string& target);

} // namespace kalkulin::numerals
