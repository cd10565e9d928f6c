// The root action on any two texts (radicand, degree): the notice exactly when
// either is not digits only within 32 bits or the degree is 0; otherwise r^k · s = n,
// no k-th power above 1 divides s, the labels say so where the layout puts them,
// and the loop over the bases gives the same (r, s) wherever it runs quickly.
#include "fuzz.h"

#include "kalkulin2/roots/root_extraction.h"
#include "reference/roots.h"

#include <string>

using namespace kalkulin;
using namespace kalkulin::roots;

namespace {

std::optional<std::int64_t> digitsOnly(const std::string& text) {
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return fuzz::wholeNumber(text);
}

// b^k, or nothing once it passes `limit`.
std::optional<std::int64_t> powerUpTo(std::int64_t b, std::int64_t k, std::int64_t limit) {
    std::int64_t p = 1;
    if (b == 1) return 1;
    for (std::int64_t i = 0; i < k; ++i) {
        p *= b;
        if (p > limit) return std::nullopt;
    }
    return p;
}

// Whether some k-th power of a prime divides s, by trial division.
bool hasKthPowerFactor(std::int64_t s, std::int64_t k) {
    for (std::int64_t p = 2; p * p <= s; ++p) {
        std::int64_t e = 0;
        for (; s % p == 0; s /= p) ++e;
        if (e >= k) return true;
    }
    return k == 1 && s > 1; // the prime left over divides once
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = fuzz::fields(data, size, 2);
    const std::string detail = "'" + texts[0] + "' degree '" + texts[1] + "'";
    const Outcome<RootLines> outcome = pierwiastekAction(texts[0], texts[1]);

    const auto n = digitsOnly(texts[0]);
    const auto k = digitsOnly(texts[1]);
    const bool refused = !n || !k || *k == 0;
    KALKULIN_CHECK(std::holds_alternative<Notice>(outcome) == refused, detail);
    if (refused) {
        KALKULIN_CHECK(std::get<Notice>(outcome).text == "Podaj poprawnie dane!", detail);
        return 0;
    }

    const RootParts parts = extractRoot(static_cast<std::int32_t>(*n), static_cast<std::int32_t>(*k));
    const std::int64_t r = parts.factor, s = parts.rest;
    KALKULIN_CHECK(r >= 1 && s >= 0, detail);
    const auto rk = powerUpTo(r, *k, *n);
    KALKULIN_CHECK(rk && *rk * s == *n, detail + " gives " + std::to_string(r) + ", " + std::to_string(s));
    KALKULIN_CHECK(s == 0 || !hasKthPowerFactor(s, *k), detail + " leaves " + std::to_string(s));
    if (*k >= 2 || *n <= 1000000) {
        const auto [lr, ls] =
            reference::extractRoot(static_cast<std::int32_t>(*n), static_cast<std::int32_t>(*k));
        KALKULIN_CHECK(lr == r && ls == s, detail);
    }

    const RootLines& lines = std::get<RootLines>(outcome);
    KALKULIN_CHECK(lines.przedLeft == kRwLeft + 12, detail);
    if (s == 1) {
        KALKULIN_CHECK(!lines.sign && lines.przed == std::to_string(r) && lines.wyk.empty() &&
                           lines.pod.empty(),
                       detail);
    } else {
        const std::string t = r == 1 ? std::string() : std::to_string(r);
        const int shift = 10 * static_cast<int>(t.size());
        KALKULIN_CHECK(lines.przed == t && lines.wyk == std::to_string(*k) && lines.pod == std::to_string(s),
                       detail);
        KALKULIN_CHECK(lines.sign && lines.sign->pierw == 56 + shift && lines.sign->wyk == 54 + shift &&
                           lines.sign->pod == 66 + shift,
                       detail);
    }
    return 0;
}
