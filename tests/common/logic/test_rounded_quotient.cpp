/*
 * Checks roundedQuotient on rows of numerator, denominator and expected result. Exact halves go to
 * the even neighbour, as 25/10 gives 2 and 35/10 gives 4, and negative numerators round the same
 * way, as −7/2 gives −4.
 */
#include "common/logic/rounded_quotient.h"

#include <gtest/gtest.h>

using namespace kalkulin;

TEST(RoundedQuotient, HalvesToEven) {
    const std::int64_t rows[][3] = {{5, 10, 0},    {15, 10, 2},   {25, 10, 2},   {35, 10, 4}, {100, 3, 33},
                                    {200, 3, 67},  {100, 7, 14},  {100, 10, 10}, {0, 20, 0},  {7, 2, 4},
                                    {5, 2, 2},     {250, 100, 2}, {-5, 2, -2},   {-7, 2, -4}, {-3, 10, 0},
                                    {-15, 10, -2}, {-16, 10, -2}};
    for (const auto& row : rows)
        EXPECT_EQ(roundedQuotient(row[0], row[1]), row[2]) << row[0] << "/" << row[1];
}
