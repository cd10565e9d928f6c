/*
 * Euclid's remainder algorithm on absolute values, with the 32-bit overload widened first, plus a
 * least common multiple built from a gcd the caller supplies.
 */
#include "gcd.h"

#include <cstdlib>
#include <utility>

namespace kalkulin {

std::int64_t gcd(std::int32_t a, std::int32_t b) {
    return gcd(std::int64_t{a}, std::int64_t{b});
}

std::int64_t gcd(std::int64_t a, std::int64_t b) {
    std::int64_t x = a < 0 ? -a : a;
    std::int64_t y = b < 0 ? -b : b;
    if (y > x) std::swap(x, y);
    // For 84 and 36: 84 % 36 = 12, then 36 % 12 = 0, so the result is 12.
    while (y > 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    return x;
}

Real lcm(std::int32_t a, std::int32_t b, std::int64_t g) {
    const Real quotient = roundHalfEven(checkedDiv(static_cast<Real>(a), static_cast<Real>(g)));
    return checkedMul(quotient, static_cast<Real>(b));
}

} // namespace kalkulin
