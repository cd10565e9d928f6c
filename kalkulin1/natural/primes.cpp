/*
 * Defines the primes window's RangeSearch. Its reach is 0, so every number of the range is a
 * candidate. The hits are the numbers the segmented sieve marks prime, each listed as its plain
 * decimal text.
 */
#include "primes.h"

#include "sieve.h"

#include "common/logic/numtext.h"

namespace kalkulin::natural {

namespace {

std::vector<std::int64_t> primesAmong(std::int64_t first, std::int64_t last) {
    // Entry n - first of the flags stands for n: for 10..13 the hits are 11 and 13.
    const std::vector<char> prime = primeFlags(first, last);
    std::vector<std::int64_t> hits;
    for (std::int64_t n = first; n <= last; ++n)
        if (prime[n - first]) hits.push_back(n);
    return hits;
}

std::string primeLine(std::int64_t p) {
    return intToStr(p);
}

} // namespace

const RangeSearch& primeSearch() {
    static const RangeSearch search{
        {"Znalezione liczby pierwsze:  ", "---------------", "------", " liczb pierwszych",
         "Brak liczb pierwszych", "Błędny przedział lub zbyt duży! (>1000)"},
        0,
        primesAmong,
        primeLine,
    };
    return search;
}

} // namespace kalkulin::natural
