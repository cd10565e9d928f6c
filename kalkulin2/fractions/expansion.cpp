#include "expansion.h"

#include "common/logic/gcd.h"
#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"

#include <algorithm>
#include <vector>

namespace kalkulin::fractions {

namespace {

// 10^e modulo m, for m >= 1: the products stay below m², well within 64 bits.
std::int64_t tenToThe(std::int64_t e, std::int64_t m) {
    std::int64_t result = 1 % m, base = 10 % m;
    for (; e > 0; e /= 2) {
        if (e % 2 != 0) result = result * base % m;
        base = base * base % m;
    }
    return result;
}

// The distinct primes of n, ascending.
std::vector<std::int32_t> distinctPrimes(std::int32_t n) {
    std::vector<std::int32_t> primes = primeFactors(n);
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    return primes;
}

} // namespace

std::int32_t periodLength(std::int32_t d) {
    if (d < 1 || d % 2 == 0 || d % 5 == 0) return 0;
    if (d == 1) return 0;
    // 10^phi(d) ≡ 1 (mod d) by Euler, so the order divides phi(d): take out of
    // phi(d) every prime factor whose removal still leaves a power ≡ 1.
    std::int64_t phi = d;
    for (std::int32_t p : distinctPrimes(d)) phi = phi / p * (p - 1);
    std::int64_t order = phi;
    for (std::int32_t q : distinctPrimes(static_cast<std::int32_t>(phi)))
        while (order % q == 0 && tenToThe(order / q, d) == 1) order /= q;
    return static_cast<std::int32_t>(order);
}

std::string expansionText(std::int32_t numerator, std::int32_t denominator) {
    const std::int64_t g = gcd(numerator, denominator);
    const std::int64_t a = numerator / g, b = denominator / g; // a = 0 leaves b = 1

    // The digits before the period: as many as the larger power of 2 or of 5 in b.
    std::int64_t core = b;
    std::int32_t twos = 0, fives = 0;
    for (; core % 2 == 0; core /= 2) ++twos;
    for (; core % 5 == 0; core /= 5) ++fives;
    const std::int32_t before = std::max(twos, fives);
    const std::int32_t period = periodLength(static_cast<std::int32_t>(core));

    std::string text = intToStr(a / b);
    if (before == 0 && period == 0) return text;
    text.reserve(text.size() + before + period + 40);
    text += ',';
    // Long division: each digit is the next remainder times ten, divided by b.
    std::int64_t x = a % b;
    for (std::int32_t i = 0; i < before + period; ++i) {
        if (i == before) text += '(';
        x *= 10;
        text += static_cast<char>('0' + x / b);
        x %= b;
    }
    if (period == 0) return text;
    text += ')';
    if (period > kLongPeriod) text += kDigitCount + intToStr(period);
    return text;
}

} // namespace kalkulin::fractions
