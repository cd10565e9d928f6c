#pragma once
// Taking the largest factor out from under a root: for the root of degree k of n,
// n = r^k · s where no k-th power above 1 divides s; and where the result's labels
// stand in the result panel.
#include "common/logic/outcome.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kalkulin::roots {

struct RootParts {
    std::int32_t factor = 1; // r, taken out before the root
    std::int32_t rest = 0;   // s, left under it
    bool operator==(const RootParts&) const = default;
};

// (r, s) for n >= 0 and k >= 1, from the prime factorisation of n: each prime
// whose exponent is e goes e div k times into r and e mod k times into s. This is
// what trying the bases 2, 3, 4, … and starting again from 2 after each division
// gives, without its 10^9 trials for a nine-digit prime and degree 1. The
// radicands 0 and 1 have no factor to take out: (1, 0) and (1, 1).
RootParts extractRoot(std::int32_t n, std::int32_t k);

// Left edge of "=" in the result panel; the factor stands 12 px to its right, and
// every character of the result's large font counts 10 px.
inline constexpr int kRwLeft = 42;
inline constexpr int kCharWidth = 10;

// Left edges of the root sign and of the labels beside it.
struct RootSignLeft {
    int pierw = 0; // ImPierw, the root sign
    int wyk = 0;   // LbWyk, the degree as the root's index
    int pod = 0;   // Lbpod, the number under the root
    bool operator==(const RootSignLeft&) const = default;
};

struct RootLines {
    std::string przed; // LbPrzed: the factor, empty when it is 1 and a root stays
    std::string wyk;   // LbWyk: the degree, empty when no root stays
    std::string pod;   // Lbpod: the number under the root, empty when no root stays
    int przedLeft = kRwLeft + 12;
    // The root sign is shown at these places when a root stays (s ≠ 1); otherwise
    // it is hidden and it and its labels stay where they stood.
    std::optional<RootSignLeft> sign;
    bool operator==(const RootLines&) const = default;
};

// The result labels for (r, s) under a root of degree k.
RootLines rootLines(RootParts parts, std::int32_t k);

// The action of "Wyłącz czynnik" on the texts of the radicand and degree fields:
// kEnterDataNotice when either is not digits only within 32 bits, or the degree is
// 0 (no factor can be taken out from under a root of degree 0); otherwise the
// result labels.
Outcome<RootLines> pierwiastekAction(const std::string& pierw, const std::string& st);

} // namespace kalkulin::roots
