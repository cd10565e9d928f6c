#include "compound.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kalkulin::percent {

namespace {

// g^n by binary powering: g squared over and over, no further than the highest
// 1-bit of n (a square past it could overflow for nothing), and the squares of the
// 1-bits multiplied together from the lowest up. Nothing when a product would lie
// beyond the real type.
std::optional<Real> binaryPower(Real g, std::uint32_t n) {
    Real power = 1;
    Real square = g;
    for (;;) {
        if (n & 1) {
            power *= square;
            if (std::isinf(power)) return std::nullopt;
        }
        n >>= 1;
        if (n == 0) return power;
        square *= square;
        if (std::isinf(square)) return std::nullopt;
    }
}

} // namespace

Real compoundPower(Real g, Real t) {
    if (t == 0) return 1;
    if (g == 0 && t > 0) return 0;
    if (t == std::trunc(t) && std::fabs(t) <= 2147483647) {
        const std::optional<Real> power = binaryPower(g, static_cast<std::uint32_t>(std::fabs(t)));
        if (t > 0) {
            if (!power) throw Failure(kOverflow);
            return *power;
        }
        // A negative t divides 1 by the power of |t|: by one beyond the real type
        // the quotient is below the smallest real, and 1 by one too small for it
        // (though g is not 0) is beyond the type.
        if (!power) return 0;
        if (*power == 0 && g != 0) throw Failure(kOverflow);
        return checkedDiv(1, *power);
    }
    return checkedExp(checkedMul(t, checkedLn(g)));
}

std::string amountText(Real v) {
    if (!std::isfinite(v)) throw Failure(kInvalidOperation);
    if (v == 0) return "0,00";
    // A negative value is the text of its magnitude with "-" in front.
    const std::string sign = v < 0 ? "-" : "";
    const std::string zero = sign + "0,00";

    // |v| = 0.d1 d2 … d18 × 10^exponent.
    auto [digits, exponent] = significantDigits(v);

    // Four significant digits at most, and no digit past the second decimal.
    const int keep = std::min(4, exponent + 2);
    if (keep < 0) return zero;
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    if (digits[static_cast<std::size_t>(keep)] >= '5') { // half up, with the carry
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept.assign(1, '1');
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    if (kept.empty()) return zero;

    if (exponent > 4) {
        std::string out = sign + kept[0];
        if (kept.size() > 1) out.append(",").append(kept, 1);
        return out.append("E").append(std::to_string(exponent - 1));
    }
    std::string whole = "0";
    std::string decimals;
    if (exponent > 0) {
        const auto e = static_cast<std::size_t>(exponent);
        if (kept.size() < e) kept.append(e - kept.size(), '0');
        whole = kept.substr(0, e);
        decimals = kept.substr(e);
    } else {
        decimals = std::string(static_cast<std::size_t>(-exponent), '0') + kept;
    }
    decimals.resize(2, '0');
    return sign + whole + "," + decimals;
}

std::string compoundInterest(Real k, Real t, Real s) {
    const Real g = checkedAdd(checkedDiv(s, 100), 1);
    return "X=" + amountText(checkedMul(k, compoundPower(g, t)));
}

const PercentCalculation kCompoundInterest{
    3, [](std::span<const Real> v) { return compoundInterest(v[0], v[1], v[2]); }};

} // namespace kalkulin::percent
