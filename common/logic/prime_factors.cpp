/*
 * Trial division by 2 and then by odd d only, each divided out as often as it goes; a leftover
 * above 1 is itself prime.
 */
#include "prime_factors.h"

namespace kalkulin {

std::vector<std::int32_t> primeFactors(std::int32_t n) {
    std::vector<std::int32_t> factors;
    std::int64_t rest = n;
    for (std::int64_t d = 2; d * d <= rest; d += d == 2 ? 1 : 2) {
        while (rest % d == 0) {
            factors.push_back(static_cast<std::int32_t>(d));
            rest /= d;
        }
    }
    // For 360 the loop yields 2, 2, 2, 3, 3 and stops at rest 5, which is appended here.
    if (rest > 1) factors.push_back(static_cast<std::int32_t>(rest));
    return factors;
}

} // namespace kalkulin
