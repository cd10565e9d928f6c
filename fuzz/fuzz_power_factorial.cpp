// The power and factorial actions on any texts: a notice, a failure with one of
// the known messages, or results that agree with the value computed directly.
#include "fuzz.h"

#include "kalkulin1/natural/factorial.h"
#include "kalkulin1/natural/power.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <cmath>

using namespace kalkulin;

namespace {

// Accepts a failure only when its message is the overflow message or the invalid-integer message
// for one of the given texts.
bool knownFailure(const Failure& f, const std::vector<std::string>& texts) {
    if (f.message() == kOverflow) return true;
    for (const auto& t : texts)
        if (f.message() == invalidIntegerMessage(t)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first two fields feed the power action and the third the factorial action, each in its
    // own try, so a failure in one still lets the other run.
    const auto texts = fuzz::fields(data, size, 3);
    try {
        const auto outcome = natural::powerAction(texts[0], texts[1]);
        if (const auto* lines = std::get_if<natural::PowerLines>(&outcome)) {
            // Reached only when the action returned lines, so both texts convert; they are read
            // again to compute the power directly.
            const std::int32_t base = strToInt(texts[0]), exponent = strToInt(texts[1]);
            const auto value = natural::power(base, exponent);
            // When power gives no value, the caption must read " - Brak wartości" instead of "="
            // and the number.
            const std::string expected = value ? "=" + floatToStr(*value) : " - Brak wartości";
            KALKULIN_CHECK(lines->layout.wynCaption == expected, lines->layout.wynCaption);
            if (value && exponent < 60 && base < 1000)
                KALKULIN_CHECK(
                    std::fabs(*value - std::pow(static_cast<Real>(base), static_cast<Real>(exponent))) <=
                        std::fabs(*value) * 1e-15L,
                    texts[0] + "^" + texts[1]);
        }
    } catch (const Failure& f) {
        // Only the power texts are passed, so a message naming the factorial text fails here.
        KALKULIN_CHECK(knownFailure(f, {texts[0], texts[1]}), f.message());
    }
    try {
        const auto outcome = natural::factorialAction(texts[2]);
        if (const auto* line = std::get_if<std::string>(&outcome)) {
            const std::int32_t n = strToInt(texts[2]);
            KALKULIN_CHECK(*line == texts[2] + "!=" + floatToStr(natural::factorial(n)), *line);
            // tgamma(n + 1) equals n!, so for n from 2 to 170 the result must match it within a
            // relative 1e-15.
            if (n >= 2 && n <= 170)
                KALKULIN_CHECK(std::fabs(natural::factorial(n) - std::tgamma(static_cast<Real>(n) + 1)) <=
                                   natural::factorial(n) * 1e-15L,
                               *line);
        }
    } catch (const Failure& f) {
        KALKULIN_CHECK(knownFailure(f, {texts[2]}), f.message());
    }
    return 0;
}
