/*
 * Checks that primeFactors gives prime factors in ascending order whose product is n, each factor
 * prime because its own factorization has one element. 1, 0 and negative numbers give an empty
 * list.
 */
#include "common/logic/prime_factors.h"

#include <gtest/gtest.h>

using namespace kalkulin;

TEST(PrimeFactors, MultiplyBackAndArePrimeAscending) {
    // The inputs reach the int32 maximum 2147483647, which comes back as a single factor.
    for (std::int32_t n : {2, 4, 97, 1000, 65536, 999999937, 999999999, 2147483647, 2147483646}) {
        const auto factors = primeFactors(n);
        std::int64_t product = 1;
        for (std::size_t i = 0; i < factors.size(); ++i) {
            product *= factors[i];
            if (i > 0) {
                EXPECT_LE(factors[i - 1], factors[i]) << n;
            }
            EXPECT_EQ(primeFactors(factors[i]).size(), 1u) << factors[i];
        }
        EXPECT_EQ(product, n);
    }
    EXPECT_TRUE(primeFactors(1).empty());
    EXPECT_TRUE(primeFactors(0).empty());
    EXPECT_TRUE(primeFactors(-12).empty());
}

TEST(PrimeFactors, WorkedExamples) {
    const std::pair<std::int32_t, std::vector<std::int32_t>> rows[] = {
        {12, {2, 2, 3}},
        {1000, {2, 2, 2, 5, 5, 5}},
        {999999999, {3, 3, 3, 3, 37, 333667}},
        {2147483646, {2, 3, 3, 7, 11, 31, 151, 331}},
        {2147483647, {2147483647}},
    };
    for (const auto& [n, factors] : rows) EXPECT_EQ(primeFactors(n), factors) << n;
}
