#include "perfect.h"

#include "sieve.h"

#include "common/logic/numtext.h"

namespace kalkulin::natural {

namespace {

// n is perfect when all its divisors together make 2n: n itself and its proper divisors, which make n.
std::vector<std::int64_t> perfectAmong(std::int64_t first, std::int64_t last) {
    const std::vector<std::int64_t> sums = divisorSums(first, last);
    std::vector<std::int64_t> hits;
    for (std::int64_t n = first; n <= last; ++n)
        if (sums[n - first] == 2 * n) hits.push_back(n);
    return hits;
}

std::string numberLine(std::int64_t n) {
    return intToStr(n);
}

} // namespace

const RangeSearch& perfectSearch() {
    static const RangeSearch search{
        {"Znalezione liczby doskonałe:  ", "----------", "", "", "Brak liczb doskonałych",
         "Błędny zakres lub zbyt duży (>1000)!"},
        0,
        perfectAmong,
        numberLine,
    };
    return search;
}

} // namespace kalkulin::natural
