/*
 * Checks the Roman numeral functions against fixed rows and against the reference model.
 * romanNumeral, romanValue and both window conversions are run over all of 1..3999. romanValue and
 * fromRoman are run on every short text of a small alphabet, toRoman on every decimal 0..9999, and
 * romanKeyFilter on every byte code. The exact range message and the "Błąd! Poprawnie - "
 * corrections are pinned as the window shows them. failureOf turns the Failure thrown by toRoman
 * into its message, so bad decimal input can be compared as text.
 */
#include "kalkulin1/numerals/roman.h"
#include "reference/roman.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace kalkulin;
using kalkulin::numerals::reference::greedyNumeral;
namespace model = kalkulin::numerals::reference;
using namespace kalkulin::numerals;

namespace {

// Returns "no failure" when toRoman does not throw, so an input that wrongly converts shows up as
// a mismatched message instead of passing.
std::string failureOf(const std::string& decimal) {
    try {
        toRoman(decimal);
    } catch (const Failure& f) {
        return f.message();
    }
    return "no failure";
}

} // namespace

TEST(RomanNumeral, WorkedExamples) {
    const std::pair<int, const char*> rows[] = {
        {1, "I"},
        {4, "IV"},
        {9, "IX"},
        {14, "XIV"},
        {40, "XL"},
        {90, "XC"},
        {400, "CD"},
        {900, "CM"},
        {12, "XII"},
        {1994, "MCMXCIV"},
        {3999, "MMMCMXCIX"},
        {2024, "MMXXIV"},
        {3888, "MMMDCCCLXXXVIII"}, // 15 letters, more than the Roman field takes by typing
    };
    // Each row's number must give exactly its numeral, wrapped in an engaged optional.
    for (const auto& [n, numeral] : rows)
        EXPECT_EQ(romanNumeral(n), std::optional<std::string>(numeral)) << n;
}

TEST(RomanNumeral, NothingOutsideOneTo3999) {
    // Zero, negatives, 4000 and above, the smallest 32-bit int and 2^40 must all give nullopt, so
    // the range check holds for values beyond 32 bits too.
    for (std::int64_t n : {0LL, -1LL, 4000LL, 9999LL, -2147483648LL, 1LL << 40})
        EXPECT_EQ(romanNumeral(n), std::nullopt) << n;
}

TEST(RomanNumeral, AgreesWithTheGreedyModelAndRoundTrips) {
    // Each n is checked in every direction: numeral from the greedy model, value back, and both
    // window conversions with empty comments. ASSERT stops at the first n that differs, so a
    // single bad value does not flood the log.
    for (int n = 1; n <= 3999; ++n) {
        const std::string numeral = greedyNumeral(n);
        ASSERT_EQ(romanNumeral(n), numeral) << n;
        ASSERT_EQ(romanValue(numeral), n) << numeral;
        ASSERT_EQ(fromRoman(numeral), (RomanConversion{std::to_string(n), ""})) << numeral;
        ASSERT_EQ(toRoman(std::to_string(n)), (RomanConversion{numeral, ""})) << n;
    }
}

// romanValue never rejects text. A smaller letter before a larger one is subtracted (IC = 99, XM =
// 990, VX = 10 − 5 = 5). Repeats simply add (IIII = 4), and any other character counts 0 (Q, lower
// case, A).
TEST(RomanValue, PairScanOfAnyText) {
    const std::pair<const char*, std::int64_t> rows[] = {
        {"", 0},
        {"I", 1},
        {"Q", 0},
        {"IIII", 4},
        {"IC", 99},
        {"VX", 5},
        {"IIX", 10},
        {"XM", 990},
        {"CCCC", 400},
        {"MMMM", 4000},
        {"DCCCLXXXVIII", 888},   // 12 letters: the same scan as shorter texts
        {"MMMMMMMMMMMM", 12000}, // the largest value the field can hold
        {"mcmxciv", 0},          // pasted lower case counts nothing
        {"XIIA", 12},
        {"\xC4\x85IV", 6}, // "ąIV": a pasted "ą" is one character worth 0
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(romanValue(text), value) << text;
}

TEST(RomanValue, AgreesWithTheModelOnEveryShortText) {
    // Every text of up to five characters made of the letters, a lower-case letter
    // and a pasted "ą", read both ways.
    const std::string symbols[] = {"I", "V", "X", "L", "C", "D", "M", "x", "\xC4\x85"};
    std::vector<std::string> texts = {""};
    // The texts are built level by level: [from, to) holds the texts of the previous length, and
    // each is extended by every symbol. Nine symbols give 1 + 9 + 81 + 729 + 6561 + 59049 = 66430
    // texts.
    for (std::size_t from = 0, length = 1; length <= 5; ++length) {
        // to is read before the inner loop because push_back grows texts while it runs; the new
        // entries form the next level.
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (const std::string& symbol : symbols) texts.push_back(texts[i] + symbol);
        from = to;
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(romanValue(text), model::romanValue(text)) << text;
        ASSERT_EQ(fromRoman(text), model::fromRoman(text)) << text;
    }
}

TEST(ToRoman, AgreesWithTheModelOnEveryNumberTheFieldHolds) {
    // Covering 0 and 4000..9999 as well as 1..3999 checks the range comment along with the
    // numerals.
    for (int n = 0; n <= 9999; ++n) {
        const std::string decimal = std::to_string(n);
        ASSERT_EQ(toRoman(decimal), model::toRoman(decimal)) << decimal;
    }
}

TEST(RomanKeyFilter, KeepsRomanLettersInUpperCaseAndEditingKeys) {
    const std::string upper = "CDILMVX";
    const std::string lower = "cdilmvx";
    // Expected results per code: backspace (8), tab (9) and the upper-case Roman letters pass
    // through unchanged. Lower-case Roman letters become their upper-case letter, and every other
    // code gives 0.
    for (int code = 0; code < 256; ++code) {
        int expected = 0;
        if (code == 8 || code == 9 || upper.find(static_cast<char>(code)) != std::string::npos)
            expected = code;
        if (const auto at = lower.find(static_cast<char>(code)); code != 0 && at != std::string::npos)
            expected = upper[at];
        EXPECT_EQ(romanKeyFilter(code), expected) << code;
    }
    EXPECT_EQ(romanKeyFilter('m'), 'M');
    EXPECT_EQ(romanKeyFilter('A'), 0);
    EXPECT_EQ(romanKeyFilter('5'), 0);
    EXPECT_EQ(romanKeyFilter(' '), 0);
}

TEST(ToRoman, NumeralOrRangeComment) {
    const std::pair<const char*, RomanConversion> rows[] = {
        {"1994", {"MCMXCIV", ""}},         {"3999", {"MMMCMXCIX", ""}}, {"0004", {"IV", ""}},
        {"3888", {"MMMDCCCLXXXVIII", ""}}, {"0", {"", kRomanRange}},    {"4000", {"", kRomanRange}},
        {"9999", {"", kRomanRange}},
    };
    // Leading zeros are dropped ("0004" → IV). 0 and 4000..9999 give an empty numeral with
    // kRomanRange as the comment.
    for (const auto& [decimal, conversion] : rows) EXPECT_EQ(toRoman(decimal), conversion) << decimal;
    EXPECT_STREQ(kRomanRange, "Wpisz liczbę z zakresu <1..3999>");
}

TEST(ToRoman, OnlyDecimalDigitsConvert) {
    // Spaces, signs, hex prefixes, a comma, trailing letters, the empty text and an 11-digit
    // number all throw Failure with the quoted-value message.
    for (const char* text : {"", " 12", "12 ", "+5", "-5", "0x1F", "$1F", "12a", "1,5", "99999999999"})
        EXPECT_EQ(failureOf(text), std::string("'") + text + "' is not a valid integer value");
}

TEST(FromRoman, ValueAndTheCheckOfTheWriting) {
    // The value is always reported, even for a miswriting. The comment then names the proper
    // numeral of that value: after the dash it is empty when the value exceeds 3999, and it is "V"
    // for "VX" and "XII" for "XIIA" since A counts 0. Empty text gets value 0 with the range
    // message.
    const std::pair<const char*, RomanConversion> rows[] = {
        {"XII", {"12", ""}},
        {"MCMXCIV", {"1994", ""}},
        {"DCCCLXXXVIII", {"888", ""}},
        {"IIII", {"4", "Błąd! Poprawnie - IV"}},
        {"IC", {"99", "Błąd! Poprawnie - XCIX"}},
        {"XM", {"990", "Błąd! Poprawnie - CMXC"}},
        {"CCCC", {"400", "Błąd! Poprawnie - CD"}},
        {"VX", {"5", "Błąd! Poprawnie - V"}},
        {"MMMM", {"4000", "Błąd! Poprawnie - "}},
        {"MMMMMMMMMMMM", {"12000", "Błąd! Poprawnie - "}},
        {"", {"0", "Wpisz liczbę z zakresu <1..3999>"}},
        {"mcmxciv", {"0", "Błąd! Poprawnie - "}},
        {"XIIA", {"12", "Błąd! Poprawnie - XII"}},
    };
    for (const auto& [roman, conversion] : rows) EXPECT_EQ(fromRoman(roman), conversion) << roman;
}
