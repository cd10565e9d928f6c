// "Znajdź rozwinięcie" from the two field texts: the notices in their order (both,
// one after the other, when both apply), the field texts read as digits only, and
// the echoed fraction with its expansion.
#include "kalkulin2/fractions/expansion_action.h"

#include <gtest/gtest.h>

using namespace kalkulin::fractions;

namespace {

const std::string kBad = "Wpisz poprawnie dane!";
const std::string kZero = "Mianownik nie może być zerem!";

std::vector<std::string> noticesOf(const std::string& licznik, const std::string& mianownik) {
    return expansionAction(licznik, mianownik).notices;
}

} // namespace

TEST(ExpansionAction, ResultsWithTheirEcho) {
    struct Row {
        const char *licznik, *mianownik;
        ExpansionView view;
    };
    const Row rows[] = {
        {"7", "12", {"7", "2*2*3", {66, 56, 25}, "0,58(3)"}},
        {"1", "1", {"1", "1", {56, 56, 5}, "1"}},
        {"0", "5", {"0", "5", {56, 56, 5}, "0"}},
        {"6", "3", {"2*3", "3", {56, 61, 15}, "2"}},
        {"22", "7", {"2*11", "7", {56, 66, 20}, "3,(142857)"}},
        {"1", "8192", {"1", "2*2*2*2*2*2*2*2*2*2*2*2*2", {116, 56, 125}, "0,0001220703125"}},
        {"0007", "0012", {"0007", "2*2*3", {56, 56, 25}, "0,58(3)"}}, // leading zeros echoed as typed
        {"1", "23", {"1", "23", {56, 56, 10}, "0,(0434782608695652173913)  Ilość cyfr - 22"}},
    };
    for (const Row& row : rows) {
        const ExpansionReport report = expansionAction(row.licznik, row.mianownik);
        EXPECT_TRUE(report.notices.empty()) << row.licznik << "/" << row.mianownik;
        ASSERT_TRUE(report.view) << row.licznik << "/" << row.mianownik;
        EXPECT_EQ(*report.view, row.view) << row.licznik << "/" << row.mianownik;
    }
}

TEST(ExpansionAction, TheLongestPeriodWhole) {
    const ExpansionReport report = expansionAction("1", "9967");
    ASSERT_TRUE(report.view);
    EXPECT_EQ(report.view->wynik.size(), 3 + 9966 + 1 + std::string("  Ilość cyfr - 9966").size());
    EXPECT_TRUE(report.view->wynik.ends_with(")  Ilość cyfr - 9966"));
}

TEST(ExpansionAction, NoticesInTheirOrder) {
    struct Row {
        const char *licznik, *mianownik;
        std::vector<std::string> notices;
    };
    const Row rows[] = {
        {"", "5", {kBad}},
        {"5", "", {kBad}},
        {"", "", {kBad}},
        {"5", "0", {kZero}},
        {"5", "00", {kZero}},
        {"5", "0000", {kZero}},
        {"", "0", {kBad, kZero}}, // the worked example: both, one after the other
        {"", "00", {kBad, kZero}},
        // Pasted: a sign, a blank, a hexadecimal prefix, a letter — the fields read digits only.
        {"+7", "12", {kBad}},
        {"-7", "12", {kBad}},
        {"7", "+12", {kBad}},
        {"7", "-12", {kBad}},
        {" 7", "12", {kBad}},
        {"7", "12 ", {kBad}},
        {"7", "1 2", {kBad}},
        {"0x7", "12", {kBad}},
        {"7", "0xC", {kBad}},
        {"$7", "12", {kBad}},
        {"7a", "12", {kBad}},
        {"7", "１２", {kBad}},  // full-width digits
        {"12345", "7", {kBad}}, // more than the field holds
        {"7", "00012", {kBad}},
        // A zero denominator, however written, is named: never divided by.
        {"7", "-0", {kBad, kZero}},
        {"7", "+0", {kBad, kZero}},
        {"7", "-00", {kBad, kZero}},
        {"7", "00000", {kBad, kZero}},
        {"-1", "+0", {kBad, kZero}},
        {"x", "-0", {kBad, kZero}},
        {"7", " 0", {kBad}}, // not a number at all, so not zero
        {"7", "0x0", {kBad}},
    };
    for (const Row& row : rows) {
        const ExpansionReport report = expansionAction(row.licznik, row.mianownik);
        EXPECT_EQ(report.notices, row.notices) << "'" << row.licznik << "' / '" << row.mianownik << "'";
        EXPECT_FALSE(report.view) << "'" << row.licznik << "' / '" << row.mianownik << "'";
    }
}

TEST(ExpansionAction, EveryFourDigitPairIsRead) {
    EXPECT_TRUE(noticesOf("9999", "9999").empty());
    EXPECT_TRUE(noticesOf("0000", "0001").empty());
    EXPECT_EQ(fieldValue("0012"), 12);
    EXPECT_EQ(fieldValue("9999"), 9999);
    EXPECT_FALSE(fieldValue(""));
    EXPECT_FALSE(fieldValue("+1"));
    EXPECT_TRUE(zeroDenominator("0"));
    EXPECT_TRUE(zeroDenominator("-0"));
    EXPECT_FALSE(zeroDenominator(""));
    EXPECT_FALSE(zeroDenominator("10"));
}
