#pragma once
// How the power window's value is found: the product written out while it is
// short, the exact value, and how the window's 15-digit text comes from it.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::natural {

// The working for the base and exponent texts of a shown result; its last line
// holds the window's value text.
Working powerWorking(const std::string& base, const std::string& exponent);

} // namespace kalkulin::natural
