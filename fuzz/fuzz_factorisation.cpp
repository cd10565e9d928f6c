// The factorisation action on any text: the notice exactly for an empty text or a
// number below 2, the conversion failure exactly for a text that is not a whole
// number, and otherwise the schoolbook loop's text and gauge series — compared
// with that loop itself where it is quick, and for larger numbers checked
// directly: the factors are primes, ascending, and multiply back to the number,
// and the gauge shows one notch per try of a multiple of the step, then 100.
#include "fuzz.h"

#include "kalkulin1/natural/factorisation.h"
#include "reference/natural.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <algorithm>

using namespace kalkulin;

namespace {

// Numbers up to this are checked against the schoolbook loop (n/2 divisions).
constexpr std::int64_t kReferenceLimit = 2'000'000;

bool isPrime(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

std::int64_t roundHalfEven(std::int64_t a, std::int64_t b) { // a >= 0, b > 0
    const std::int64_t q = a / b, twiceRest = 2 * (a % b);
    return twiceRest > b || (twiceRest == b && q % 2 == 1) ? q + 1 : q;
}

std::vector<std::int64_t> splitFactors(const std::string& list, const std::string& shown) {
    std::vector<std::int64_t> factors;
    std::size_t from = 0;
    while (true) {
        const std::size_t star = list.find('*', from);
        const std::string part = list.substr(from, star - from);
        const auto value = fuzz::wholeNumber(part);
        KALKULIN_CHECK(value && !part.empty() && part[0] >= '1' && part[0] <= '9', shown);
        factors.push_back(*value);
        if (star == std::string::npos) return factors;
        from = star + 1;
    }
}

// The gauge of the loop that tries d = 2, 3, ... up to half of n, each d again
// after it divided: a notch for every try of a multiple of the step. Only the
// multiples of the step are visited, so this is quick for any n.
std::vector<int> expectedGauge(std::int64_t n, const std::vector<std::int64_t>& factors) {
    const std::int64_t half = roundHalfEven(n, 2);
    const std::int64_t step = roundHalfEven(half, 100) + 1;
    // A prime is tried by every d up to half; otherwise the loop ends when the
    // largest factor has divided for the last time.
    const bool prime = factors.size() == 1;
    const std::int64_t last = prime ? half : factors.back();
    int notches = 0;
    for (std::int64_t d = step; d <= last; d += step) {
        if (d < 2) continue;
        const auto divides = std::count(factors.begin(), factors.end(), d);
        notches += static_cast<int>(divides) + (prime || d < last ? 1 : 0);
    }
    std::vector<int> gauge;
    for (int k = 1; k <= notches; ++k) gauge.push_back(k);
    gauge.push_back(100);
    return gauge;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64) return 0; // the field holds nine characters; longer texts teach nothing more
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = fuzz::wholeNumber(text);

    const auto notice = natural::factorNotice(text);
    const bool belowTwo = text.empty() || (value && *value < 2);
    KALKULIN_CHECK(notice.has_value() == belowTwo, text);
    if (notice) {
        KALKULIN_CHECK(*notice == "Wpisz liczbę naturalną większą od 1", *notice);
        return 0;
    }

    // The field reads digits only: a pasted sign is refused like a letter.
    const bool digitsOnly = text.find_first_not_of("0123456789") == std::string::npos;
    natural::Factorisation result;
    try {
        result = natural::factorise(text);
    } catch (const Failure& f) {
        KALKULIN_CHECK(!value || !digitsOnly, text);
        KALKULIN_CHECK(f.message() == "'" + text + "' is not a valid integer value", f.message());
        return 0;
    }
    KALKULIN_CHECK(value.has_value() && digitsOnly, text);
    const std::int64_t n = *value;

    if (n <= kReferenceLimit) {
        const auto expected = natural::reference::factorise(text);
        KALKULIN_CHECK(result == expected, text + " gives " + result.text + ", the loop " + expected.text);
        return 0;
    }

    std::vector<std::int64_t> factors;
    if (result.text == "To jest liczba pierwsza!") {
        KALKULIN_CHECK(isPrime(n), text);
        factors = {n};
    } else {
        const std::string echo = text + "=";
        KALKULIN_CHECK(result.text.compare(0, echo.size(), echo) == 0, result.text);
        factors = splitFactors(result.text.substr(echo.size()), result.text);
        KALKULIN_CHECK(factors.size() >= 2, result.text);
        __int128 product = 1;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            KALKULIN_CHECK(isPrime(factors[i]), result.text);
            KALKULIN_CHECK(i == 0 || factors[i - 1] <= factors[i], result.text);
            product *= factors[i];
        }
        KALKULIN_CHECK(product == n, result.text);
    }
    for (std::size_t i = 0; i < result.progress.size(); ++i) {
        KALKULIN_CHECK(result.progress[i] >= 0 && result.progress[i] <= 100, text);
        KALKULIN_CHECK(i == 0 || result.progress[i - 1] <= result.progress[i], text);
    }
    KALKULIN_CHECK(!result.progress.empty() && result.progress.back() == 100, text);
    KALKULIN_CHECK(result.progress == expectedGauge(n, factors), text);
    return 0;
}
