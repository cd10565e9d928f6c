#pragma once
// Plain models that stay quick for numbers near 10^8, where the schoolbook loops of
// the reference take minutes: divisors are looked for only up to the square root,
// each one found standing for its partner n / d as well.
#include <cstdint>

namespace kalkulin::natural::reference {

inline bool primeByRoot(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// The sum of all divisors of n >= 1, n itself included.
inline std::int64_t divisorSumByRoot(std::int64_t n) {
    std::int64_t sum = 0;
    for (std::int64_t d = 1; d * d <= n; ++d)
        if (n % d == 0) sum += d * d == n ? d : d + n / d;
    return sum;
}

} // namespace kalkulin::natural::reference

namespace kalkulin::natural {
namespace test = reference; // the name the tests knew them by
}
