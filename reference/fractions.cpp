#include "fractions.h"

#include "common/logic/numtext.h"
#include "common/logic/rounded_quotient.h"

#include <cstdlib>

namespace kalkulin::fractions::reference {

std::optional<std::string> expansionText(std::int32_t a, std::int32_t b, int digits) {
    // 1. Reduce by Euclid: the larger as dividend, remainders until the divisor is 0.
    std::int32_t dividend = std::abs(a), divisor = std::abs(b);
    if (divisor > dividend) std::swap(dividend, divisor);
    while (divisor > 0) {
        const std::int32_t remainder = dividend % divisor;
        dividend = divisor;
        divisor = remainder;
    }
    const std::int32_t g = dividend;
    const std::int32_t a1 = a / g, b1 = b / g;

    // 2. The 2s and 5s of b' by trial division with 2, 3, 4, …
    std::int32_t twos = 0, fives = 0, rest = b1;
    for (std::int32_t k = 2; k <= rest;) {
        if (rest % k == 0) {
            if (k == 2) ++twos;
            if (k == 5) ++fives;
            rest /= k;
        } else {
            ++k;
        }
    }

    // 3. The digits before the period and the core.
    const std::int32_t r = std::max(twos, fives);
    std::int32_t d = b1;
    for (std::int32_t i = 0; i < twos; ++i) d /= 2;
    for (std::int32_t i = 0; i < fives; ++i) d /= 5;

    // 4. The smallest s up to 20 with d dividing s nines, by the remainder of the nines.
    std::int32_t s = 0;
    bool longPeriod = false;
    if (d > 1) {
        std::int64_t nines = 0;
        for (s = 1; s <= 20; ++s) {
            nines = (nines * 10 + 9) % d;
            if (nines == 0) break;
        }
        if (s > 20) {
            s = 21;
            longPeriod = true;
        }
    }

    // 5. The integer part, ",", and always the same number of digits.
    std::string text = intToStr(a1 / b1) + ",";
    std::int64_t x = a1;
    for (int n = 0; n < digits; ++n) {
        x = (x % b1) * 10;
        text += static_cast<char>('0' + x / b1);
    }

    // 6. The place of the comma, counted from 1.
    const std::size_t i = text.find(',') + 1;

    // 7. The result.
    if (!longPeriod) {
        if (r == 0 && s == 0) return text.substr(0, i - 1);
        std::string result = text.substr(0, i + r);
        if (s > 0) result += "(" + text.substr(i + r, s) + ")";
        return result;
    }
    const std::string after = text.substr(i + r); // the digits after the comma, less the first r
    const std::string block = after.substr(0, 21);
    const std::size_t found = after.find(block, 21);
    if (found == std::string::npos) return std::nullopt;
    const std::size_t k = found - 21 + 1; // where it starts among the digits after the block
    const std::size_t p = k + 20;
    return text.substr(0, i + r) + "(" + text.substr(i + r, p) + ")" + "  Ilość cyfr - " + intToStr(p);
}

std::string primeFactorText(const std::string& numeral) {
    const std::int32_t n = strToInt(numeral);
    const std::int64_t half = roundedQuotient(n, 2);
    std::int64_t rest = n;
    std::string result;
    for (std::int64_t k = 2; rest >= k && half >= k;) {
        if (rest % k == 0) {
            if (!result.empty()) result += "*";
            result += intToStr(k);
            rest /= k;
        } else {
            ++k;
        }
    }
    return result.empty() ? numeral : result;
}

} // namespace kalkulin::fractions::reference
