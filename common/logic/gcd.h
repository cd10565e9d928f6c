#pragma once
// Greatest common divisor and least common multiple of two whole numbers.
#include "real.h"

#include <cstdint>

namespace kalkulin {

// Euclid by remainders on the absolute values; gcd(0, x) is |x|, gcd(0, 0) is 0.
std::int64_t gcd(std::int32_t a, std::int32_t b);
// The same for 64-bit values above -2^63 (whose absolute values are exact).
std::int64_t gcd(std::int64_t a, std::int64_t b);
// (a ÷ g, rounded half to even) × b, in extended precision, g being gcd(a, b): exact
// for all 32-bit a and b, since the product fits the 64-bit significand.
Real lcm(std::int32_t a, std::int32_t b, std::int64_t g);

} // namespace kalkulin
