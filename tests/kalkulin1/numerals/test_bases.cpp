/*
 * Tests the base-conversion logic without a window: the digit key filter, the base check's notices
 * and their precedence, the failure text for pasted non-digits, worked conversions, agreement with
 * a machine-word reference model, exactness past 64 bits, and counting the characters of UTF-8
 * text. baseCheck returns no value when the three texts pass. convertAction returns an Outcome
 * holding either the digits or a Notice, and throws Failure for text that is not digits. failureOf
 * turns that throw into its message. The table rows fix the order of the notices: the seven-digit
 * rule for base 16 beats an empty field, a refused source base stops before the target is read,
 * and only the first bad digit is named.
 */
#include "kalkulin1/numerals/bases.h"
#include "kalkulin1/numerals/fieldtext.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace kalkulin;
using namespace kalkulin::numerals;

namespace {

// The admitted bases are 2 to 10 and 16, the same set the allowed-bases notice names.
constexpr int kBases[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 16};

// Reference model: the window's conversion as first written, with the place
// weight and the value in machine words. Within the fields' limits (nine
// characters, seven in base 16) every value stays below 2^31.
std::string placeWeightModel(const std::string& number, int source, int target) {
    // The model reads the digits from the right and multiplies the weight by the source base at
    // each step. For "777" in base 8 that gives 7·1 + 7·8 + 7·64 = 511.
    std::int64_t value = 0;
    std::int64_t weight = 1;
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        const int digit = *it <= '9' ? *it - '0' : *it - 'A' + 10;
        value += digit * weight;
        weight *= source;
    }
    const char* digits = "0123456789ABCDEF";
    std::string result;
    // Digits are peeled off by repeated division and inserted at the front. For 511 into base 10
    // this gives 1, then 1, and the loop stops at 5. The leading digit is added after the loop, so
    // a value of 0 still yields "0".
    while (value >= target) {
        result.insert(result.begin(), digits[value % target]);
        value /= target;
    }
    result.insert(result.begin(), digits[value]);
    return result;
}

// Returns "no failure" when convertAction does not throw, so a row that expected a throw fails
// with that text visible.
std::string failureOf(const std::string& number, const std::string& source, const std::string& target) {
    try {
        convertAction(number, source, target);
    } catch (const Failure& f) {
        return f.message();
    }
    return "no failure";
}

} // namespace

// The base fields take the digit key filter of Kalkulin 2, tested with the others.
TEST(NumberKeyFilter, KeepsExactlyItsCharacters) {
    const std::string numberKeeps = "0123456789ABCDEFabcdef";
    // Every byte code is tried. Only the hexadecimal digits of either case and the codes 7 and 8
    // come back unchanged; every other code maps to 0. Lower case is returned as lower case here.
    for (int code = 0; code < 256; ++code) {
        const bool in = code == 7 || code == 8 ||
                        (code != 0 && numberKeeps.find(static_cast<char>(code)) != std::string::npos);
        EXPECT_EQ(numberDigitKeyFilter(code), in ? code : 0) << code;
    }
    EXPECT_EQ(numberDigitKeyFilter(9), 0); // Tab is not a character of this field
    EXPECT_EQ(numberDigitKeyFilter('G'), 0);
}

TEST(BaseCheck, MessagesInTheirOrder) {
    struct Row {
        const char *number, *source, *target;
        std::optional<std::string> message;
    };
    const std::string sevenDigits = "Przy podstawie 16 możesz podać liczbę co najwyżej 7-cyfrową";
    const std::string bases = "Podstawy muszą należeć do zbioru [2..10,16]";
    // Each row gives the three texts and the expected notice; no value means the texts pass the
    // check.
    const Row rows[] = {
        {"255", "10", "16", std::nullopt},
        {"FFFFFFF", "16", "10", std::nullopt},
        {"999999999", "10", "2", std::nullopt},
        {"", "10", "2", "Wpisz dane"},
        {"12", "", "2", "Wpisz dane"},
        {"12", "10", "", "Wpisz dane"},
        {"", "", "", "Wpisz dane"},
        {"123", "2", "10", "W systemie o podstawie 2 nie ma cyfry 2"},
        {"19", "02", "10", "W systemie o podstawie 02 nie ma cyfry 9"},
        {"A", "10", "2", "W systemie o podstawie 10 nie ma cyfry A"},
        {"1F9A", "8", "2", "W systemie o podstawie 8 nie ma cyfry F"}, // the first one only
        {"12", "0", "2", bases},
        {"12", "1", "2", bases},
        {"12", "11", "2", bases},
        {"12", "15", "2", bases},
        {"12", "17", "2", bases},
        {"12", "99", "2", bases},
        {"12", "10", "1", bases},
        {"12", "10", "12", bases},
        {"12", "10", "00", bases},
        {"12", "99", "+x", bases}, // the target is not read when the source is refused
        {"12345678", "16", "2", sevenDigits},
        {"FFFFFFFF", "16", "2", sevenDigits},
        {"12345678", "16", "", sevenDigits}, // replaces "Wpisz dane"
        {"123456789", "16", "17", sevenDigits},
        {"12345678", "10", "16", std::nullopt},
        {"12345678", "016", "2", std::nullopt}, // only the text "16" counts (the field takes two characters)
    };
    for (const Row& row : rows)
        EXPECT_EQ(baseCheck(row.number, row.source, row.target), row.message)
            << row.number << " " << row.source << " " << row.target;
    EXPECT_EQ(std::string(kEnterData), "Wpisz dane");
    EXPECT_EQ(std::string(kAllowedBases), bases);
    EXPECT_EQ(std::string(kSevenDigits), sevenDigits);
}

// Here lower-case "ff" is reported as the bad character "f", because convertAction itself does not
// upper-case. A two-byte UTF-8 character is reported whole.
TEST(BaseCheck, PastedNonDigitsAreTheConversionFailure) {
    struct Row {
        const char *number, *source, *target, *reported;
    };
    const Row rows[] = {
        {"12", "+2", "10", "+2"}, {"12", " 2", "10", " 2"},
        {"12", "2", "-2", "-2"},  {"12", "1x", "10", "1x"},
        {"1 2", "10", "2", " "},  {"G", "16", "2", "G"},
        {"ff", "16", "2", "f"},   {"1\xC4\x85", "10", "2", "\xC4\x85"}, // "1ą": the character alone
        {"12", "0x", "10", "0x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(failureOf(row.number, row.source, row.target),
                  std::string("'") + row.reported + "' is not a valid integer value")
            << row.number << " " << row.source << " " << row.target;
}

// The base text "03" is read as 3, so "12" is 1·3 + 2 = 5, written in base 9 as "5".
TEST(ConvertAction, WorkedExamples) {
    struct Row {
        const char *number, *source, *target, *digits;
    };
    const Row rows[] = {
        {"255", "10", "16", "FF"},
        {"FF", "16", "2", "11111111"},
        {"777", "8", "10", "511"},
        {"1010", "2", "10", "10"},
        {"0", "10", "2", "0"},
        {"000", "7", "16", "0"},
        {"00012", "10", "10", "12"},
        {"123456789", "10", "16", "75BCD15"},
        {"999999999", "10", "2", "111011100110101100100111111111"},
        {"FFFFFFF", "16", "10", "268435455"},
        {"12", "03", "9", "5"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(convertAction(row.number, row.source, row.target), (Outcome<std::string>{row.digits}))
            << row.number << " " << row.source << " " << row.target;
    // A wrong digit comes back as a Notice inside the Outcome, not as a thrown Failure.
    EXPECT_EQ(convertAction("123", "2", "10"),
              (Outcome<std::string>{Notice{"W systemie o podstawie 2 nie ma cyfry 2"}}));
}

TEST(ConvertNumber, AgreesWithThePlaceWeightModelWithinTheFieldLimits) {
    // A fixed seed makes the random texts the same on every run, so any failure can be repeated.
    std::mt19937 draw(20240501);
    const char* digits = "0123456789ABCDEF";
    for (int source : kBases) {
        const int length = source == 16 ? 7 : 9;
        for (int target : kBases) {
            // Every number up to 1023, then random texts of every admitted length
            // (leading zeros included), then the largest text.
            for (int n = 0; n < 1024; ++n) {
                // The model writes n in the source base, so n = 10 with source 2 gives "1010".
                const std::string text = placeWeightModel(std::to_string(n), 10, source);
                ASSERT_EQ(convertNumber(text, source, target), placeWeightModel(text, source, target))
                    << text;
            }
            for (int k = 0; k < 200; ++k) {
                // The text has a random length from 1 up to the field limit. Each character is
                // then replaced by a random digit below the source base, so leading zeros occur.
                std::string text(std::uniform_int_distribution<std::size_t>(1, length)(draw), '0');
                for (char& c : text) c = digits[std::uniform_int_distribution<int>(0, source - 1)(draw)];
                ASSERT_EQ(convertNumber(text, source, target), placeWeightModel(text, source, target))
                    << text << " " << source << " " << target;
            }
            // The largest admitted text repeats the top digit, for example "FFFFFFF" in base 16 or
            // "999999999" in base 10.
            const std::string largest(static_cast<std::size_t>(length), digits[source - 1]);
            EXPECT_EQ(convertNumber(largest, source, target), placeWeightModel(largest, source, target));
        }
    }
}

TEST(ConvertNumber, ExactBeyondMachineWords) {
    // Twenty hexadecimal F's are 80 one-bits, and 2^64 needs 65 bits. Both lie beyond 64-bit
    // words, so the conversion must not depend on machine words.
    EXPECT_EQ(convertNumber(std::string(20, 'F'), 16, 2), std::string(80, '1'));
    EXPECT_EQ(convertNumber("000" + std::string(40, '9'), 10, 10), std::string(40, '9'));
    EXPECT_EQ(convertNumber("1" + std::string(64, '0'), 2, 16), "1" + std::string(16, '0'));
    EXPECT_EQ(convertNumber("18446744073709551616", 10, 16), "10000000000000000"); // 2^64
    // A base text the fields cannot hold lets nine hexadecimal digits through the check.
    EXPECT_EQ(convertAction("FFFFFFFFF", "016", "10"), (Outcome<std::string>{"68719476735"}));
}

TEST(FieldText, Characters) {
    // characters counts UTF-8 code points, so "AąB" has 3 and "€" has 1.
    EXPECT_EQ(characters("").size(), 0u);
    EXPECT_EQ(characters("A\xC4\x85"
                         "B")
                  .size(),
              3u);                                    // "AąB"
    EXPECT_EQ(characters("\xE2\x82\xAC").size(), 1u); // "€"
    // A lead byte followed by a plain letter is not a valid sequence, so the text is counted byte
    // by byte, giving 2.
    EXPECT_EQ(characters("\xC4"
                         "A")
                  .size(),
              2u); // a broken sequence: byte by byte
}
