/*
 * Computes base^exponent by repeated checked multiplication. It places the power window's labels
 * so that "base^exponent=value" is centred, using the digit counts of the base, the exponent and
 * the value text. The action rewrites base and exponent from their values and passes the formatted
 * value, or none for 0⁰, to the layout.
 */
#include "power.h"

#include "common/logic/numtext.h"

namespace kalkulin::natural {

namespace {

int digitCount(std::int32_t n) {
    return static_cast<int>(intToStr(n).size());
}

} // namespace

// Only 0⁰ yields no value; any other power of 0 is 0.
std::optional<Real> power(std::int32_t base, std::int32_t exponent) {
    if (base == 0 && exponent == 0) return std::nullopt;
    if (base == 0) return Real{0};
    // Powers of 1 stay 1 however long the loop; every other base leaves the extended
    // range within some 16 400 products, so the loop below always ends quickly.
    if (base == 1) return Real{1};
    Real value = 1;
    for (std::int32_t i = 0; i < exponent; ++i) value = checkedMul(value, static_cast<Real>(base));
    return value;
}

PowerLayout powerLayout(std::int32_t base, std::int32_t exponent,
                        const std::optional<std::string>& valueText) {
    const int nb = digitCount(base);
    const int ne = digitCount(exponent);
    if (!valueText) {
        const int left = 70;
        return {left, left + 7 * nb + 5, left + 7 * nb + 5 * ne + 10, " - Brak wartości"};
    }
    const int nr = static_cast<int>(valueText->size());
    // A base or value character counts 7 px and an exponent character 5 px. For 2^10 with a
    // 4-character value: (220 − 7 − 28 + 10) / 2 = 97.5, which rounds to 98, so the left edge is
    // 83, the exponent 93 and the value 110.
    const Real centre = static_cast<Real>(220 - 7 * nb - 7 * nr + 5 * ne) / 2;
    const int left = static_cast<int>(roundToInt64(centre)) - 15;
    return {left, left + 7 * nb + 3, left + 7 * nb + 5 * ne + 10, "=" + *valueText};
}

Outcome<PowerLines> powerAction(const std::string& base, const std::string& exponent) {
    if (base.empty() || exponent.empty()) return Notice{kPotegaNotice};
    const std::int32_t b = digitsToInt(base);
    const std::int32_t e = digitsToInt(exponent);
    const std::optional<Real> value = power(b, e);
    const std::optional<std::string> text = value ? std::optional(floatToStr(*value)) : std::nullopt;
    return PowerLines{intToStr(b), intToStr(e), powerLayout(b, e, text)};
}

} // namespace kalkulin::natural
