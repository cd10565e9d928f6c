/*
 * Turns the typed numerator and denominator into the factor texts the expansion window echoes. It
 * also positions them so that the shorter text is centred under or over the longer one, with the
 * bar spanning the longer one.
 */
#include "factor_text.h"

#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"
#include "common/logic/rounded_quotient.h"

#include <cstdlib>

namespace kalkulin::fractions {

std::string primeFactorText(const std::string& numeral) {
    // Anything other than a plain run of digits comes back unchanged, blanks and signs included.
    if (numeral.empty() || numeral.find_first_not_of("0123456789") != std::string::npos) return numeral;
    const auto value = tryStrToInt(numeral);
    if (!value) return numeral;
    const auto factors = primeFactors(*value);
    // Fewer than two factors means the text comes back as typed, so a prime stays itself, and
    // leading zeros survive.
    if (factors.size() < 2) return numeral;
    std::string text;
    for (std::int32_t factor : factors) {
        if (!text.empty()) text += '*';
        text += intToStr(factor);
    }
    return text;
}

EchoLayout echoLayout(const std::string& numeratorFactors, const std::string& denominatorFactors) {
    const auto ln = static_cast<std::int64_t>(numeratorFactors.size());
    const auto ld = static_cast<std::int64_t>(denominatorFactors.size());
    // Example: "2*2*3" (5 characters) over "7" (1 character) gives a difference of 4, a shift of 2
    // characters or 10 px, the numerator at 56, the denominator at 66, and a bar 25 px wide.
    const auto shift = static_cast<int>(kEchoCharWidth * roundedQuotient(std::llabs(ld - ln), 2));
    if (ld > ln) return {kEchoLeft + shift, kEchoLeft, static_cast<int>(kEchoCharWidth * ld)};
    return {kEchoLeft, kEchoLeft + shift, static_cast<int>(kEchoCharWidth * ln)};
}

} // namespace kalkulin::fractions
