/*
 * Gives reference versions of the factorisation and the prime, twin and perfect searches, each
 * built on plain trial division up to half the number. rangeSearch is the one loop behind all
 * three searches: it checks the range, runs the given test on each candidate, collects lines with
 * the window's texts and records gauge values. The three search functions only pair a test with
 * its text set.
 */
#include "natural.h"

#include "common/logic/numtext.h"
#include "common/logic/real.h"

namespace kalkulin::natural::reference {

namespace {

// Rounded to the nearest whole number, a half to the even neighbour.
std::int64_t rounded(Real v) {
    return roundToInt64(v);
}

// Text that is not an integer gives false here, since tryStrToInt gives nothing.
bool emptyOrBelow2(const std::string& text) {
    if (text.empty()) return true;
    const auto value = tryStrToInt(text);
    return value && *value < 2;
}

} // namespace

Factorisation factorise(const std::string& text) {
    Factorisation out;
    int k = 0;
    std::int32_t n = strToInt(text);
    const std::int32_t half = static_cast<std::int32_t>(rounded(static_cast<Real>(n) / 2));
    // With "15", half rounds 7.5 to 8 and step is 0 + 1, so every divisor moves the gauge; with
    // "1000", half is 500 and step is 5 + 1 = 6.
    const std::int32_t step = static_cast<std::int32_t>(rounded(static_cast<Real>(half) / 100)) + 1;
    std::string factors;
    std::int32_t d = 2;
    bool prime = true;
    while (n >= d && d <= half) {
        // d stays put after a division, so a repeated factor can raise the gauge more than once at
        // the same d.
        if (d % step == 0) {
            ++k;
            out.progress.push_back(k);
        }
        if (n % d == 0) {
            if (!factors.empty()) factors += "*";
            factors += intToStr(d);
            // Rewritten after each factor so it ends with the full list: "12" gives 2, 2*2, then 3
            // at d = 3, ending as "12=2*2*3".
            out.text = text + "=" + factors;
            n /= d;
            prime = false;
        } else {
            ++d;
        }
    }
    // With "7", half rounds 3.5 to 4; no d of 2, 3 or 4 divides 7, so the text stays the prime
    // message.
    if (prime) out.text = "To jest liczba pierwsza!";
    out.progress.push_back(100);
    return out;
}

bool primeTest(std::int64_t a) {
    const std::int64_t half = rounded(static_cast<Real>(a) / 2);
    for (std::int64_t i = 2; i <= half; ++i)
        if (a % i == 0) return false;
    return true;
}

bool twinTest(std::int64_t p) {
    return primeTest(p) && primeTest(p + 2);
}

std::int64_t properDivisorSum(std::int64_t n) {
    std::int64_t sum = 1;
    const std::int64_t half = rounded(static_cast<Real>(n) / 2);
    for (std::int64_t i = 2; i <= half; ++i) {
        if (n % i == 0) {
            sum += i;
            // The early 1 makes any abundant number fail the perfect test: 12 sums 1+2+3+4 = 10,
            // then 16 at i = 6, and returns 1. For 6 the sum is 1+2+3 = 6.
            if (sum > n) return 1;
        }
    }
    return sum;
}

bool perfectTest(std::int64_t n) {
    return properDivisorSum(n) == n;
}

RangeReport rangeSearch(const std::string& left, const std::string& right, const RangeTexts& texts,
                        const std::function<bool(std::int64_t)>& test, Candidates candidates) {
    RangeReport out;
    bool nothingYet = true;
    std::vector<std::string>& memo = out.lines;

    bool valid = !emptyOrBelow2(left) && !emptyOrBelow2(right);
    std::int64_t l = 0, r = 0;
    if (valid) {
        l = strToInt(left);
        r = strToInt(right);
        // At most 1000 apart, so 2 to 1002 passes and 2 to 1003 gives the range notice.
        valid = r >= l && r - l <= 1000;
    }
    if (!valid) {
        out.notice = texts.rangeNotice;
    } else {
        // A width of 1000 gives 10 + 1 = 11, so the gauge rises every 11 passes.
        const std::int64_t step = rounded(static_cast<Real>(r - l) / 100) + 1;
        int hits = 0, k = 0, g = 0;
        std::int64_t current = l;
        auto pass = [&] {
            ++k;
            if (test(current)) {
                ++hits;
                const std::string line = candidates == Candidates::Pairs
                                             ? intToStr(current) + " i " + intToStr(current + 2)
                                             : intToStr(current);
                // The first hit replaces the lines with the header and the dashes before its own
                // line.
                if (nothingYet) {
                    memo.clear();
                    memo.push_back(texts.header);
                    memo.push_back(texts.dashes);
                    memo.push_back(line);
                    nothingYet = false;
                } else {
                    memo.push_back(line);
                }
            }
            ++current;
            if (k % step == 0) {
                ++g;
                out.progress.push_back(g);
            }
        };
        // Pairs stop once p + 2 would pass the right end, so with equal ends no pass runs and
        // nothing is found.
        if (candidates == Candidates::Pairs) {
            while (current <= r - 2) pass();
        } else {
            do pass();
            while (current <= r);
        }
        // The perfect texts have no closing dashes, so that search shows no total.
        if (!nothingYet && !texts.closingDashes.empty()) {
            memo.push_back(texts.closingDashes);
            memo.push_back("Razem - " + intToStr(hits) + texts.countSuffix);
        }
    }
    // This also runs after an invalid range, so the notice comes with the nothing-found lines.
    if (nothingYet) {
        memo.clear();
        memo.push_back(texts.nothingFound);
        memo.push_back("w podanym przedziale");
    }
    out.progress.push_back(100);
    return out;
}

const RangeTexts kPrimeTexts{"Znalezione liczby pierwsze:  ",
                             "---------------",
                             "------",
                             " liczb pierwszych",
                             "Brak liczb pierwszych",
                             "Błędny przedział lub zbyt duży! (>1000)"};
const RangeTexts kTwinTexts{
    "Znalezione liczby bliźniacze:  ", "------------------",      "------------",
    " par liczb bliźniaczych",         "Brak liczb bliźniaczych", "Błędny zakres lub zbyt duży (>1000)!"};
const RangeTexts kPerfectTexts{
    "Znalezione liczby doskonałe:  ",      "----------", "", "", "Brak liczb doskonałych",
    "Błędny zakres lub zbyt duży (>1000)!"};

RangeReport primeSearch(const std::string& left, const std::string& right) {
    return rangeSearch(left, right, kPrimeTexts, primeTest, Candidates::Numbers);
}

RangeReport twinSearch(const std::string& left, const std::string& right) {
    return rangeSearch(left, right, kTwinTexts, twinTest, Candidates::Pairs);
}

RangeReport perfectSearch(const std::string& left, const std::string& right) {
    return rangeSearch(left, right, kPerfectTexts, perfectTest, Candidates::Numbers);
}

} // namespace kalkulin::natural::reference
