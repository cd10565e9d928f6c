#pragma once
// A quotient of whole numbers rounded to the nearest whole number, a half to the even
// neighbour (7/2 → 4, 5/2 → 2, 250/100 → 2): the halving and progress steps of the
// searches, the bars and the percentages of the drill.
#include <cstdint>

namespace kalkulin {

// a / b rounded half to even, for b > 0 and any a.
constexpr std::int64_t roundedQuotient(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (r < 0) { // floor division, so that 0 <= r < b
        q -= 1;
        r += b;
    }
    if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
    return q;
}

} // namespace kalkulin
