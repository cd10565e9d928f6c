// The three range searches (primes, twin primes, perfect numbers) on any two end
// texts: the conversion failure naming the first end that is not a whole number
// (unless an end is empty or below 2), the window's notice exactly for a range
// the search does not take, and otherwise the schoolbook loops' lines and gauge
// series — compared with those loops where they are quick, and for every range
// checked directly: every listed hit is one and lies in the range, no hit is
// missing, the count line counts the list, and the gauge counts the passes.
#include "fuzz.h"

#include "kalkulin1/natural/perfect.h"
#include "kalkulin1/natural/primes.h"
#include "kalkulin1/natural/range_search.h"
#include "kalkulin1/natural/twins.h"
#include "reference/natural.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <algorithm>

using namespace kalkulin;

namespace {

// Right ends up to this are checked against the schoolbook loops; the perfect-number
// loop runs to half of every candidate, so its ranges are also kept short enough.
constexpr std::int64_t kReferenceRight = 20'000;
constexpr std::int64_t kReferencePerfectWork = 10'000'000;

bool isPrime(std::int64_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// Every perfect number a 32-bit end can reach: 2^(p-1)(2^p - 1) for the Mersenne
// primes 2^p - 1 with p = 2, 3, 5, 7, 13 (no odd one exists this far up).
bool isPerfect(std::int64_t n) {
    for (int p : {2, 3, 5, 7, 13})
        if (n == (std::int64_t{1} << (p - 1)) * ((std::int64_t{1} << p) - 1)) return true;
    return false;
}

std::int64_t roundHalfEven(std::int64_t a, std::int64_t b) { // a >= 0, b > 0
    const std::int64_t q = a / b, twiceRest = 2 * (a % b);
    return twiceRest > b || (twiceRest == b && q % 2 == 1) ? q + 1 : q;
}

struct Window {
    const natural::RangeSearch& search;
    natural::RangeReport (*reference)(const std::string&, const std::string&);
    std::int64_t reach;                // a hit p covers p..p + reach
    bool (*isHit)(std::int64_t);       // the property a hit has
    std::string (*line)(std::int64_t); // how a hit is listed
    // The window's texts, as the pupil reads them.
    const char* header;
    const char* dashes;
    const char* closingDashes; // empty: no closing lines and no count
    const char* countSuffix;
    const char* nothingFound;
    const char* notice;
};

std::string numberLine(std::int64_t n) {
    return std::to_string(n);
}
std::string pairLine(std::int64_t p) {
    return std::to_string(p) + " i " + std::to_string(p + 2);
}
bool isTwin(std::int64_t p) {
    return isPrime(p) && isPrime(p + 2);
}

void checkDirectly(const Window& w, std::int64_t left, std::int64_t right, const natural::RangeReport& report,
                   const std::string& shown) {
    std::vector<std::string> expected;
    for (std::int64_t n = left; n <= right - w.reach; ++n)
        if (w.isHit(n)) expected.push_back(w.line(n));
    const std::vector<std::string>& lines = report.lines;
    KALKULIN_CHECK(!report.notice, shown);
    if (expected.empty()) {
        KALKULIN_CHECK(lines.size() == 2 && lines[1] == "w podanym przedziale", shown);
        KALKULIN_CHECK(lines[0] == w.nothingFound, shown);
    } else {
        KALKULIN_CHECK(lines.size() >= 3 && lines[0] == w.header && lines[1] == w.dashes, shown);
        std::size_t end = lines.size();
        if (*w.closingDashes) {
            KALKULIN_CHECK(lines.size() >= 5, shown);
            const std::string count = "Razem - " + std::to_string(lines.size() - 4) + w.countSuffix;
            KALKULIN_CHECK(lines.back() == count, shown + ": " + lines.back());
            KALKULIN_CHECK(lines[end - 2] == w.closingDashes, shown);
            end -= 2;
        }
        KALKULIN_CHECK(std::vector<std::string>(lines.begin() + 2, lines.begin() + end) == expected, shown);
    }
    // One pass per candidate; a notch for every pass whose number is a multiple of the step.
    const std::int64_t step = roundHalfEven(right - left, 100) + 1;
    std::vector<int> gauge;
    int notches = 0;
    for (std::int64_t pass = 1; pass <= right - w.reach - left + 1; ++pass)
        if (pass % step == 0) gauge.push_back(++notches);
    gauge.push_back(100);
    KALKULIN_CHECK(report.progress == gauge, shown);
    for (std::size_t i = 0; i < report.progress.size(); ++i)
        KALKULIN_CHECK(report.progress[i] >= 0 && report.progress[i] <= 100, shown);
}

void checkWindow(const Window& w, const std::string& left, const std::string& right) {
    const std::string shown = std::string(w.header) + "[" + left + "|" + right + "]";
    const auto l = fuzz::wholeNumber(left), r = fuzz::wholeNumber(right);
    const bool endRefused = left.empty() || (l && *l < 2) || right.empty() || (r && *r < 2);

    natural::RangeReport report;
    try {
        report = natural::rangeSearch(left, right, w.search);
    } catch (const Failure& f) {
        KALKULIN_CHECK(!endRefused && (!l || !r), shown);
        const std::string& named = l ? right : left;
        KALKULIN_CHECK(f.message() == "'" + named + "' is not a valid integer value",
                       shown + ": " + f.message());
        return;
    }
    KALKULIN_CHECK(endRefused || (l && r), shown);
    const bool taken = !endRefused && *r >= *l && *r - *l <= 1000;
    if (!taken) {
        const natural::RangeReport expected{w.notice, {w.nothingFound, "w podanym przedziale"}, {100}};
        KALKULIN_CHECK(report == expected, shown);
        return;
    }
    const bool quick = *r <= kReferenceRight && (w.reference != natural::reference::perfectSearch ||
                                                 (*r - *l + 1) * *r <= kReferencePerfectWork);
    if (quick) KALKULIN_CHECK(report == w.reference(left, right), shown);
    checkDirectly(w, *l, *r, report, shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64) return 0; // the fields hold eight characters each
    const auto texts = fuzz::fields(data, size, 2);
    const Window windows[] = {
        {natural::primeSearch(), natural::reference::primeSearch, 0, isPrime, numberLine,
         "Znalezione liczby pierwsze:  ", "---------------", "------", " liczb pierwszych",
         "Brak liczb pierwszych", "Błędny przedział lub zbyt duży! (>1000)"},
        {natural::twinSearch(), natural::reference::twinSearch, 2, isTwin, pairLine,
         "Znalezione liczby bliźniacze:  ", "------------------", "------------", " par liczb bliźniaczych",
         "Brak liczb bliźniaczych", "Błędny zakres lub zbyt duży (>1000)!"},
        {natural::perfectSearch(), natural::reference::perfectSearch, 0, isPerfect, numberLine,
         "Znalezione liczby doskonałe:  ", "----------", "", "", "Brak liczb doskonałych",
         "Błędny zakres lub zbyt duży (>1000)!"},
    };
    for (const Window& w : windows) checkWindow(w, texts[0], texts[1]);
    return 0;
}
