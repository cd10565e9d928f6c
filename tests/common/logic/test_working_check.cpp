/*
 * Runs checkWorking on school-notation workings and checks the messages it returns: none for lines
 * that hold, and exactly one for each false or unreadable line. Each case wraps formulas made with
 * equationLine, textLine or columnLine into a Working. A message begins with "line N: " and the
 * line's text, then gives a reason. One test shows x taking its value from an earlier equation, so
 * the check carries state from line to line within one Working.
 */
#include "reference/working_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kalkulin::equationLine;
using kalkulin::Working;
using kalkulin::reference::checkWorking;

namespace {

// Adjacent literals join, so "1" NB "125" is one string; an ordinary space inside a number is
// reported as unreadable, as the "12 345" fault row shows.
#define NB "\u00A0" // the no-break space of digit groups

Working oneEquation(const std::string& formula) {
    return Working{"", {equationLine(formula)}, ""};
}

// Lines that hold: the school notation, read and evaluated exactly.
const char* const kTrue[] = {
    "84 = 2 · 36 + 12",
    "NWD(84, 36) = 2 · 2 · 3 = 12",
    "NWW(84, 36) = 2 · 2 · 3 · 7 · 3 = 252",
    "NWD(12,18) = 6",
    "360 = 2 · 2 · 2 · 3 · 3 · 5 = 2³ · 3² · 5",
    "2⁵⁰ = 1" NB "125" NB "899" NB "906" NB "842" NB "624",
    "2⁵⁰ = 1" NB "125" NB "899" NB "906" NB "842" NB "624 ≈ 1,12589990684262E15",
    "25! = 15" NB "511" NB "210" NB "043" NB "330" NB "985" NB "984" NB "000" NB "000",
    "999! = 402" NB "387 … 000",
    "1/7 = 0,(142857)",
    "1/23 = 0,(0434782608695652173913)",
    "2,054 = 1027/500",
    "0,(09) = 1/11",
    "3/4 : 5/8 = 3/4 · 8/5 = 6/5",
    "1 : 2/3 = 3/2",
    "007 i 09/18 = 15/2",
    "2,54(345) = 254" NB "091/99" NB "900 = 2 i 18" NB "097/33" NB "300",
    "√72 = √(2 · 2 · 2 · 3 · 3) = √(2² · 3² · 2) = 2 · 3 · √2 = 6√2",
    "∛54 = 3∛2",
    "⁵√32 = 2",
    "∜4 = √2",
    "√8 + √2 = 3√2",
    "√2 · √3 = √6",
    "1/√2 = √2/2",
    "√(1/3) = √3 : 3",
    "∛(−8) = −2",
    "(√2 + 1)² = 3 + 2√2",
    "12,5% z 80 = 12,5/100 · 80 = 0,125 · 80 = 10",
    "MCMXCIV = 1000 + 900 + 90 + 4 = M + CM + XC + IV",
    "101101₂ = 1 · 2⁵ + 0 · 2⁴ + 1 · 2³ + 1 · 2² + 0 · 2¹ + 1 · 2⁰ = 45",
    "FF₁₆ = 15 · 16 + 15 = 255",
    "47 + 38 = 47 + 40 − 2 = 85",
    "56 : 8 = 7",
    "2⁻³ = 1/8",
    "−2² = −4",
    "(2 + 3) · 4 = 20",
    "1/3 ≈ 0,33",
    "7! = 1 · 2 · 3 · 4 · 5 · 6 · 7 = 5040",
    "7 · 7 = 49 > 47",
    "0012 = 12", // as typed: leading zeros are decimal, not octal
    "0,08 = 2/25",
    "1 + 2 + 4 = 7 < 8",
    "1 + 3 = 4 ≠ 9",
    "2 ≤ 2 ≥ 1",
};

TEST(WorkingCheck, TrueLinesPass) {
    // Every kTrue entry must give an empty message list; the streamed entry names the one that
    // failed.
    for (const char* line : kTrue)
        EXPECT_EQ(checkWorking(oneEquation(line)), std::vector<std::string>{}) << line;
}

TEST(WorkingCheck, XTakesItsValueFromAnEarlierLine) {
    // The first line sets x to 2,54(345). Subtracting 100·x from 100 000·x leaves 99 900·x = 254
    // 091, the value the later lines state. Leading spaces before a number are accepted.
    const Working w{"2,54(345)",
                    {equationLine("x = 2,54(345)"), equationLine("100" NB "000 · x = 254" NB "345,345345…"),
                     equationLine("    100 · x =     254,345345…"),
                     equationLine(" 99" NB "900 · x = 254" NB "091"),
                     equationLine("x = 254" NB "091/99" NB "900 = 2 i 18" NB "097/33" NB "300")},
                    ""};
    EXPECT_EQ(checkWorking(w), std::vector<std::string>{});
    Working wrong = w;
    // Only the fourth line (index 3) changes, by one in its last digit, so exactly one message
    // must come back.
    wrong.lines[3] = equationLine("99" NB "900 · x = 254" NB "092");
    EXPECT_EQ(checkWorking(wrong).size(), 1u);
}

// One case: a line checked alone, and a fragment its single message must contain.
struct Fault {
    kalkulin::WorkingLine line;
    const char* says; // part of the message
};

TEST(WorkingCheck, FalseOrUnreadableLinesAreReported) {
    // The fragments show evaluated values. 2 · 36 + 11 is 83, 2³ · 3² · 7 is 504, and √8 is shown
    // as 2·√2 against the right side's 3·√2.
    const Fault faults[] = {
        {equationLine("84 = 2 · 36 + 11"), "84 ≠ 83"},                               // a wrong remainder
        {equationLine("25 = 3 · 7 + 5"), "25 ≠ 26"},                                 // likewise
        {equationLine("360 = 2³ · 3² · 7"), "360 ≠ 504"},                            // a wrong factor
        {equationLine("2⁵⁰ = 1" NB "125" NB "899" NB "906" NB "842" NB "625"), "≠"}, // a wrong digit
        {equationLine("NWD(84, 36) = 6"), "12 ≠ 6"},
        {equationLine("1/3 = 0,33"), "1/3 ≠ 33/100"},
        {equationLine("√8 = 3√2"), "2·√2 ≠ 3·√2"},
        {equationLine("7 + = 7"), "cannot read"},        // an unreadable formula
        {equationLine("2 - 1 = 1"), "cannot read"},      // a hyphen is no minus
        {equationLine("12 345 = 12345"), "cannot read"}, // groups take a no-break space
        {equationLine("IIII = 4"), "Roman"},
        {equationLine("101102₂ = 5"), "digit"},
        {equationLine("1/0 = 1"), "division by zero"},
        {equationLine("x + 1 = 4"), "x has no value"},
        {equationLine("1 ≈ 2 = 3"), "≈"},
        {equationLine("2 + 2"), "no \"=\""},
        {equationLine("7 · 7 = 49 > 50"), "49 is not > 50"},
        {equationLine("1 + 2 + 4 = 7 < 6"), "7 is not < 6"},
        {equationLine("2 + 2 = 4 ≠ 4"), "is not ≠"},
        {equationLine("√2 < 2"), "order between roots"},
        {equationLine("4 = 4", "a = b: "), "words before"},
        {kalkulin::textLine("NWD = 12"), "outside an equation"},
        {kalkulin::columnLine("84 = 2 · 36"), "outside an equation"},
    };
    for (const Fault& f : faults) {
        const auto messages = checkWorking(Working{"", {f.line}, ""});
        ASSERT_EQ(messages.size(), 1u) << f.line.text;
        EXPECT_NE(messages[0].find(f.says), std::string::npos) << messages[0];
        EXPECT_EQ(messages[0].rfind("line 1: " + f.line.text, 0), 0u) << messages[0];
    }
}

TEST(WorkingCheck, NamesTheFaultyLineAmongTrueOnes) {
    const Working w{"NWD(84, 36)",
                    {kalkulin::textLine("Algorytm Euklidesa:"), equationLine("84 = 2 · 36 + 12"),
                     equationLine("84 = 2 · 36 + 11"), equationLine("36 = 3 · 12 + 0"),
                     equationLine("NWD(84, 36) = 12", "Wynik: ")},
                    ""};
    EXPECT_EQ(checkWorking(w), std::vector<std::string>{"line 3: 84 = 2 · 36 + 11: 84 ≠ 83"});
}

} // namespace
