#include "common/logic/gcd.h"

#include <gtest/gtest.h>

using namespace kalkulin;

TEST(Gcd, EuclidOnAbsoluteValues) {
    EXPECT_EQ(gcd(12, 18), 6);
    EXPECT_EQ(gcd(18, 12), 6);
    EXPECT_EQ(gcd(7, 7), 7);
    EXPECT_EQ(gcd(0, 5), 5);
    EXPECT_EQ(gcd(0, 0), 0);
    EXPECT_EQ(gcd(-12, 18), 6);
    EXPECT_EQ(gcd(-2147483647 - 1, -2147483647 - 1), 2147483648LL);
}

TEST(Lcm, IsExactForFieldNumbersAndThe32BitEnds) {
    // The largest products the five-digit fields allow, against 64-bit integers.
    for (std::int32_t a = 99990; a <= 99999; ++a) {
        for (std::int32_t b = 99000; b <= 99999; b += 37) {
            const std::int64_t g = gcd(a, b);
            EXPECT_EQ(lcm(a, b, g), static_cast<Real>(std::int64_t{a} / g * b));
        }
    }
    // The largest 32-bit pairs: their products still fit the 64-bit significand.
    EXPECT_EQ(lcm(2147483647, 2147483646, 1), static_cast<Real>(4611686011984936962LL));
    EXPECT_EQ(lcm(-2147483647 - 1, 2147483647, 1), static_cast<Real>(-4611686016279904256LL));
}
