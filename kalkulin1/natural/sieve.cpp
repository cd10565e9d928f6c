#include "sieve.h"

#include <algorithm>
#include <cmath>

namespace kalkulin::natural {

namespace {

// The largest r with r * r <= n, for n >= 0.
std::int64_t isqrt(std::int64_t n) {
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

// The first multiple of p that is at least `from`.
std::int64_t firstMultiple(std::int64_t p, std::int64_t from) {
    if (from <= p) return p;
    return (from + p - 1) / p * p;
}

} // namespace

std::vector<std::int64_t> primesUpTo(std::int64_t limit) {
    std::vector<std::int64_t> primes;
    if (limit < 2) return primes;
    std::vector<char> composite(static_cast<std::size_t>(limit) + 1);
    for (std::int64_t i = 2; i <= limit; ++i) {
        if (composite[i]) continue;
        primes.push_back(i);
        for (std::int64_t m = i * i; m <= limit; m += i) composite[m] = 1;
    }
    return primes;
}

std::vector<char> primeFlags(std::int64_t first, std::int64_t last) {
    if (last < first) return {};
    std::vector<char> prime(static_cast<std::size_t>(last - first + 1), 1);
    for (std::int64_t n = first; n < 2 && n <= last; ++n) prime[n - first] = 0;
    for (std::int64_t p : primesUpTo(isqrt(last)))
        for (std::int64_t m = std::max(p * p, firstMultiple(p, first)); m <= last; m += p)
            prime[m - first] = 0;
    return prime;
}

std::vector<std::int64_t> divisorSums(std::int64_t first, std::int64_t last) {
    if (last < first) return {};
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::vector<std::int64_t> rest(count); // what is left to factorise of each number
    std::vector<std::int64_t> sums(count, 1);
    for (std::size_t i = 0; i < count; ++i) rest[i] = first + static_cast<std::int64_t>(i);
    // σ is multiplicative: σ(p^e) = 1 + p + ... + p^e for each prime power in the number.
    for (std::int64_t p : primesUpTo(isqrt(last))) {
        for (std::int64_t m = firstMultiple(p, first); m <= last; m += p) {
            const std::size_t i = m - first;
            std::int64_t power = 1, sum = 1;
            while (rest[i] % p == 0) {
                rest[i] /= p;
                power *= p;
                sum += power;
            }
            sums[i] *= sum;
        }
    }
    // At most one prime factor above the square root is left over.
    for (std::size_t i = 0; i < count; ++i)
        if (rest[i] > 1) sums[i] *= 1 + rest[i];
    return sums;
}

} // namespace kalkulin::natural
