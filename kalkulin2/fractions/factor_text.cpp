#include "factor_text.h"

#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"

namespace kalkulin::fractions {

std::string primeFactorText(const std::string& numeral) {
    if (numeral.empty() || numeral.find_first_not_of("0123456789") != std::string::npos) return numeral;
    const auto value = tryStrToInt(numeral);
    if (!value) return numeral;
    const auto factors = primeFactors(*value);
    if (factors.size() < 2) return numeral;
    std::string text;
    for (std::int32_t factor : factors) {
        if (!text.empty()) text += '*';
        text += intToStr(factor);
    }
    return text;
}

} // namespace kalkulin::fractions
