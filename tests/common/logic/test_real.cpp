/*
 * Exercises the real-number helpers: roundToInt64 rounds halves to even, and the checked
 * operations throw a Failure whose fixed message depends on the case.
 */
#include "common/logic/failure.h"
#include "common/logic/real.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kalkulin;

namespace {
// Returns the message of the Failure that the action throws, or "no failure" when it returns
// normally; other exceptions pass through.
std::string failureOf(auto&& action) {
    try {
        action();
    } catch (const Failure& f) {
        return f.message();
    }
    return "no failure";
}
} // namespace

TEST(Rounding, HalfToEven) {
    // Halves go to the even neighbour on both signs: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
    const std::pair<Real, std::int64_t> rows[] = {{0.5L, 0},   {1.5L, 2},  {2.5L, 2}, {3.5L, 4},
                                                  {-2.5L, -2}, {-0.5L, 0}, {2.4L, 2}, {2.6L, 3}};
    for (const auto& [value, rounded] : rows)
        EXPECT_EQ(roundToInt64(value), rounded) << static_cast<double>(value);
}

TEST(CheckedReals, FailuresCarryTheirMessages) {
    const Real big = std::numeric_limits<Real>::max();
    EXPECT_EQ(failureOf([] { checkedDiv(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(failureOf([] { checkedDiv(-3, 0); }), "Floating point division by zero");
    // 0/0 counts as an invalid operation, while any nonzero numerator over 0 is a division by
    // zero, whatever its sign.
    EXPECT_EQ(failureOf([] { checkedDiv(0, 0); }), "Invalid floating point operation");
    EXPECT_EQ(failureOf([&] { checkedMul(big, 2); }), "Floating point overflow");
    EXPECT_EQ(failureOf([&] { checkedAdd(big, big); }), "Floating point overflow");
    EXPECT_EQ(failureOf([&] { checkedSub(-big, big); }), "Floating point overflow");
    // 1e19 is above the int64 maximum of about 9.22e18 and fails, as does one below the minimum;
    // -2^63 itself converts exactly.
    EXPECT_EQ(failureOf([] { roundToInt64(1e19L); }), "Invalid floating point operation");
    EXPECT_EQ(failureOf([] { roundToInt64(-9223372036854775809.0L); }), "Invalid floating point operation");
    EXPECT_EQ(roundToInt64(-9223372036854775808.0L), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(checkedDiv(1, 4), 0.25L);
}

TEST(CheckedReals, LogarithmAndExponential) {
    EXPECT_EQ(failureOf([] { checkedLn(0); }), "Floating point division by zero");
    EXPECT_EQ(failureOf([] { checkedLn(-0.0L); }), "Floating point division by zero");
    EXPECT_EQ(failureOf([] { checkedLn(-1); }), "Invalid floating point operation");
    // exp(11357) overflows Real, while exp(11356) still fits above 1e4931.
    EXPECT_EQ(failureOf([] { checkedExp(11357); }), "Floating point overflow");
    EXPECT_EQ(checkedLn(1), 0.0L);
    EXPECT_EQ(checkedExp(0), 1.0L);
    EXPECT_EQ(checkedExp(-12000), 0.0L); // too small for the type: zero, no failure
    EXPECT_NEAR(static_cast<double>(checkedExp(checkedLn(2))), 2.0, 1e-15);
    EXPECT_GT(checkedExp(11356), 1e4931L);
}
