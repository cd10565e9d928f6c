// The decimal expansion action on any two texts: the notices exactly when the
// texts are not one to four digits or the denominator reads as zero, in their
// order; otherwise the echo as the schoolbook factor loop writes it and the expansion
// as the 1000-digit procedure writes it — over its 1000 digits where they find the
// period, over enough digits where they do not. The text's shape is checked apart:
// as many digits before the period as the larger power of 2 or 5 in the reduced
// denominator, a period as long as the multiplicative order of 10 modulo the rest
// of it (found here by stepping the powers of ten until one leaves 1), its digit
// count after it exactly when it is longer than 20. An optional third text, any
// whole number, is a modulus for periodLength over the whole 32-bit range: its
// answer is checked by the order's definition (10^L ≡ 1, and 10^(L/q) ≢ 1 for each
// prime q of L, L's primes found here by trial division), and below 10^5 against
// the stepped order too.
#include "fuzz.h"

#include "kalkulin2/fractions/expansion.h"
#include "kalkulin2/fractions/expansion_action.h"
#include "reference/fractions.h"

#include <algorithm>

using namespace kalkulin;
using namespace kalkulin::fractions;

namespace {

bool fourDigitsAtMost(const std::string& text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

std::int64_t gcdOf(std::int64_t a, std::int64_t b) {
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The smallest s >= 1 with 10^s ≡ 1 (mod d), by stepping the powers; d coprime to 10, d > 1.
std::int64_t steppedOrder(std::int64_t d) {
    std::int64_t power = 10 % d, s = 1;
    for (; power != 1; ++s) power = power * 10 % d;
    return s;
}

// 10^e mod d by square and multiply.
std::int64_t powerOfTen(std::int64_t e, std::int64_t d) {
    std::int64_t result = 1 % d, base = 10 % d;
    for (; e > 0; e >>= 1) {
        if (e & 1) result = result * base % d;
        base = base * base % d;
    }
    return result;
}

// Whether L is the order of 10 modulo d (d > 1, coprime to 10): 10^L ≡ 1 and no
// L/q for a prime q of L gives 1 too.
bool isOrder(std::int64_t L, std::int64_t d) {
    if (L < 1 || powerOfTen(L, d) != 1) return false;
    std::int64_t rest = L;
    for (std::int64_t q = 2; q * q <= rest || rest > 1; ++q) {
        if (q * q > rest) q = rest; // what is left is a prime
        if (rest % q != 0) continue;
        if (powerOfTen(L / q, d) == 1) return false;
        while (rest % q == 0) rest /= q;
    }
    return true;
}

void checkPeriodLength(const std::string& text) {
    const auto value = fuzz::wholeNumber(text);
    if (!value) return;
    const std::int64_t d = *value;
    const auto length = periodLength(static_cast<std::int32_t>(d));
    const std::string detail = "periodLength(" + text + ") = " + std::to_string(length);
    if (d < 1 || d % 2 == 0 || d % 5 == 0 || d == 1) {
        KALKULIN_CHECK(length == 0, detail);
        return;
    }
    KALKULIN_CHECK(isOrder(length, d), detail);
    if (d < 100000) KALKULIN_CHECK(length == steppedOrder(d), detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = fuzz::fields(data, size, 3);
    checkPeriodLength(texts[2]);
    const std::string detail = "'" + texts[0] + "' / '" + texts[1] + "'";
    const ExpansionReport report = expansionAction(texts[0], texts[1]);

    std::vector<std::string> notices;
    if (!fourDigitsAtMost(texts[0]) || !fourDigitsAtMost(texts[1])) notices.emplace_back(kEnterDataCorrectly);
    if (fuzz::wholeNumber(texts[1]) == 0) notices.emplace_back(kZeroDenominator);
    KALKULIN_CHECK(report.notices == notices, detail);
    KALKULIN_CHECK(report.view.has_value() == notices.empty(), detail);
    if (!report.view) return 0;

    const auto a = static_cast<std::int32_t>(std::stoi(texts[0])),
               b = static_cast<std::int32_t>(std::stoi(texts[1]));
    KALKULIN_CHECK(report.view->lLicznik == reference::primeFactorText(texts[0]), detail);
    KALKULIN_CHECK(report.view->lMian == reference::primeFactorText(texts[1]), detail);
    auto part = reference::expansionText(a, b);
    if (!part) part = reference::expansionText(a, b, 2 * b + 64);
    KALKULIN_CHECK(part && report.view->wynik == *part, detail + " gives " + report.view->wynik);

    // The shape of the text against the reduced denominator's 2s, 5s and the order of 10 modulo the rest.
    const std::string& text = report.view->wynik;
    std::int64_t core = b / gcdOf(a, b), twos = 0, fives = 0;
    for (; core % 2 == 0; core /= 2) ++twos;
    for (; core % 5 == 0; core /= 5) ++fives;
    const std::int64_t before = std::max(twos, fives), period = core == 1 ? 0 : steppedOrder(core);
    KALKULIN_CHECK(periodLength(static_cast<std::int32_t>(core)) == period, detail);
    const auto comma = text.find(','), open = text.find('('), close = text.find(')');
    KALKULIN_CHECK((comma == std::string::npos) == (before == 0 && period == 0), detail + " gives " + text);
    if (comma == std::string::npos) return 0;
    const auto beforeEnd = open == std::string::npos ? text.size() : open;
    KALKULIN_CHECK(static_cast<std::int64_t>(beforeEnd - comma - 1) == before, detail + " gives " + text);
    KALKULIN_CHECK((open == std::string::npos) == (period == 0), detail + " gives " + text);
    if (period == 0) return 0;
    KALKULIN_CHECK(close != std::string::npos && static_cast<std::int64_t>(close - open - 1) == period,
                   detail + " gives " + text);
    const std::string count = period > kLongPeriod ? kDigitCount + std::to_string(period) : "";
    KALKULIN_CHECK(text.substr(close + 1) == count, detail + " gives " + text);
    return 0;
}
