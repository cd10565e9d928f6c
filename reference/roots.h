#pragma once
// The root window's extraction as first written out: try the bases 2, 3, 4, …
// while the base's k-th power does not exceed what is left under the root; when
// it divides, divide, multiply the factor by the base and start again from 2.
// For degree 1 and a nine-digit prime that is 10^9 trials. The window's logic must
// give the same factor and rest for every radicand and degree.
#include <cstdint>
#include <utility>

namespace kalkulin::roots::reference {

// (factor, rest) for n >= 0 and k >= 1; the powers are formed in 64 bits.
std::pair<std::int32_t, std::int32_t> extractRoot(std::int32_t n, std::int32_t k);

} // namespace kalkulin::roots::reference
