// Compound interest: every row of the worked table, the amount text on its own,
// the powering with its mends (a negative whole number of periods, no square past
// the highest 1-bit) and every failure that ends in the error box.
#include "kalkulin2/percent/compound.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::percent;

namespace {

// What the window shows for K, t and s: the result, the notice or the error box's message.
std::string shown(const std::string& k, const std::string& t, const std::string& s) {
    try {
        const Outcome<std::string> outcome = percentAction(kCompoundInterest, {k, t, s});
        if (const auto* notice = std::get_if<Notice>(&outcome)) return "notice: " + notice->text;
        return std::get<std::string>(outcome);
    } catch (const Failure& failure) {
        return "error box: " + failure.message();
    }
}

std::string failureOf(Real g, Real t) {
    try {
        compoundPower(g, t);
    } catch (const Failure& f) {
        return f.message();
    }
    return "no failure";
}

struct Row {
    const char* k;
    const char* t;
    const char* s;
    const char* expected;
};

} // namespace

TEST(CompoundInterest, TheWorkedTable) {
    const Row rows[] =
        {
            {"1000", "2", "5", "X=1103,00"}, // 1102,5 rounded half up to four significant digits
            {"100", "2", "5", "X=110,30"},     {"100", "1", "10", "X=110,00"},
            {"1000", "10", "10", "X=2594,00"}, {"50", "1", "3", "X=51,50"},
            {"1", "0,5", "5", "X=1,02"}, // a fractional number of periods: the exponential form
            {"10000", "1", "5", "X=1,05E4"},   {"999999", "0", "0", "X=1E6"},
            {"0", "5", "5", "X=0,00"},         {"1000", "0", "7", "X=1000,00"},
        };
    for (const auto& [k, t, s, expected] : rows)
        EXPECT_EQ(shown(k, t, s), expected) << k << " " << t << " " << s;
}

TEST(CompoundInterest, EdgeCases) {
    const Row rows[] = {
        {"5", "0", "9999", "X=5,00"}, // no periods: the deposit itself, whatever the rate
        {",", "5", "5", "X=0,00"},    // the comma alone reads as 0
        {"1", "1", ",", "X=1,00"},
        {"999999", "9999", "0", "X=1E6"},
        {"1", "9999", "0,01", "X=2,72"},
        {"999999", "9999", "0,01", "X=2,718E6"},
        {"1", "9999", "9999", "error box: Floating point overflow"},
        {"999999", "9999", "9999", "error box: Floating point overflow"},
        {"", "1", "1", "notice: Podaj poprawnie dane!"},
        {"1", "", "1", "notice: Podaj poprawnie dane!"},
        {"1", "1", "", "notice: Podaj poprawnie dane!"},
        {"1", "1,2,", "1", "notice: Podaj poprawnie dane!"},
    };
    for (const auto& [k, t, s, expected] : rows)
        EXPECT_EQ(shown(k, t, s), expected) << k << " " << t << " " << s;
}

// Mended: a negative whole number of periods (pasted) powers by its magnitude and divides.
TEST(CompoundInterest, NegativeWholePeriodsDivide) {
    EXPECT_EQ(shown("100", "-1", "10"), "X=90,91");
    EXPECT_EQ(shown("1000", "-2", "5"), "X=907,00"); // 907,029…
    EXPECT_EQ(shown("1", "-2048", "9999"), "X=0,00");
    EXPECT_EQ(compoundPower(2, -2), 0.25L);
    EXPECT_EQ(compoundPower(10, -1), 1 / 10.0L);
}

// Mended: binary powering squares no further than the highest 1-bit of t, so a
// power that fits is not refused by a square it does not need.
TEST(CompoundInterest, NoSquarePastTheHighestBit) {
    EXPECT_EQ(shown("1", "2048", "9999"), "X=5,782E4104");
    EXPECT_EQ(shown("1", "2460", "9999"), "X=3,348E4930");
    EXPECT_EQ(shown("1", "2461", "9999"), "error box: Floating point overflow"); // the real overflow
    EXPECT_EQ(compoundPower(1e4000L, 1), 1e4000L);
    EXPECT_EQ(compoundPower(1e2000L, 2), 1e2000L * 1e2000L);
    EXPECT_EQ(compoundPower(2, 16383), std::ldexp(1.0L, 16383));
}

TEST(CompoundInterest, PoweringFollowsTheBitsOfT) {
    EXPECT_EQ(compoundPower(2, 10), 1024.0L);
    EXPECT_EQ(compoundPower(-2, 3), -8.0L);
    EXPECT_EQ(compoundPower(3, 1), 3.0L);
    EXPECT_EQ(compoundPower(0, 0), 1.0L);
    EXPECT_EQ(compoundPower(0, 7), 0.0L);
    EXPECT_EQ(compoundPower(0, 0.5L), 0.0L);
    EXPECT_EQ(compoundPower(1.5L, 0), 1.0L);
    EXPECT_EQ(compoundPower(1, 2147483647), 1.0L);
    EXPECT_EQ(compoundPower(-1, 2147483647), -1.0L);
    EXPECT_EQ(compoundPower(-1, -2147483647), -1.0L);
    // The squares of the 1-bits, multiplied from the lowest up: 1.1^5 = 1.1 · (1.1²)².
    const Real g = 1.1L, square = g * g;
    EXPECT_EQ(compoundPower(g, 5), g * (square * square));
    // Past 2^31 − 1 periods, and for fractional ones, the exponential form.
    EXPECT_EQ(compoundPower(1, 1e10L), 1.0L);
    const Real near1 = 1 + 1e-12L;
    EXPECT_EQ(compoundPower(near1, 2147483648.0L), std::exp(2147483648.0L * std::log(near1)));
    EXPECT_NEAR(static_cast<double>(compoundPower(4, 0.5L)), 2.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(compoundPower(4, -0.5L)), 0.5, 1e-15);
}

TEST(CompoundInterest, PastedRatesAndPeriodsEndInTheirErrorBoxes) {
    const Row rows[] = {
        {"100", "-1", "-100", "error box: Floating point division by zero"},   // 0 to the power −1
        {"100", "-0,5", "-100", "error box: Floating point division by zero"}, // ln 0
        {"100", "0,5", "-200", "error box: Invalid floating point operation"}, // ln of −1
        {"100", "3", "-200", "X=-100,00"}, // (−1)³: a whole power is fine
        {"100", "5", "-100", "X=0,00"},
        {"-100", "1", "10", "X=-110,00"},
        {"100", "1e10", "5", "error box: Floating point overflow"},
        {"100", "1e10", "0", "X=100,00"},
        {"100", "-1e10", "5", "X=0,00"},
        {"100", "2147483647", "10", "error box: Floating point overflow"},
        {"100", "-2147483647", "10", "X=0,00"}, // 1.1^2147483647 is beyond the type, its reciprocal 0
        {"1E4000", "-2461", "9999", "X=0,00"},
        // g^9999 is too small for the real type, so its reciprocal is too large for it.
        {"1", "-9999", "-99,99", "error box: Floating point overflow"},
        {"1E4000", "1", "1E4000", "error box: Floating point overflow"},
        {"1E4000", "1E4000", "1", "error box: Floating point overflow"},
    };
    for (const auto& [k, t, s, expected] : rows)
        EXPECT_EQ(shown(k, t, s), expected) << k << " " << t << " " << s;
    EXPECT_EQ(failureOf(0, -1), kDivisionByZero);
    EXPECT_EQ(failureOf(-2, 0.5L), kInvalidOperation);
    EXPECT_EQ(failureOf(1e-3000L, -2), kOverflow);
}

TEST(AmountText, FourSignificantDigitsTwoDecimalsHalfUp) {
    const std::pair<Real, const char*> rows[] = {
        {0, "0,00"},
        {-0.0L, "0,00"},
        {0.0005L, "0,00"}, // past the second decimal altogether
        {0.004L, "0,00"},
        {0.0049L, "0,00"},
        {0.005L, "0,01"},
        {0.05L, "0,05"},
        {0.096L, "0,10"},
        {0.999L, "1,00"},
        {1.005L, "1,01"}, // the decimal half goes up, whatever the binary value's last bits
        {9.995L, "10,00"},
        {51.5L, "51,50"},
        {99.995L, "100,00"},
        {110.25L, "110,30"},
        {123.45L, "123,50"},
        {999.95L, "1000,00"},
        {1102.5L, "1103,00"},
        {9999.4L, "9999,00"},
        {9999.5L, "1E4"},
        {10500, "1,05E4"},
        {12345678, "1,235E7"},
        {999999, "1E6"},
        {1e100L, "1E100"},
        {std::numeric_limits<Real>::max(), "1,19E4932"},
        {std::numeric_limits<Real>::denorm_min(), "0,00"},
        {-0.001L, "-0,00"},
        {-110, "-110,00"},
        {-10500, "-1,05E4"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(amountText(value), text) << static_cast<double>(value);
}

TEST(AmountText, NeverWritesAnInfinity) {
    for (const Real v : {std::numeric_limits<Real>::infinity(), -std::numeric_limits<Real>::infinity(),
                         std::numeric_limits<Real>::quiet_NaN()}) {
        try {
            amountText(v);
            ADD_FAILURE() << "written";
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), kInvalidOperation);
        }
    }
}

TEST(CompoundInterest, ReadsThreeFields) {
    EXPECT_EQ(kCompoundInterest.fields, 3u);
}
