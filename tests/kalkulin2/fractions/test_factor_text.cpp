// The prime factor texts echoed beside a fraction.
#include "kalkulin2/fractions/factor_text.h"
#include "reference/fractions.h"

#include <gtest/gtest.h>

using kalkulin::fractions::primeFactorText;

TEST(PrimeFactorText, CompositesAsFactorsOthersAsTyped) {
    const std::pair<const char*, const char*> rows[] = {
        {"12", "2*2*3"},   {"9999", "3*3*11*101"},
        {"4", "2*2"},      {"1024", "2*2*2*2*2*2*2*2*2*2"},
        {"0", "0"},        {"1", "1"},
        {"07", "07"},      {"9973", "9973"},
        {"0012", "2*2*3"}, {"", ""},
        {"-12", "-12"},    {"1 2", "1 2"},
    };
    for (const auto& [numeral, text] : rows) EXPECT_EQ(primeFactorText(numeral), text) << numeral;
}

TEST(PrimeFactorText, AsTheSchoolbookLoopForEveryFieldValue) {
    for (int n = 0; n <= 9999; ++n) {
        const std::string typed = std::to_string(n);
        ASSERT_EQ(primeFactorText(typed), kalkulin::fractions::reference::primeFactorText(typed)) << n;
    }
    for (const char* typed : {"00", "0000", "01", "002", "0012", "0097", "0100", "0999"})
        EXPECT_EQ(primeFactorText(typed), kalkulin::fractions::reference::primeFactorText(typed)) << typed;
}

TEST(EchoLayout, TheShorterTextMovesByHalfTheDifference) {
    using kalkulin::fractions::EchoLayout;
    using kalkulin::fractions::echoLayout;
    struct Row {
        const char *numerator, *denominator;
        EchoLayout layout;
    };
    const Row rows[] = {
        {"2*3", "2*2*2*2", {66, 56, 35}}, // the worked example: a difference of 4 moves 10 px
        {"1", "1", {56, 56, 5}},          // equal lengths: both at 56, the bar as wide as the numerator
        {"97", "2*2", {56, 56, 15}},      // a difference of 1 moves nothing (half of it rounds to 0)
        {"2*2", "3", {56, 61, 15}},       // 2 moves 5 px, the denominator when it is shorter
        {"1", "1234", {66, 56, 20}},      // 3 moves 10 px (1,5 rounds to 2)
        {"1", "123456", {66, 56, 30}},    // 5 moves 10 px (2,5 rounds to 2)
        {"1", "12345678", {76, 56, 40}},  // 7 moves 20 px (3,5 rounds to 4)
        {"1", "2*2*2*2*2*2*2*2*2*2*2*2*2", {116, 56, 125}},
        {"2*2*2*2*2*2*2*2*2*2*2*2*2", "1", {56, 116, 125}},
        {"", "", {56, 56, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(echoLayout(row.numerator, row.denominator), row.layout)
            << row.numerator << " / " << row.denominator;
}
