/*
 * Builds the worked solution for the primes, twin-primes and perfect-numbers windows.
 * searchWorking runs the same rangeSearch the window shows. For a rejected range it writes the
 * notice, the rule and the nothing-found line. Otherwise a window-specific body explains up to
 * kRangeNumbersShown numbers one by one, a line counts the rest, and a tail adds the window's
 * extra lines. The report's hits and, if the window has one, its count line close the working.
 * rangeWorking picks the working by comparing the search's address with the static search objects.
 */
#include "range_working.h"

#include "perfect.h"
#include "prime_reason.h"
#include "primes.h"
#include "sieve.h"
#include "twins.h"

#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"
#include "kalkulin1/working_text.h"

#include <algorithm>
#include <map>

namespace kalkulin::natural {

using namespace workingtext;

namespace {

// Headers end in spaces ("Znalezione liczby pierwsze:  "), so they are trimmed before a single
// space joins them to the hits.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The working's frame: the search's own report, and the body for a range it takes.
// `body` writes the lines of the numbers looked at one by one, `tail` what follows
// the rest of the range.
template <class Body, class Tail>
Working searchWorking(const std::string& left, const std::string& right, const RangeSearch& search,
                      const std::string& title, const std::string& helpPage, Body body, Tail tail) {
    Working w;
    w.helpPage = helpPage;
    const RangeReport report = rangeSearch(left, right, search);
    // Checks the same texts as the report, so the outcome matches the one rangeSearch reached.
    const std::optional<Range> range = rangeCheck(left, right);
    if (!range) {
        w.title = title;
        w.lines.push_back(textLine(search.texts.rangeNotice));
        w.lines.push_back(
            textLine("Przedział musi mieć oba końce co najmniej równe 2, lewy nie większy od prawego, "
                     "a między końcami może być najwyżej 1000."));
        // For a rejected range the report holds exactly nothingFound and kInTheRange.
        w.lines.push_back(textLine(report.lines[0] + " " + report.lines[1]));
        return w;
    }
    w.title =
        title + " od " + grouped(std::int64_t{range->left}) + " do " + grouped(std::int64_t{range->right});
    // This is the last number explained one by one: for 100..500 it is 119, for 100..110 it is
    // 110.
    const std::int64_t last = std::min<std::int64_t>(range->right, range->left + kRangeNumbersShown - 1);
    body(w, range->left, last, range->right);
    const std::int64_t rest = range->right - last;
    if (rest > 0)
        w.lines.push_back(textLine("Tak samo sprawdzamy resztę przedziału: jeszcze " +
                                   counted(rest, "liczbę", "liczby", "liczb") + "."));
    tail(w, range->left, last, range->right);
    // A report with no hit is recognised by its first line being nothingFound.
    if (report.lines.front() == search.texts.nothingFound) {
        w.lines.push_back(textLine(report.lines[0] + " " + report.lines[1]));
        return w;
    }
    // The list: header, dashes, the hits, and the closing lines if the window has them.
    const std::size_t hitsEnd =
        search.texts.closingDashes.empty() ? report.lines.size() : report.lines.size() - 2;
    // With closing lines, the last two report lines are the closing dashes and the count, so the
    // hits run from index 2 to size - 3 and are joined with commas.
    std::string hits;
    for (std::size_t i = 2; i < hitsEnd; ++i) hits += (i > 2 ? ", " : "") + report.lines[i];
    w.lines.push_back(textLine(trimmed(search.texts.header) + " " + hits));
    // This is the count line, "Razem - " followed by the count and the suffix.
    if (!search.texts.closingDashes.empty()) w.lines.push_back(textLine(report.lines.back()));
    return w;
}

// The divisors of n below n, ascending.
std::vector<std::int64_t> properDivisors(std::int64_t n) {
    // Each distinct prime p with exponent e multiplies every divisor found so far by p, p², …,
    // p^e. For 12 = 2·2·3 the list grows 1 → 1, 2, 4 → 1, 2, 4, 3, 6, 12.
    std::vector<std::int64_t> divisors{1};
    const std::vector<std::int32_t> factors = primeFactors(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < factors.size();) {
        std::size_t j = i;
        while (j < factors.size() && factors[j] == factors[i]) ++j;
        // Only the divisors from before this prime are multiplied, so no product is formed twice.
        const std::size_t before = divisors.size();
        std::int64_t power = 1;
        for (std::size_t e = i; e < j; ++e) {
            power *= factors[i];
            for (std::size_t k = 0; k < before; ++k) divisors.push_back(divisors[k] * power);
        }
        i = j;
    }
    std::sort(divisors.begin(), divisors.end());
    // After sorting, n is the last entry; 12 leaves 1, 2, 3, 4, 6.
    divisors.pop_back(); // n itself
    return divisors;
}

std::string sumOf(const std::vector<std::int64_t>& terms) {
    std::string out;
    for (std::size_t i = 0; i < terms.size(); ++i) out += (i > 0 ? " + " : "") + grouped(terms[i]);
    return out;
}

// Why n is perfect or not: the sum of its divisors below it against n.
WorkingLine perfectReason(std::int64_t n) {
    // n = 1 gets no divisors and a sum of 0.
    const std::vector<std::int64_t> divisors = n > 1 ? properDivisors(n) : std::vector<std::int64_t>{};
    std::int64_t sum = 0;
    for (std::int64_t d : divisors) sum += d;
    const std::string name = grouped(n);
    // For 28: 1 + 2 + 4 + 7 + 14 = 28.
    if (sum == n) return equationLine(name + " = " + sumOf(divisors), name + " jest liczbą doskonałą: ");
    const std::string lead = name + " nie jest liczbą doskonałą: ";
    const std::string order = sum < n ? " < " : " > ";
    // A single divisor below n means n is prime; for 7 the line is 1 < 7.
    if (divisors.size() == 1)
        return equationLine("1 < " + name, lead + "jej jedynym mniejszym dzielnikiem jest 1, a ");
    // Up to twelve divisors are written out: 12 gives 1 + 2 + 3 + 4 + 6 = 16 > 12.
    if (divisors.size() <= 12)
        return equationLine(sumOf(divisors) + " = " + grouped(sum) + order + name,
                            lead + "suma dzielników mniejszych od niej ");
    // Many divisors: their sum from the factorisation, σ(p^e) = 1 + p + … + p^e.
    const std::vector<std::int32_t> f32 = primeFactors(static_cast<std::int32_t>(n));
    const std::vector<std::int64_t> factors(f32.begin(), f32.end());
    std::string formula;
    for (std::size_t i = 0; i < factors.size();) {
        std::size_t j = i;
        while (j < factors.size() && factors[j] == factors[i]) ++j;
        formula += (i > 0 ? kTimes : "") + std::string("(1 + ") + grouped(factors[i]);
        // Exponent 1 is written as the bare prime and superscripts start at 2, so 2⁴ gives (1 + 2
        // + 2² + 2³ + 2⁴).
        for (std::size_t e = 2; e <= j - i; ++e)
            formula += " + " + grouped(factors[i]) + superscript(static_cast<std::int64_t>(e));
        formula += ")";
        i = j;
    }
    return equationLine(formula + " " + kMinus + " " + name + " = " + grouped(sum) + order + name,
                        lead + "ma " +
                            counted(static_cast<std::int64_t>(divisors.size()), "mniejszy dzielnik",
                                    "mniejsze dzielniki", "mniejszych dzielników") +
                            "; ich sumę liczymy z rozkładu na czynniki " + powerProduct(factors) +
                            ": wszystkie dzielniki razem minus sama liczba ");
}

} // namespace

Working primesWorking(const std::string& left, const std::string& right) {
    return searchWorking(
        left, right, primeSearch(), "Liczby pierwsze", "pierwsze.html",
        [](Working& w, std::int64_t first, std::int64_t last, std::int64_t) {
            w.lines.push_back(
                textLine("Liczba pierwsza dzieli się tylko przez 1 i przez siebie. Dzielnika szukamy wśród "
                         "liczb pierwszych p, dla których p · p nie przekracza badanej liczby:"));
            // trialPrimes(last) covers every number explained, which meets primeReason's need for
            // primes from some m >= n.
            const std::vector<std::int64_t> primes = trialPrimes(last);
            for (std::int64_t n = first; n <= last; ++n) w.lines.push_back(primeReason(n, primes));
        },
        [](Working&, std::int64_t, std::int64_t, std::int64_t) {});
}

Working twinsWorking(const std::string& left, const std::string& right) {
    return searchWorking(
        left, right, twinSearch(), "Liczby bliźniacze", "blizniacze.html",
        [](Working& w, std::int64_t first, std::int64_t last, std::int64_t end) {
            w.lines.push_back(
                textLine("Liczby bliźniacze to dwie liczby pierwsze, z których druga jest o 2 "
                         "większa od pierwszej. Najpierw sprawdzamy, które liczby są pierwsze:"));
            // end + 2 is at least every explained number, which keeps primeReason's precondition.
            const std::vector<std::int64_t> primes = trialPrimes(end + 2);
            for (std::int64_t n = first; n <= last; ++n) w.lines.push_back(primeReason(n, primes));
        },
        [](Working& w, std::int64_t first, std::int64_t, std::int64_t end) {
            // The pairs, from the search itself, each as (p, p + 2).
            const std::int64_t lastCandidate = end - 2;
            // Candidates stop two short of the right end, the search's reach; when end - 2 < first
            // there are none.
            const std::vector<std::int64_t> pairs = lastCandidate >= first
                                                        ? twinSearch().hitsAmong(first, lastCandidate)
                                                        : std::vector<std::int64_t>{};
            for (std::int64_t p : pairs)
                w.lines.push_back(equationLine(grouped(p) + " + 2 = " + grouped(p + 2),
                                               "Para (" + grouped(p) + ", " + grouped(p + 2) +
                                                   "): obie liczby są pierwsze, a "));
            // A pair that starts in the range and ends past it is not counted.
            const std::int64_t from = std::max(first, end - 1);
            // Only p = end - 1 and p = end can start in the range and end past it, so the flags
            // cover from..end + 2. For 2..41 that is 40..43, and (41, 43) is reported with 43 >
            // 41.
            const std::vector<char> prime = primeFlags(from, end + 2);
            for (std::int64_t p = from; p <= end; ++p)
                if (prime[p - from] && prime[p + 2 - from])
                    w.lines.push_back(equationLine(grouped(p + 2) + " > " + grouped(end),
                                                   "Para (" + grouped(p) + ", " + grouped(p + 2) +
                                                       ") nie mieści się w przedziale, bo "));
        });
}

Working perfectWorking(const std::string& left, const std::string& right) {
    return searchWorking(
        left, right, perfectSearch(), "Liczby doskonałe", "doskonale.html",
        [](Working& w, std::int64_t first, std::int64_t last, std::int64_t) {
            w.lines.push_back(equationLine("6 = 1 + 2 + 3",
                                           "Liczba doskonała jest równa sumie swoich dzielników "
                                           "mniejszych od niej, np. "));
            for (std::int64_t n = first; n <= last; ++n) w.lines.push_back(perfectReason(n));
        },
        [](Working& w, std::int64_t, std::int64_t last, std::int64_t end) {
            // The body covered only first..last, so perfect numbers further on get their reason
            // lines here; the test last < end rules out an empty range.
            if (last < end)
                for (std::int64_t n : perfectSearch().hitsAmong(last + 1, end))
                    w.lines.push_back(perfectReason(n));
        });
}

Working rangeWorking(const std::string& left, const std::string& right, const RangeSearch& search) {
    // Dispatches by the address of the static search objects; any other search, primeSearch
    // included, gets the primes working.
    if (&search == &twinSearch()) return twinsWorking(left, right);
    if (&search == &perfectSearch()) return perfectWorking(left, right);
    return primesWorking(left, right);
}

} // namespace kalkulin::natural
