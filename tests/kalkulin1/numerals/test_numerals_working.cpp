/*
 * Checks the step-by-step workings of the Roman numeral and base conversions. Fixed expectations
 * for worked numbers pin the exact lines, each rendered as a leading "T" or "E" and then its text.
 * Sweeps over many inputs require every Working to pass expectSound and to end with what the plain
 * conversions (toRoman, fromRoman, convertAction) put in the window. Comparing the two kinds of
 * check shows that a final "E" line's text holds only what follows its "|". For example, the
 * rendering "E Wynik: |1994 = MCMXCIV" has the text "1994 = MCMXCIV".
 */
#include "kalkulin1/numerals/bases.h"
#include "kalkulin1/numerals/bases_working.h"
#include "kalkulin1/numerals/roman.h"
#include "kalkulin1/numerals/roman_working.h"

#include "../working_lines.h"

#include <random>
#include <variant>

using namespace kalkulin;
using namespace kalkulin::numerals;

// 1994 is split into its place values 1000 + 900 + 90 + 4, then each subtractive part (CM, XC, IV)
// gets its own line before the result line.
TEST(RomanWorking, PlaceValuesFor1994) {
    const std::vector<std::string> expected{
        "T Litery: I 1, V 5, X 10, L 50, C 100, D 500, M 1000. Każdą część liczby zapisujemy osobno i litery "
        "stawiamy obok siebie.",
        "E Tysiące, setki, dziesiątki i jedności osobno: |1994 = 1000 + 900 + 90 + 4 = M + CM + XC + IV",
        "E Mniejsza litera przed większą odejmuje się: |CM = 1000 − 100 = 900",
        "E Mniejsza litera przed większą odejmuje się: |XC = 100 − 10 = 90",
        "E Mniejsza litera przed większą odejmuje się: |IV = 5 − 1 = 4",
        "E Wynik: |1994 = MCMXCIV",
    };
    EXPECT_EQ(rendered(toRomanWorking("1994")), expected);
}

// The loop steps by 1 up to 99 and then by 7. From 100 the sevens land exactly on 3999 (100 + 557
// · 7) and never on 4000, so the list below adds 4000 as well as 3888 and the leading-zero "0040".
TEST(RomanWorking, EveryNumberTrueAndEndingWithItsNumeral) {
    for (int n = 0; n <= 4000; n += (n < 100 ? 1 : 7)) {
        const std::string typed = std::to_string(n);
        const Working w = toRomanWorking(typed);
        expectSound(w, typed);
        const RomanConversion shown = toRoman(typed);
        // An empty result means toRoman refused the number, as for 0 or 4000, so the working must
        // end with the window's comment itself; otherwise it must end with "n = numeral".
        const std::string expected = shown.result.empty() ? shown.comment : typed + " = " + shown.result;
        EXPECT_EQ(w.lines.back().text, expected) << typed;
    }
    // These are checked for soundness only; the sweep above already compares their last lines
    // where they fall in it.
    for (const char* typed : {"3999", "3888", "4000", "0", "0040"}) expectSound(toRomanWorking(typed), typed);
}

// A proper numeral is read left to right: a lone letter gives its value, each
// smaller-before-larger pair gives larger minus smaller, then a sum line and the result line
// follow.
TEST(RomanWorking, ReadsPairByPairAndShowsTheCorrection) {
    const std::vector<std::string> expected{
        "T Czytamy od lewej. Litera przed większą tworzy z nią parę: od większej odejmujemy mniejszą. Każda "
        "inna "
        "litera dodaje swoją wartość.",
        "E |M = 1000",
        "E |CM = 1000 − 100 = 900",
        "E |XC = 100 − 10 = 90",
        "E |IV = 5 − 1 = 4",
        "E Razem: |1000 + 900 + 90 + 4 = 1994",
        "E Wynik: |MCMXCIV = 1994",
    };
    EXPECT_EQ(rendered(fromRomanWorking("MCMXCIV")), expected);
    // "IC" is read as one pair worth 100 − 1 = 99. Because the window flags that writing, the last
    // line is a "T" line giving both the value and the window's correction "XCIX".
    const std::vector<std::string> ic = rendered(fromRomanWorking("IC"));
    EXPECT_EQ(ic[1], "E IC: I stoi przed większą literą: |100 − 1 = 99");
    EXPECT_EQ(ic.back(), "T Wynik: 99; okno pisze: Błąd! Poprawnie - XCIX");
}

// The cases mix hand-picked miswritings (repeats, bad pairs, the empty text, twelve M's) with 200
// random letter strings and every 13th proper numeral.
TEST(RomanWorking, AnyRomanTextTrueAndEndingWithTheWindowsResult) {
    std::vector<std::string> cases{"XII",          "IIII",         "IC",       "XM", "CCCC",
                                   "MMMM",         "VX",           "IIX",      "",   "DCCCLXXXVIII",
                                   "MMMMMMMMMMMM", "IVIVIVIVIVIV", "MMMCMXCIX"};
    const std::string letters = "IVXLCDM";
    // A fixed seed makes the random texts the same on every run, so a failure can be reproduced.
    std::mt19937 random(1994);
    for (int i = 0; i < 200; ++i) {
        std::string text;
        // random() % 12 is 0..11, so the texts are 1 to 12 letters long.
        const int length = 1 + static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) text += letters[random() % letters.size()];
        cases.push_back(text);
    }
    // n runs 1, 14, 27, … up to 3992; all of these are in 1..3999, so dereferencing the optional
    // from romanNumeral is always valid.
    for (int n = 1; n <= 3999; n += 13) cases.push_back(*romanNumeral(n));
    for (const std::string& text : cases) {
        const Working w = fromRomanWorking(text);
        expectSound(w, text);
        const RomanConversion shown = fromRoman(text);
        // With no comment, fromRoman found the writing proper and the working ends "text = value".
        // Otherwise it ends with the value and the window's comment, as in the "IC" case above.
        if (shown.comment.empty())
            EXPECT_EQ(w.lines.back().text, text + " = " + shown.result) << text;
        else
            EXPECT_EQ(w.lines.back().text, "Wynik: " + shown.result + "; okno pisze: " + shown.comment)
                << text;
    }
}

// 45 is divided by 2 six times until the quotient reaches 0. The remainders 1, 0, 1, 1, 0, 1 read
// from the bottom give 101101.
TEST(BasesWorking, RepeatedDivisionFor45ToBase2) {
    const std::vector<std::string> expected{
        "T Dzielimy przez 2 z resztą, potem iloraz znowu, aż iloraz wyniesie 0. Reszty czytane od dołu to "
        "cyfry "
        "wyniku:",
        "E |45 = 22 · 2 + 1",
        "E |22 = 11 · 2 + 0",
        "E |11 = 5 · 2 + 1",
        "E |5 = 2 · 2 + 1",
        "E |2 = 1 · 2 + 0",
        "E |1 = 0 · 2 + 1",
        "T Reszty od dołu: 1, 0, 1, 1, 0, 1.",
        "E Wynik: |45 = 101101₂",
    };
    EXPECT_EQ(rendered(basesWorking("45", "10", "2")), expected);
    // The reverse direction expands every digit times its power of 2, so 32 + 8 + 4 + 1 = 45 lands
    // on the second line.
    const std::vector<std::string> back = rendered(basesWorking("101101", "2", "10"));
    EXPECT_EQ(
        back[1],
        "E |101101₂ = 1 · 2⁵ + 0 · 2⁴ + 1 · 2³ + 1 · 2² + 0 · 2¹ + 1 · 2⁰ = 32 + 0 + 8 + 4 + 0 + 1 = 45");
}

TEST(BasesWorking, EveryBasePairTrueAndEndingWithTheWindowsDigits) {
    struct Case {
        std::string number, source, target;
    };
    // The hand-picked cases include zero, leading zeros, an empty number, "123" whose digits are
    // not all valid in base 2, and values large enough for long division chains.
    std::vector<Case> cases{{"255", "10", "16"},       {"FF", "16", "2"},        {"777", "8", "10"},
                            {"1010", "2", "10"},       {"0", "10", "2"},         {"00012", "10", "10"},
                            {"123456789", "10", "16"}, {"999999999", "10", "2"}, {"FFFFFFF", "16", "10"},
                            {"FFFFFFF", "16", "2"},    {"123", "2", "10"},       {"", "10", "2"}};
    // Ten bases give 100 source–target pairs, and each pair gets one random number.
    const int bases[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 16};
    std::mt19937 random(45);
    for (int source : bases)
        for (int target : bases) {
            // Numbers in base 16 get 1 to 7 digits; numbers in every other base get 1 to 9.
            const int length = 1 + static_cast<int>(random() % (source == 16 ? 7 : 9));
            std::string number;
            // Digits are drawn only from the first `source` characters, so each random number is
            // valid in its source base; for example, base 8 uses only 0 to 7.
            for (int k = 0; k < length; ++k) number += "0123456789ABCDEF"[random() % source];
            cases.push_back({number, std::to_string(source), std::to_string(target)});
        }
    for (const Case& c : cases) {
        const Working w = basesWorking(c.number, c.source, c.target);
        const std::string what = c.number + " " + c.source + "→" + c.target;
        expectSound(w, what);
        const Outcome<std::string> shown = convertAction(c.number, c.source, c.target);
        // When convertAction answers with a Notice instead of digits, the working must end with
        // that very notice text.
        if (const auto* notice = std::get_if<Notice>(&shown)) {
            EXPECT_EQ(w.lines.back().text, notice->text) << what;
            continue;
        }
        const std::string& digits = std::get<std::string>(shown);
        const std::string& last = w.lines.back().text;
        // The text after the first " = " must start with the window's digits. rfind(digits, 0) is
        // 0 only for a prefix, so "45 = 101101₂" passes with a trailing base subscript after
        // "101101".
        EXPECT_EQ(last.substr(last.find(" = ") + 3).rfind(digits, 0), 0u) << what << ": " << last;
    }
}
