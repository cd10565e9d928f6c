/*
 * Takes k-th powers out from under a root by trial division, with power capping each trial power
 * just past the 32-bit range so that the loop always ends.
 */
#include "roots.h"

namespace kalkulin::roots::reference {

namespace {

// b^k, or a value above every radicand once it passes 2^31.
std::int64_t power(std::int64_t b, std::int32_t k) {
    std::int64_t p = 1;
    for (std::int32_t i = 0; i < k && p <= INT32_MAX; ++i) p *= b;
    return p;
}

} // namespace

std::pair<std::int32_t, std::int32_t> extractRoot(std::int32_t n, std::int32_t k) {
    std::int64_t r = 1, s = n, b = 2;
    // For 72 and k 2: 4 leaves 18 (factor 2), then 9 leaves 2 (factor 6), and 4 > 2 ends the loop
    // with (6, 2).
    for (std::int64_t bk = power(b, k); s >= bk; bk = power(b, k)) {
        if (s % bk == 0) {
            s /= bk;
            r *= b;
            b = 2;
        } else {
            ++b;
        }
    }
    return {static_cast<std::int32_t>(r), static_cast<std::int32_t>(s)};
}

} // namespace kalkulin::roots::reference
