/*
 * Checks raising one natural number to the power of another, from two typed texts to three
 * positioned lines, together with the numeric power underneath. powerAction has three outcomes. It
 * returns an Outcome holding PowerLines, or it returns a Notice when a text is empty, or it throws
 * a Failure whose message the tests compare. The numeric tests check that results are exact below
 * 2^64, that 0 to the 0 has no value, and where the overflow Failure begins.
 */
#include "kalkulin1/natural/power.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalkulin;
using namespace kalkulin::natural;

namespace {

// Runs the action only to see whether it throws. Any returned Outcome, lines or notice, becomes
// "no failure", so a row that expects a message fails visibly when nothing is thrown. Only Failure
// is caught here.
std::string failureOf(const std::string& base, const std::string& exponent) {
    try {
        powerAction(base, exponent);
    } catch (const Failure& f) {
        return f.message();
    }
    return "no failure";
}

} // namespace

// Each row gives the typed texts, the base and exponent shown back with leading zeros dropped
// (0007 becomes 7), the result text and three left offsets. Powers up to 2^49 are written in full.
// From 2^50 the result becomes a 15-digit mantissa with a decimal comma and an E exponent.
TEST(PowerAction, WorkedExamples) {
    struct Row {
        const char *base, *exponent, *podst, *wykl, *wyn;
        int podstLeft, wyklLeft, wynLeft;
    };
    const Row rows[] = {
        {"2", "2", "2", "2", "=4", 91, 101, 113},
        {"2", "10", "2", "10", "=1024", 83, 93, 110},
        {"2", "49", "2", "49", "=562949953421312", 44, 54, 71},
        {"2", "50", "2", "50", "=1,12589990684262E15", 30, 40, 57},
        {"10", "15", "10", "15", "=1E15", 79, 96, 113},
        {"1000", "5", "1000", "5", "=1E15", 69, 100, 112},
        {"9999", "99", "9999", "99", "=9,90148353526723E395", 16, 47, 64},
        {"7", "0", "7", "0", "=1", 91, 101, 113},
        {"0", "5", "0", "5", "=0", 91, 101, 113},
        {"1", "99", "1", "99", "=1", 93, 103, 120},
        {"0", "0", "0", "0", " - Brak wartości", 70, 82, 92},
        {"0007", "02", "7", "2", "=49", 87, 97, 109},
        {"00", "00", "0", "0", " - Brak wartości", 70, 82, 92},
        {"2", "64", "2", "64", "=1,84467440737096E19", 30, 40, 57},
    };
    for (const Row& row : rows) {
        // Wrapping the lines in Outcome lets one comparison check that no notice came back and
        // that every offset and text matches.
        const PowerLines expected{row.podst, row.wykl, {row.podstLeft, row.wyklLeft, row.wynLeft, row.wyn}};
        EXPECT_EQ(powerAction(row.base, row.exponent), Outcome<PowerLines>{expected})
            << row.base << "^" << row.exponent;
    }
}

TEST(PowerAction, HalvesOfTheCentringRoundToEven) {
    // (220 - 7 - 7 + 5) / 2 = 105,5 → 106 and (220 - 7 - 28 + 10) / 2 = 97,5 → 98
    // (both even); (220 - 28 - 28 + 5) / 2 = 84,5 → 84.
    EXPECT_EQ(powerLayout(2, 2, "4").podstLeft, 91);
    EXPECT_EQ(powerLayout(2, 10, "1024").podstLeft, 83);
    EXPECT_EQ(powerLayout(1234, 1, "1234").podstLeft, 69);
}

// For each base, the exact power is built in a 64-bit unsigned integer and compared before the
// next multiplication. Every compared value therefore fits, and power must match it once converted
// to Real.
TEST(Power, ExactWhileBelowTwoToThe64) {
    for (std::int32_t base = 2; base <= 9999; ++base) {
        std::uint64_t exact = 1;
        bool fits = true;
        for (std::int32_t exponent = 0; fits; ++exponent) {
            ASSERT_EQ(power(base, exponent), static_cast<Real>(exact)) << base << "^" << exponent;
            // The builtin stores the product and returns true on wrap-around. fits turns false
            // only after the last exact power has been checked.
            fits = !__builtin_mul_overflow(exact, static_cast<std::uint64_t>(base), &exact);
        }
    }
}

// power returns an optional. 0 to the 0 is nullopt, while a zero base with a positive exponent and
// a positive base with a zero exponent give ordinary values.
TEST(Power, ZeroToTheZeroHasNoValue) {
    EXPECT_EQ(power(0, 0), std::nullopt);
    EXPECT_EQ(power(0, 1), Real{0});
    EXPECT_EQ(power(5, 0), Real{1});
}

TEST(Power, BeyondTheExtendedRangeIsTheOverflowFailure) {
    // 2^16383 must equal ldexp(1, 16383) exactly, and one more doubling must throw the overflow
    // Failure rather than return a value.
    EXPECT_EQ(power(2, 16383), std::ldexp(Real{1}, 16383));
    EXPECT_THROW(
        {
            try {
                // The catch checks the message and rethrows, so EXPECT_THROW still sees the
                // Failure type.
                power(2, 16384);
            } catch (const Failure& f) {
                EXPECT_EQ(f.message(), "Floating point overflow");
                throw;
            }
        },
        Failure);
    // Long exponents end quickly: by the overflow, or at once for 0 and 1.
    EXPECT_EQ(failureOf("9999", "2147483647"), "Floating point overflow");
    EXPECT_EQ(failureOf("2", "99999999"), "Floating point overflow");
    EXPECT_EQ(power(1, 2147483647), Real{1});
    EXPECT_EQ(power(0, 2147483647), Real{0});
}

// An empty text is answered with a Notice value, never a thrown Failure.
TEST(PowerAction, NoticeForAnEmptyText) {
    const Outcome<PowerLines> notice{Notice{"Wpisz poprawnie liczby!"}};
    EXPECT_EQ(powerAction("", "2"), notice);
    EXPECT_EQ(powerAction("2", ""), notice);
    EXPECT_EQ(powerAction("", ""), notice);
    EXPECT_EQ(powerAction("12a", ""), notice); // the emptiness is checked before any conversion
}

// Only unsigned decimal digits that fit a 32-bit int convert. A sign, a blank, a hex prefix, a
// decimal comma and 2147483648 each throw. When both texts are bad, the message quotes the base.
TEST(PowerAction, WhatIsNotANaturalNumberIsTheConversionFailure) {
    struct Row {
        const char *base, *exponent, *reported;
    };
    const Row rows[] = {
        {"12a", "2", "12a"}, {"2", "x", "x"},       {"12a", "x", "12a"},
        {"-3", "2", "-3"},   {"2", "-1", "-1"},     {"+2", "2", "+2"},
        {" 2", "2", " 2"},   {"0x1F", "2", "0x1F"}, {"2", "2147483648", "2147483648"},
        {"1,5", "2", "1,5"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(failureOf(row.base, row.exponent),
                  std::string("'") + row.reported + "' is not a valid integer value")
            << row.base << "^" << row.exponent;
}
