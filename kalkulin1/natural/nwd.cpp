/*
 * The GCD/LCM window's action returns a notice for an empty or non-positive input, and otherwise
 * both lines echoing the texts as typed.
 */
#include "nwd.h"

#include "common/logic/gcd.h"
#include "common/logic/numtext.h"

namespace kalkulin::natural {

Outcome<NwdLines> nwdAction(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return Notice{kNwdNotice};
    const std::int32_t a = digitsToInt(first);
    // The first number is checked before the second is converted, so a first value of 0 gives the
    // notice even when the second text is malformed.
    if (a <= 0) return Notice{kNwdNotice};
    const std::int32_t b = digitsToInt(second);
    if (b <= 0) return Notice{kNwdNotice};

    const std::int64_t g = gcd(a, b);
    const Real m = lcm(a, b, g);
    const std::string pair = "(" + first + "," + second + ")=";
    return NwdLines{"NWD" + pair + floatToStr(static_cast<Real>(g)), "NWW" + pair + floatToStr(m)};
}

} // namespace kalkulin::natural
