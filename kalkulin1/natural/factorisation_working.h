#pragma once
// How the factorisation window's line is found: the division column, each
// quotient beside its least prime divisor down to 1, then the product with powers.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::natural {

// The working for the field text of a shown result; its last line is the
// window's line (with "·" for the window's "*").
Working factorisationWorking(const std::string& text);

} // namespace kalkulin::natural
