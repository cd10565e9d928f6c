#pragma once
// The factorial of a natural number in extended precision, and the result line
// of the factorial window.
#include "common/logic/outcome.h"
#include "common/logic/real.h"

#include <cstdint>
#include <string>

namespace kalkulin::natural {

// 1 · 2 · … · n, each product rounded to nearest even (exact up to 25!); 1 for
// n below 2. Beyond 1754! the value leaves the extended range: the overflow failure.
Real factorial(std::int32_t n);

inline constexpr const char* kSilniaNotice = "Wpisz poprawnie liczbę naturalną!";

// The action of "Badaj" on the field text: "<text as typed>!=<value>", e.g.
// "007!=5040", "171!=1,24101807021767E309"; the notice for an empty text. A text
// that is not a natural number throws the conversion failure.
Outcome<std::string> factorialAction(const std::string& text);

} // namespace kalkulin::natural
