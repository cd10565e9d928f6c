/*
 * Multiplies 1 through n into a Real, checking each product, and joins the typed text, "!=" and
 * the formatted value. An empty text gets the notice before any conversion.
 */
#include "factorial.h"

#include "common/logic/numtext.h"

namespace kalkulin::natural {

Real factorial(std::int32_t n) {
    Real x = 1;
    for (std::int32_t i = 1; i <= n; ++i) x = checkedMul(x, static_cast<Real>(i));
    return x;
}

Outcome<std::string> factorialAction(const std::string& text) {
    if (text.empty()) return Notice{kSilniaNotice};
    const std::int32_t n = digitsToInt(text);
    return text + "!=" + floatToStr(factorial(n));
}

} // namespace kalkulin::natural
