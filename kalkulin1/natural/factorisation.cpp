#include "factorisation.h"

#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"
#include "common/logic/rounded_quotient.h"

#include <algorithm>
#include <cstdint>

namespace kalkulin::natural {

namespace {

// How many multiples of `step` lie in 2..last.
std::int64_t multiplesFrom2(std::int64_t last, std::int64_t step) {
    if (last < 2) return 0;
    return last / step - (step == 1 ? 1 : 0);
}

} // namespace

std::optional<std::string> factorNotice(const std::string& text) {
    if (text.empty()) return kFactorNotice;
    if (const auto n = tryStrToInt(text); n && *n < 2) return kFactorNotice;
    return std::nullopt;
}

Factorisation factorise(const std::string& text) {
    const std::int32_t n = digitsToInt(text);
    const std::int64_t half = roundedQuotient(n, 2);
    const std::int64_t step = roundedQuotient(half, 100) + 1;
    const std::vector<std::int32_t> factors = primeFactors(n);

    Factorisation result;
    std::int64_t notches = 0;
    if (factors.size() < 2) {
        // A prime (or a number below 2): one try for every d from 2 to half.
        result.text = kIsPrime;
        notches = multiplesFrom2(half, step);
    } else {
        // Every d below the largest factor p is tried once more than it divides;
        // p itself only as often as it divides, since the last division leaves 1.
        result.text = text + "=";
        for (std::size_t i = 0; i < factors.size(); ++i) {
            if (i > 0) result.text += "*";
            result.text += intToStr(factors[i]);
        }
        const std::int32_t largest = factors.back();
        const auto divisions =
            std::count_if(factors.begin(), factors.end(), [step](std::int32_t f) { return f % step == 0; });
        notches = multiplesFrom2(largest, step) + divisions - (largest % step == 0 ? 1 : 0);
    }
    for (int k = 1; k <= notches; ++k) result.progress.push_back(k);
    result.progress.push_back(100);
    return result;
}

} // namespace kalkulin::natural
