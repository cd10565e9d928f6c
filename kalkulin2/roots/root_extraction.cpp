/*
 * Splits a radicand into the factor and rest from its prime factorisation, turns the split into
 * label texts and pixel columns for the root window, and puts both behind the checks of the two
 * field texts.
 */
#include "root_extraction.h"

#include "digit_field.h"

#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"

#include <cstddef>
#include <vector>

namespace kalkulin::roots {

RootParts extractRoot(std::int32_t n, std::int32_t k) {
    // 0 and 1 never reach primeFactors.
    if (n < 2) return {1, n};
    const std::vector<std::int32_t> primes = primeFactors(n); // ascending, each as often as it divides
    RootParts parts{1, 1};
    for (std::size_t i = 0; i < primes.size();) {
        const std::int32_t p = primes[i];
        std::int32_t e = 0;
        // Counts one run of equal primes, which relies on the ascending order. For 72 = 2·2·2·3·3
        // with k = 2: 2 has e = 3, putting 2 into r and 2 into s; 3 has e = 2, putting 3 into r;
        // the result is (6, 2).
        for (; i < primes.size() && primes[i] == p; ++i) ++e;
        // r^k · s = n, so each product stays at most n.
        for (std::int32_t j = 0; j < e / k; ++j) parts.factor *= p;
        for (std::int32_t j = 0; j < e % k; ++j) parts.rest *= p;
    }
    return parts;
}

RootLines rootLines(RootParts parts, std::int32_t k) {
    RootLines lines;
    if (parts.rest == 1) {
        lines.przed = intToStr(parts.factor); // "1" when nothing was under the root but 1
        return lines;
    }
    lines.przed = parts.factor == 1 ? std::string() : intToStr(parts.factor);
    const int shift = kCharWidth * static_cast<int>(lines.przed.size());
    // For factor "6": shift 10, sign at 54 + 10 + 2 = 66, degree at 64, radicand at 76.
    const int pierw = lines.przedLeft + shift + 2;
    lines.sign = RootSignLeft{pierw, pierw - 2, lines.przedLeft + shift + 12};
    lines.wyk = intToStr(k);
    lines.pod = intToStr(parts.rest);
    return lines;
}

Outcome<RootLines> pierwiastekAction(const std::string& pierw, const std::string& st) {
    const std::optional<std::int32_t> n = digitsValue(pierw);
    // The degree is read only if the radicand passed.
    const std::optional<std::int32_t> k = n ? digitsValue(st) : std::nullopt;
    if (!n || !k || *k == 0) return Notice{kEnterDataNotice};
    return rootLines(extractRoot(*n, *k), *k);
}

} // namespace kalkulin::roots
