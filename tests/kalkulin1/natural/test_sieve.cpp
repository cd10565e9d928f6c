/*
 * Compares the sieve with slow reference models that test divisors up to the square root.
 * primeFlags marks the primes in a closed stretch, primesUpTo lists the primes from 2, and
 * divisorSums gives each number's divisor sum. The stretches reach 2147483649, past the 32-bit
 * range, and include 0 and 1, the single square 961 and the reversed stretch (5, 4).
 */
#include "kalkulin1/natural/sieve.h"

#include "reference/root_models.h"

#include <gtest/gtest.h>

using namespace kalkulin::natural;
using kalkulin::natural::test::divisorSumByRoot;
using kalkulin::natural::test::primeByRoot;

TEST(Sieve, PrimeFlagsAgreeWithTrialDivision) {
    const std::pair<std::int64_t, std::int64_t> stretches[] = {
        {0, 3000}, {99998999, 100001001}, {33550000, 33551002}, {2147482647, 2147483649}, {961, 961}, {5, 4}};
    for (const auto& [first, last] : stretches) {
        const std::vector<char> flags = primeFlags(first, last);
        // A reversed stretch yields no flags, because the size is last − first + 1 floored at 0.
        ASSERT_EQ(flags.size(), static_cast<std::size_t>(std::max<std::int64_t>(0, last - first + 1)));
        for (std::int64_t n = first; n <= last; ++n) EXPECT_EQ(flags[n - first] != 0, primeByRoot(n)) << n;
    }
}

TEST(Sieve, PrimesUpTo) {
    EXPECT_EQ(primesUpTo(1), std::vector<std::int64_t>{});
    EXPECT_EQ(primesUpTo(2), std::vector<std::int64_t>{2});
    EXPECT_EQ(primesUpTo(30), (std::vector<std::int64_t>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
    EXPECT_EQ(primesUpTo(10000).size(), 1229u);
}

TEST(Sieve, DivisorSumsAgreeWithDivisorPairs) {
    const std::pair<std::int64_t, std::int64_t> stretches[] = {
        {1, 3000}, {99998999, 99999999}, {33550000, 33551000}, {2147483447, 2147483647}};
    for (const auto& [first, last] : stretches) {
        const std::vector<std::int64_t> sums = divisorSums(first, last);
        ASSERT_EQ(sums.size(), static_cast<std::size_t>(last - first + 1));
        for (std::int64_t n = first; n <= last; ++n) EXPECT_EQ(sums[n - first], divisorSumByRoot(n)) << n;
    }
    // The sum includes the number itself, so the perfect number 33550336 sums to twice its value.
    EXPECT_EQ(divisorSums(33550336, 33550336), std::vector<std::int64_t>{2 * 33550336});
}
