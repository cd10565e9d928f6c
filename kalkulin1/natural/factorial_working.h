#pragma once
// How the factorial window's value is found: the partial products 1, 2, 6, 24, …
// while they are short, the exact value and its number of digits, and how the
// window's 15-digit text comes from it.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::natural {

// The working for the field text of a shown result; its last line holds the
// window's line.
Working factorialWorking(const std::string& text);

} // namespace kalkulin::natural
