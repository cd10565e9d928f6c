/*
 * Covers how a seed comes from the time of day and that StandardRandom repeats itself for equal
 * seeds.
 */
#include "common/logic/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace kalkulin;

TEST(Random, SeedIsTheTimeOfDayInMilliseconds) {
    struct Row {
        TimeOfDay time;
        std::uint32_t seed;
    };
    const Row rows[] = {
        {{0, 0, 0, 0}, 0},
        {{13, 45, 12, 345}, 49512345},
        {{23, 59, 59, 999}, 86399999},
    };
    for (const Row& row : rows) EXPECT_EQ(seedOf(row.time), row.seed);
}

TEST(Random, StandardRandomIsReproducibleAndCoversItsRange) {
    StandardRandom a, b;
    a.seed(49512345);
    b.seed(49512345);
    std::set<std::int32_t> seen;
    // Generators seeded alike must agree draw by draw, and 2000 draws of below(7) must stay in
    // 0..6 and reach all seven values.
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t v = a.below(7);
        ASSERT_EQ(v, b.below(7));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
}
