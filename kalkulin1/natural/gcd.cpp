/*
 * Euclid's GCD on absolute values, the LCM derived from it in checked Real arithmetic, and the two
 * result lines of the GCD/LCM window.
 */
#include "gcd.h"

#include "common/logic/numtext.h"

#include <cstdlib>
#include <utility>

namespace kalkulin::natural {

std::int64_t gcd(std::int32_t a, std::int32_t b) {
    // Widening to 64 bits before llabs keeps the absolute value of the most negative int32
    // representable.
    std::int64_t x = std::llabs(a);
    std::int64_t y = std::llabs(b);
    if (y > x) std::swap(x, y);
    while (y > 0) {
        const std::int64_t r = x % y;
        x = y;
        y = r;
    }
    // gcd(a, 0) is |a|, and gcd(0, 0) is 0.
    return x;
}

Real lcm(std::int32_t a, std::int32_t b, std::int64_t g) {
    // Dividing a by g before multiplying keeps the intermediate small, since g divides a. For
    // example, lcm(12, 18, 6) = 2 · 18 = 36.
    const Real quotient = roundHalfEven(checkedDiv(static_cast<Real>(a), static_cast<Real>(g)));
    return checkedMul(quotient, static_cast<Real>(b));
}

Outcome<NwdLines> nwdAction(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return Notice{kNwdNotice};
    const std::int32_t a = digitsToInt(first);
    if (a <= 0) return Notice{kNwdNotice};
    const std::int32_t b = digitsToInt(second);
    if (b <= 0) return Notice{kNwdNotice};

    const std::int64_t g = gcd(a, b);
    const Real m = lcm(a, b, g);
    const std::string pair = "(" + first + "," + second + ")=";
    return NwdLines{"NWD" + pair + floatToStr(static_cast<Real>(g)), "NWW" + pair + floatToStr(m)};
}

} // namespace kalkulin::natural
