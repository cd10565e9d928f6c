#pragma once
// How the GCD/LCM window's two lines are found: both numbers factorised in
// columns, NWD as the product of the common factors, NWW as the product of the
// first number's factors and the second's missing ones, then Euclid's algorithm.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::natural {

// The working for the two field texts of a shown result; its last two lines are
// the window's two lines.
Working nwdWorking(const std::string& first, const std::string& second);

} // namespace kalkulin::natural
