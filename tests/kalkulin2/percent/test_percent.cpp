// The percent windows' shared rules — key filter, field reading, rounding to k
// decimals — and the percent of a number, the number from its percent and the
// percent one number is of another, with every worked example and edge case.
#include "kalkulin2/percent/percent.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::percent;

namespace {

// What the action shows: the result text, the notice, or the error box's message.
std::string shown(const PercentCalculation& calculation, const std::vector<std::string>& texts) {
    // percentAction either returns an Outcome holding a Notice or the result text, or throws a
    // Failure. Folding all three into one string, with the "notice: " and "error box: " prefixes
    // keeping them apart, lets each table row be checked by a single comparison.
    try {
        const Outcome<std::string> outcome = percentAction(calculation, texts);
        if (const auto* notice = std::get_if<Notice>(&outcome)) return "notice: " + notice->text;
        return std::get<std::string>(outcome);
    } catch (const Failure& failure) {
        return "error box: " + failure.message();
    }
}

// One table row: the two field texts and the text expected back from shown. The error-box rows
// point into the namespace-scope strings below, which live until the program ends.
struct Row {
    const char* first;
    const char* second;
    const char* expected;
};

// Built with the same prefixes shown adds, so an expected value equals what shown returns for that
// kind of outcome.
const std::string kNotice = std::string("notice: ") + kPercentNotice;
const std::string kDivisionByZeroBox = std::string("error box: ") + kDivisionByZero;
const std::string kInvalidBox = std::string("error box: ") + kInvalidOperation;
const std::string kOverflowBox = std::string("error box: ") + kOverflow;

} // namespace

// The filter returns the key to keep, or 0 to drop it. The point is the one key it changes: it
// becomes the comma.
TEST(DecimalKeyFilter, KeepsDigitsCommaAndControlCodesTurnsThePointIntoAComma) {
    EXPECT_EQ(decimalKeyFilter('.'), ',');
    EXPECT_EQ(decimalKeyFilter(','), ',');
    EXPECT_EQ(decimalKeyFilter(7), 7);
    EXPECT_EQ(decimalKeyFilter(8), 8);
    for (int c = '0'; c <= '9'; ++c) EXPECT_EQ(decimalKeyFilter(c), c);
    int kept = 0;
    // Sweeping all 256 codes proves that nothing outside the listed fourteen gets through. Tab,
    // Enter and Escape are among the dropped keys.
    for (int c = 0; c < 256; ++c) kept += decimalKeyFilter(c) != 0;
    EXPECT_EQ(kept, 14); // 7, 8, ",", "." and the ten digits
    for (int c : {9, 13, 27, int(' '), int('-'), int('+'), int('e'), int('E'), int('a'), int('('), 0xB7})
        EXPECT_EQ(decimalKeyFilter(c), 0) << c;
}

TEST(FieldReading, ReadsEveryFieldInOrder) {
    // A lone comma reads as 0. Surrounding blanks, a sign and an exponent are all accepted.
    const auto values = readFields({"12,5", ",", " -1e3 "});
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(*values, (std::vector<Real>{12.5L, 0, -1000}));
}

TEST(FieldReading, StopsAtTheFirstFieldThatIsNotANumber) {
    // An empty field, a second comma, an exponent past the range, or letters each make the whole
    // read fail. The failure happens wherever the bad field sits.
    for (const std::vector<std::string>& texts :
         std::vector<std::vector<std::string>>{{"", "5"}, {"5", ""}, {"1,2,3", "5"}, {"5", "1e99999"}, {"x"}})
        EXPECT_FALSE(readFields(texts).has_value()) << texts[0];
}

TEST(RoundingToDecimals, HalvesGoToTheEvenNeighbour) {
    // 1,5625 is 1562,5 thousandths, an exact tie, so it goes to the even 1562. 1,5626 is past the
    // tie and goes up to 1563.
    EXPECT_EQ(roundToDecimals(1.5625L, 3), 1.562L);
    EXPECT_EQ(roundToDecimals(1.5626L, 3), 1.563L);
    EXPECT_EQ(roundToDecimals(0.78125L, 4), 0.7812L);
    EXPECT_EQ(roundToDecimals(0.25L, 1), 0.2L);
    EXPECT_EQ(roundToDecimals(0.75L, 1), 0.8L);
    EXPECT_EQ(roundToDecimals(2.5L, 0), 2.0L);
    EXPECT_EQ(roundToDecimals(3.5L, 0), 4.0L);
    EXPECT_EQ(roundToDecimals(-2.5L, 0), -2.0L);
    EXPECT_EQ(roundToDecimals(1.0L / 3, 4), 0.3333L);
}

// Scaled to thousandths, 9 223 372 036 854 775 gives 9 223 372 036 854 775 000, just under 2^63,
// so it rounds. One more unit gives 9 223 372 036 854 776 000, past 2^63, and the rounding throws
// kInvalidOperation instead.
TEST(RoundingToDecimals, FailsFromTwoToTheSixtyThreeOn) {
    // 2^63 = 9 223 372 036 854 775 808
    EXPECT_EQ(roundToDecimals(9223372036854775.0L, 3), 9223372036854775.0L);
    EXPECT_EQ(roundToDecimals(-9223372036854775.0L, 3), -9223372036854775.0L);
    for (const Real v : {9223372036854776.0L, -9223372036854776.0L, 1e300L}) {
        try {
            roundToDecimals(v, 3);
            // This is reached only if the rounding returned instead of throwing.
            ADD_FAILURE() << "rounded: " << static_cast<double>(v);
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), kInvalidOperation);
        }
    }
}

TEST(PercentOfANumber, WorkedExamplesAndEdgeCases) {
    const Row rows[] = {
        {"12,5", "80", "12,5% z 80 = 10"},
        {"5", "3", "5% z 3 = 0,15"},
        // The inputs come back as general number texts, not as typed.
        {"12,", "80", "12% z 80 = 9,6"},
        {",5", "007", "0,5% z 7 = 0,035"},
        {",", "5", "0% z 5 = 0"},
        {"0,000001", "0,000001", "1E-6% z 1E-6 = 1E-14"}, // below 0,0001: scientific form
        {"0,0001", "1", "0,0001% z 1 = 1E-6"},
        // 99 999 998 000 000,01 has 16 significant digits; 15 are written.
        {"99999999", "99999999", "99999999% z 99999999 = 99999998000000"},
        {"100", "99999999", "100% z 99999999 = 99999999"},
        // Pasted: blanks, signs and exponents go through the same reading.
        {" -50 ", "+8", "-50% z 8 = -4"},
        {"1e2", "1E-2", "100% z 0,01 = 0,01"},
        {"1E4000", "1E4000", "error box: Floating point overflow"},
        {"1E-4000", "1E-4000", "1E-4000% z 1E-4000 = 0"},
        // The reading stops at the first bad field.
        {"", "80", "notice: Podaj poprawnie dane!"},
        {"12,5", "", "notice: Podaj poprawnie dane!"},
        {"1,2,3", "80", "notice: Podaj poprawnie dane!"},
        {"12.5", "80", "notice: Podaj poprawnie dane!"}, // a pasted point is not a separator
        {"1e99999", "80", "notice: Podaj poprawnie dane!"},
    };
    // Each row fills the two fields of the percent-of-a-number window in order: the percent first,
    // then the number.
    for (const auto& [p, x, expected] : rows) EXPECT_EQ(shown(kPercentOf, {p, x}), expected) << p << " " << x;
}

TEST(NumberFromItsPercent, WorkedExamplesAndEdgeCases) {
    // 25% of X is 10, so X = 10 · 100 / 25 = 40. For 3% of X = 1, X is 33,333… and is cut to three
    // decimals. A zero percent divides by zero; 0 of 0% is invalid.
    const Row rows[] = {
        {"25", "10", "X=40"},
        {"3", "1", "X=33,333"},
        {"64", "1", "X=1,562"}, // 1562,5 thousandths: a tie, to the even 1562
        {"8", "1", "X=12,5"},
        {"200", "50", "X=25"},
        {"0,5", "0,001", "X=0,2"},
        {"3", "2", "X=66,667"},
        {"1", "0", "X=0"},
        {"0", "5", kDivisionByZeroBox.c_str()},
        {"0", "0", kInvalidBox.c_str()},
        {"-0", "0", kInvalidBox.c_str()},
        {"0,000001", "99999999", kInvalidBox.c_str()}, // 10^19 thousandths: past 2^63
        {"1", "1E4930", kOverflowBox.c_str()},         // w · 100 · 1000 is past the real type
        {"1", "", kNotice.c_str()},
        {"", "1", kNotice.c_str()},
    };
    for (const auto& [p, w, expected] : rows)
        EXPECT_EQ(shown(kNumberFromPercent, {p, w}), expected) << p << " " << w;
}

TEST(PercentOfAnother, WorkedExamplesAndEdgeCases) {
    // The percent is a / b · 100 at four decimals: 1 / 128 · 100 = 0,78125, a tie, so it goes to
    // 0,7812. For 99999999 over 0,000001 the percent is about 10^16, which is about 10^20
    // ten-thousandths. That is past 2^63, so the result is invalid.
    const Row rows[] = {
        {"1", "4", "1 stanowi 25% z 4"},
        {"1", "3", "1 stanowi 33,3333% z 3"},
        {"2", "3", "2 stanowi 66,6667% z 3"},
        {"1", "128", "1 stanowi 0,7812% z 128"}, // 7812,5 ten-thousandths: a tie, to the even 7812
        {"3", "2", "3 stanowi 150% z 2"},
        {"1", "99999999", "1 stanowi 0% z 99999999"},
        {"0,5", "2,", "0,5 stanowi 25% z 2"},
        {"0", "5", "0 stanowi 0% z 5"},
        {"5", "0", kDivisionByZeroBox.c_str()},
        {"0", "0", kInvalidBox.c_str()},
        {"99999999", "0,000001", kInvalidBox.c_str()},
        {"1E4930", "1", kOverflowBox.c_str()},
        {"1", "1E4930", "1 stanowi 0% z 1E4930"},
        {"", "5", kNotice.c_str()},
        {"5", "x", kNotice.c_str()},
    };
    for (const auto& [a, b, expected] : rows)
        EXPECT_EQ(shown(kPercentRatio, {a, b}), expected) << a << " " << b;
}

// Each calculation reads exactly this many fields.
TEST(PercentCalculations, ReadAsManyFieldsAsTheirWindowsHave) {
    EXPECT_EQ(kPercentOf.fields, 2u);
    EXPECT_EQ(kNumberFromPercent.fields, 2u);
    EXPECT_EQ(kPercentRatio.fields, 2u);
}
