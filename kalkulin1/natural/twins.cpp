/*
 * Defines the twin-primes window's RangeSearch. Its reach is 2, so a candidate p counts only when
 * p + 2 still lies in the range. The hits come from one sieve and are listed as "p i p + 2".
 */
#include "twins.h"

#include "sieve.h"

#include "common/logic/numtext.h"

namespace kalkulin::natural {

namespace {

// Candidates p in first..last whose pair p, p + 2 is prime.
std::vector<std::int64_t> twinsAmong(std::int64_t first, std::int64_t last) {
    // The flags run two past last so the partner of the last candidate has an entry: for 10..11
    // they cover 10..13 and give 11.
    const std::vector<char> prime = primeFlags(first, last + 2);
    std::vector<std::int64_t> hits;
    for (std::int64_t p = first; p <= last; ++p)
        if (prime[p - first] && prime[p + 2 - first]) hits.push_back(p);
    return hits;
}

std::string pairLine(std::int64_t p) {
    return intToStr(p) + " i " + intToStr(p + 2);
}

} // namespace

const RangeSearch& twinSearch() {
    static const RangeSearch search{
        {"Znalezione liczby bliźniacze:  ", "------------------", "------------", " par liczb bliźniaczych",
         "Brak liczb bliźniaczych", "Błędny zakres lub zbyt duży (>1000)!"},
        2,
        twinsAmong,
        pairLine,
    };
    return search;
}

} // namespace kalkulin::natural
