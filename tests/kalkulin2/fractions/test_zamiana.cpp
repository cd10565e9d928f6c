// A decimal fraction, finite or periodic, as a whole part and a common fraction.
#include "kalkulin2/fractions/zamiana.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace kalkulin;
using namespace kalkulin::fractions;

namespace {

// What the result panel shows: the whole part, the fraction, the fraction's left
// edge (-1: it stays where it was) and the bar width.
struct Shown {
    const char* text;
    const char* whole;
    const char* numerator;
    const char* denominator;
    int fractionLeft;
    int barWidth;
};

ZamianaLines linesOf(const std::string& text) {
    const auto outcome = zamianaAction(text);
    if (const auto* notice = std::get_if<Notice>(&outcome)) ADD_FAILURE() << text << " gave " << notice->text;
    return std::get<ZamianaLines>(outcome);
}

} // namespace

TEST(Zamiana, WorkedExamplesAndEdgeCases) {
    const Shown rows[] = {
        {"2.54(345)", "2", "18097", "33300", 62, 45},
        {"2,54(345)", "2", "18097", "33300", 62, 45},
        {"12,5", "12", "1", "2", 74, 9}, // the fraction 24 px right of the whole part
        {"3,14", "3", "7", "50", 62, 18},
        {"0,05", "", "1", "20", 50, 18}, // leading zeros of the decimals count
        {"0,(05)", "", "5", "99", 50, 18},
        {"0,1(6)", "", "1", "6", 50, 9},
        {"0,(3", "", "1", "3", 50, 9}, // no closing parenthesis
        {"0,(9)", "", "1", "1", 50, 9},
        {"2,(9)", "2", "1", "1", 62, 9}, // the whole part is not carried
        {"0,", "", "", "", -1, 0},
        {"0", "", "", "", -1, 0},
        {"0,0", "", "", "", -1, 0},
        {"0,()", "", "", "", -1, 0},
        {"5", "5", "", "", -1, 0},
        {"1.(0)", "1", "", "", -1, 0},
        {"0,000000001", "", "1", "1000000000", 50, 90},
        {"007,5", "7", "1", "2", 62, 9},
        // The longest texts the field takes (11 characters): nine digits after the separator.
        {"0.(99999999", "", "1", "1", 50, 9},
        {"0.(12345678", "", "1371742", "11111111", 50, 72},
        {"0,1(2345678", "", "12345677", "99999990", 50, 72},
        {"0,1234567(8", "", "11111111", "90000000", 50, 72},
        {"99999999.99", "99999999", "99", "100", 146, 27},
        {"2147483647", "2147483647", "", "", -1, 0},
        {"0,999999999", "", "999999999", "1000000000", 50, 90},
        {"0,0000(0001", "", "1", "99990000", 50, 72},
    };
    for (const auto& row : rows) {
        const ZamianaLines lines = linesOf(row.text);
        EXPECT_EQ(lines.whole, row.whole) << row.text;
        EXPECT_EQ(lines.numerator, row.numerator) << row.text;
        EXPECT_EQ(lines.denominator, row.denominator) << row.text;
        EXPECT_EQ(lines.wholeLeft, kRwLeft + 12) << row.text;
        EXPECT_EQ(lines.fractionLeft.value_or(-1), row.fractionLeft) << row.text;
        EXPECT_EQ(lines.barWidth, row.barWidth) << row.text;
    }
}

TEST(Zamiana, InputErrorsGiveTheNotice) {
    const char* texts[] = {
        "",
        ",5",
        "(3)",
        "1,2,3",
        "0,12)",
        "0,(12)34",
        "99999999999",
        "2147483648",
        "0,(1)(2)",
        "1(2)",
        "0,((1)",
        // Pasted: signs, blanks, a hexadecimal prefix, letters, other bytes.
        "-0,5",
        "+1,5",
        " 1,5",
        "1,5 ",
        "1, 5",
        "0,(-3)",
        "0,+3",
        "0x1F",
        "1e3",
        "1,\xC2\xBD",
        // Far longer than the field: more digits than 64 bits hold.
        "0,0000000000000000001",
        "0,(0000000000000000001)",
    };
    for (const char* text : texts)
        EXPECT_EQ(zamianaAction(text), (Outcome<ZamianaLines>{Notice{kZamianaNotice}})) << text;
}

TEST(Zamiana, PartsOfTheText) {
    EXPECT_EQ(parseDecimal("2.54(345)"), (DecimalParts{2, "54", "345"}));
    EXPECT_EQ(parseDecimal("007,050(0"), (DecimalParts{7, "050", "0"}));
    EXPECT_EQ(parseDecimal("3"), (DecimalParts{3, "", ""}));
    EXPECT_EQ(parseDecimal("3,"), (DecimalParts{3, "", ""}));
    EXPECT_EQ(parseDecimal(")"), std::nullopt);
}

// Every fraction with up to three decimal and three period digits (a spread of
// their values, with leading zeros) against the value it stands for:
// 0,d(q) = (d·(10^p − 1) + q) / (10^m·(10^p − 1)), compared by cross-multiplying;
// and in lowest terms, 0 as 0/1.
TEST(Zamiana, FractionsAreExactAndReduced) {
    const std::int64_t tens[] = {1, 10, 100, 1000};
    const auto padded = [](std::int64_t value, int width) {
        const std::string digits = std::to_string(value);
        return width == 0 ? std::string()
                          : std::string(static_cast<std::size_t>(width) - digits.size(), '0') + digits;
    };
    for (int m = 0; m <= 3; ++m)
        for (int p = 0; p <= 3; ++p)
            for (std::int64_t d = 0; d < tens[m]; d += 7)
                for (std::int64_t q = 0; q < tens[p]; q += 13) {
                    const std::string decimals = padded(d, m);
                    const std::string period = padded(q, p);
                    const std::int64_t num = p == 0 ? d : d * (tens[p] - 1) + q;
                    const std::int64_t den = p == 0 ? tens[m] : tens[m] * (tens[p] - 1);
                    const Fraction f = fractionalPart(decimals, period);
                    ASSERT_EQ(f.numerator * den, num * f.denominator) << decimals << "(" << period << ")";
                    ASSERT_EQ(std::gcd(f.numerator, f.denominator), 1) << decimals << "(" << period << ")";
                }
}

TEST(Zamiana, KeyFilterKeepsDigitsSeparatorsAndParentheses) {
    for (int code = 0; code < 256; ++code) {
        const bool kept = code == 7 || code == 8 || code == '(' || code == ')' || code == ',' ||
                          code == '.' || (code >= '0' && code <= '9');
        EXPECT_EQ(zamianaKeyFilter(code), kept ? code : 0) << code;
    }
}
