/*
 * Pins down the conversions between numbers and text. strToInt and digitsToInt read a whole string
 * strictly as a 32-bit integer and throw a Failure quoting the text, while tryStrToInt returns an
 * empty optional instead. floatToStr writes a decimal comma and an E exponent, and readDecimal
 * reads the same notation into an optional.
 */
#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kalkulin;

TEST(StrictIntegerConversion, AcceptsSignedDigitsInRange) {
    // One sign and any number of leading zeros are allowed, and both int32 ends are read exactly.
    const std::pair<const char*, std::int32_t> rows[] = {
        {"12", 12},
        {"007", 7},
        {"-5", -5},
        {"+5", 5},
        {"0", 0},
        {"00", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0000000000000000000042", 42},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(strToInt(text), value) << text;
}

TEST(StrictIntegerConversion, RefusesEverythingElseWithTheReport) {
    // Blanks at either end, hex and exponent forms, a doubled sign, a non-ASCII digit and values
    // one past each 32-bit end are all refused.
    const char* rows[] = {"",    "-",   "+",    "12a", "1,5", "2147483648", "-2147483649",
                          " 12", "12 ", "0x1F", "$1F", "1e3", "--1",        "99999999999999999999999",
                          "٣"};
    for (const char* text : rows) {
        try {
            strToInt(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), std::string("'") + text + "' is not a valid integer value");
        }
        EXPECT_FALSE(tryStrToInt(text).has_value()) << text;
    }
}

TEST(StrictIntegerConversion, ReportNamesTheWholeTextEvenPastANul) {
    // The length 4 keeps the NUL and the 'x' after it, so the report must quote all four
    // characters rather than stop at the NUL.
    const std::string pasted("12\0x", 4);
    try {
        strToInt(pasted);
        ADD_FAILURE() << "accepted";
    } catch (const Failure& f) {
        EXPECT_EQ(f.message(), "'" + pasted + "' is not a valid integer value");
    }
}

TEST(DigitsOnlyConversion, RefusesSignsBlanksAndPrefixes) {
    EXPECT_EQ(digitsToInt("007"), 7);
    EXPECT_EQ(digitsToInt("2147483647"), 2147483647);
    // Unlike strToInt, digitsToInt refuses a leading plus or minus.
    for (const char* text : {"+7", "-7", " 7", "0x1F", "", "2147483648"}) {
        try {
            digitsToInt(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(IntegerText, PlainDigits) {
    EXPECT_EQ(intToStr(0), "0");
    EXPECT_EQ(intToStr(-42), "-42");
    EXPECT_EQ(intToStr(9999700002LL), "9999700002");
}

TEST(GeneralNumberText, WorkedExamples) {
    // At most fifteen significant digits, rounded. 1E-5 and below, and 1E15 and above, switch to E
    // form, while 999999999999999 still prints plainly and -0 prints as 0.
    const std::pair<Real, const char*> rows[] = {
        {12.5L, "12,5"},
        {0.3L, "0,3"},
        {100, "100"},
        {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},
        {1e15L, "1E15"},
        {1125899906842624.0L, "1,12589990684262E15"},
        {999999999999999.0L, "999999999999999"},
        {1.0L / 3.0L, "0,333333333333333"},
        {1.5e-5L, "1,5E-5"},
        {-0.25L, "-0,25"},
        {18446744073709551616.0L, "1,84467440737096E19"},
        {0, "0"},
        {-0.0L, "0"},
        {9999700002.0L, "9999700002"},
        {2.0L / 3.0L, "0,666666666666667"},
        {0.99999999999999999L, "1"},   // rounding carries into a new digit
        {9999999999999999.0L, "1E16"}, // and into the next exponent
        {0.000123456L, "0,000123456"},
        {-1e-300L, "-1E-300"},
        {123456.789L, "123456,789"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(floatToStr(value), text) << static_cast<double>(value);
}

TEST(GeneralNumberText, ExtendedRange) {
    // Values far beyond double's range, up to the largest Real, still print with one leading
    // digit, and infinity throws.
    EXPECT_EQ(floatToStr(std::ldexp(1.0L, 10000)).substr(0, 2), "1,");
    EXPECT_EQ(floatToStr(std::numeric_limits<Real>::max()), "1,18973149535723E4932");
    EXPECT_THROW(floatToStr(std::numeric_limits<Real>::infinity()), Failure);
}

TEST(DecimalReading, AcceptedForms) {
    // A lone comma reads as 0 and an exponent may have no digits. Spaces around the number are
    // allowed, but a tab or a space inside it is not.
    const std::pair<const char*, Real> rows[] = {
        {",", 0},  {"12,", 12}, {",5", 0.5L},    {"1e3", 1000},      {"  -2,5  ", -2.5L},
        {"+7", 7}, {"1E", 1},   {"2e-2", 0.02L}, {"3,25E+1", 32.5L}, {"0", 0},
    };
    for (const auto& [text, value] : rows) {
        const auto read = readDecimal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(*read, value) << text;
    }
}

TEST(DecimalReading, Refused) {
    // A point instead of the comma and an exponent too large for Real are refused as well.
    const char* rows[] = {"",     " ",    "1,2,3",   "1.5", "e5", "-",   "12a",
                          "1e5e", "0x10", "1e99999", "- 5", "5-", "1 2", "\t5"};
    for (const char* text : rows) EXPECT_FALSE(readDecimal(text).has_value()) << text;
}
