#pragma once
// The decimal expansion window's computations as first written out, step for
// step: Euclid on the pair, trial division for the 2s and 5s, the period tested
// against 9, 99, 999, … up to twenty nines, a fixed run of long-division digits,
// and a period longer than twenty digits found by searching that run for the
// first 21 digits of the period. The window's logic must give the same texts
// wherever this procedure gives one.
#include <cstdint>
#include <optional>
#include <string>

namespace kalkulin::fractions::reference {

// The procedure computes 1000 digits after the comma.
inline constexpr int kSearchDigits = 1000;

// The expansion text of a / b (a >= 0, b >= 1) from `digits` digits after the
// comma; nothing when the period is longer than twenty digits and its first 21
// digits do not come again within them (for the 1000 digits of that procedure: a period of
// more than 979 − r digits, r the digits before it).
std::optional<std::string> expansionText(std::int32_t a, std::int32_t b, int digits = kSearchDigits);

// The prime factor text by the schoolbook loop: divisors k from 2 while k is at most
// both the rest and half the number (rounded half to even); the text as typed
// when no k divides. `numeral` must be a valid integer text.
std::string primeFactorText(const std::string& numeral);

} // namespace kalkulin::fractions::reference
