/*
 * Tests the four-operation fraction action. sumaAction reads four field texts and gives either one
 * notice or the result lines: a scale text (whole part with sign, "-" alone, or "Brak wartości"),
 * a numerator, a denominator and an optional layout. operate and resultTexts, which it works
 * through, are also called directly. Worked rows check texts and layout, notice rows check that
 * inputs are refused one notice at a time, and two sweeps compare results with plain cross
 * products: in 64 bits over typed-size values and in 128 bits over extreme 32-bit ones.
 */
#include "kalkulin2/fractions/suma_uzw.h"

#include "common/logic/numtext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <numeric>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::fractions;

namespace {

// Short aliases keep the table rows below on one line each.
constexpr Operation kAdd = Operation::Add;
constexpr Operation kSub = Operation::Subtract;
constexpr Operation kMul = Operation::Multiply;
constexpr Operation kDiv = Operation::Divide;

// The trailing return covers an Operation value outside the four enumerators, which a switch over
// an enum can still receive; the text only labels failure messages.
const char* sign(Operation op) {
    switch (op) {
    case Operation::Add: return " + ";
    case Operation::Subtract: return " - ";
    case Operation::Multiply: return " * ";
    case Operation::Divide: return " : ";
    }
    return " ? ";
}

} // namespace

// A negative proper fraction puts "-" alone in scale, a whole result leaves numerator and
// denominator empty. For example, 7/4 + 0/5 gives scale "1" and 3 over 4, and -7/2 - 0/3 gives
// "-3" and 1 over 2. Dividing by 0/4 gives "Brak wartości" with no notice.
TEST(SumaAction, WorkedExamples) {
    struct Row {
        Operation op;
        const char *l1, *m1, *l2, *m2;
        const char *scale, *numerator, *denominator;
    };
    const Row rows[] = {
        {kAdd, "2", "2", "2", "2", "2", "", ""}, // the fields as first shown
        {kAdd, "1", "2", "1", "3", "", "5", "6"},
        {kSub, "1", "2", "1", "3", "", "1", "6"},
        {kSub, "1", "3", "1", "2", "-", "1", "6"},
        {kAdd, "-1", "2", "1", "3", "-", "1", "6"},
        {kAdd, "1", "6", "1", "10", "", "4", "15"}, // over 30, then reduced
        {kMul, "2", "3", "3", "4", "", "1", "2"},
        {kDiv, "1", "2", "1", "4", "2", "", ""},
        {kAdd, "7", "4", "0", "5", "1", "3", "4"},
        {kSub, "-7", "2", "0", "3", "-3", "1", "2"},
        {kSub, "1", "2", "1", "2", "0", "", ""},
        {kDiv, "-1", "2", "-1", "3", "1", "1", "2"},
        {kDiv, "1", "2", "0", "4", "Brak wartości", "", ""},
        {kAdd, "999", "1", "999", "1", "1998", "", ""},
        // more of the sign rule and the whole part
        {kMul, "-1", "2", "-1", "3", "", "1", "6"},
        {kMul, "0", "7", "-5", "3", "0", "", ""},
        {kAdd, "-7", "2", "0", "3", "-3", "1", "2"},
        {kSub, "-99", "1", "999", "1", "-1098", "", ""},
        {kMul, "999", "1", "999", "1", "998001", "", ""},
        {kMul, "-99", "998", "1", "999", "-", "11", "110778"},
        {kDiv, "999", "1", "1", "999", "998001", "", ""},
        {kDiv, "1", "999", "999", "1", "", "1", "998001"},
        {kAdd, "5", "3", "5", "3", "3", "1", "3"},
        {kDiv, "007", "2", "+1", "3", "10", "1", "2"}, // leading zeros and a pasted "+"
    };
    for (const Row& row : rows) {
        // Each operand is passed as its two field texts, numerator then denominator.
        const SumaAnswer got = sumaAction(row.op, row.l1, row.m1, row.l2, row.m2);
        const std::string where = std::string(row.l1) + "/" + row.m1 + sign(row.op) + row.l2 + "/" + row.m2;
        EXPECT_EQ(got.notice, std::nullopt) << where;
        EXPECT_EQ(got.lines.scale, row.scale) << where;
        EXPECT_EQ(got.lines.numerator, row.numerator) << where;
        EXPECT_EQ(got.lines.denominator, row.denominator) << where;
        // "Brak wartości" keeps the labels where they stand: no layout
        EXPECT_EQ(got.lines.layout.has_value(), std::string(row.scale) != kNoValue) << where;
    }
}

// In every row the scale starts at 78 and the fraction moves 8 px per scale character: "1" and "-"
// give 86, "-3" gives 94 and "1998" gives 110. Width is 8 px per digit of the longer fraction
// line, so "15" gives 16 and "110778" gives 48. With no fraction, the width is 0.
TEST(SumaAction, LayoutOfTheExamples) {
    struct Row {
        Operation op;
        const char *l1, *m1, *l2, *m2;
        SumaLayout layout; // scale, numerator left and width, denominator left and width, bar left and width
    };
    const Row rows[] = {
        {kAdd, "1", "2", "1", "3", {78, 78, 8, 78, 8, 78, 8}},          // 5 over 6
        {kSub, "1", "3", "1", "2", {78, 86, 8, 86, 8, 86, 8}},          // "-" 1 over 6
        {kAdd, "1", "6", "1", "10", {78, 78, 16, 78, 16, 78, 16}},      // 4 over 15
        {kAdd, "7", "4", "0", "5", {78, 86, 8, 86, 8, 86, 8}},          // "1" 3 over 4
        {kSub, "-7", "2", "0", "3", {78, 94, 8, 94, 8, 94, 8}},         // "-3" 1 over 2
        {kSub, "1", "2", "1", "2", {78, 86, 0, 86, 0, 86, 0}},          // "0": no bar
        {kDiv, "1", "2", "1", "4", {78, 86, 0, 86, 0, 86, 0}},          // "2"
        {kAdd, "999", "1", "999", "1", {78, 110, 0, 110, 0, 110, 0}},   // "1998"
        {kMul, "-99", "998", "1", "999", {78, 86, 48, 86, 48, 86, 48}}, // "-" 11 over 110778
    };
    for (const Row& row : rows) {
        const SumaAnswer got = sumaAction(row.op, row.l1, row.m1, row.l2, row.m2);
        // ASSERT ends the test at the first row without a layout, so the dereference below never
        // meets an empty optional.
        ASSERT_TRUE(got.lines.layout.has_value())
            << row.l1 << "/" << row.m1 << sign(row.op) << row.l2 << "/" << row.m2;
        EXPECT_EQ(*got.lines.layout, row.layout)
            << row.l1 << "/" << row.m1 << sign(row.op) << row.l2 << "/" << row.m2;
    }
}

// Any text that does not read as a whole number in the 32-bit range gives kSumaBadData, even when
// a zero denominator stands before it ("1","0","x","0"). So zero denominators are judged only
// after all four texts read, and give one notice even when both are zero.
TEST(SumaAction, NoticesOneAtATime) {
    struct Row {
        const char *l1, *m1, *l2, *m2, *notice;
    };
    const Row rows[] = {
        {"", "2", "1", "3", kSumaBadData}, // a field emptied by closing the window
        {"1", "2", "", "3", kSumaBadData},
        {"1", "", "1", "3", kSumaBadData},
        {"1", "2", "1", "", kSumaBadData},
        {"-", "2", "1", "3", kSumaBadData}, // a lone minus
        {"", "", "", "", kSumaBadData},
        {"1", "0", "1", "3", kSumaZeroDenominator},
        {"1", "2", "1", "0", kSumaZeroDenominator},
        {"1", "000", "1", "0", kSumaZeroDenominator}, // both zero: still one notice
        {"0", "0", "0", "0", kSumaZeroDenominator},
        {"1", "-0", "1", "3", kSumaZeroDenominator}, // pasted signs are read as numbers
        {"1", "+0", "1", "3", kSumaZeroDenominator},
        // a failed conversion leaves the denominators after it unjudged: the zero
        // denominators here give no second notice
        {"", "0", "1", "0", kSumaBadData},
        {"1", "0", "x", "0", kSumaBadData},
        {"1", "", "1", "0", kSumaBadData},
        {"1", "0", "1", "", kSumaBadData},
        // pasted texts that are not whole numbers
        {" 1", "2", "1", "3", kSumaBadData},
        {"1", "2", "0x1", "3", kSumaBadData},
        {"1", "2,", "1", "3", kSumaBadData},
        {"1", "2", "1", "3 ", kSumaBadData},
        {"2147483648", "2", "1", "3", kSumaBadData},
        {"1", "2", "1", "-2147483649", kSumaBadData},
        {"1", "2", "1\xC5\x82", "3", kSumaBadData},
    };
    // Every row runs under all four operations, because the notices do not depend on the
    // operation.
    for (const Operation op : {kAdd, kSub, kMul, kDiv}) {
        for (const Row& row : rows) {
            const SumaAnswer got = sumaAction(op, row.l1, row.m1, row.l2, row.m2);
            const std::string where = std::string(row.l1) + "/" + row.m1 + sign(op) + row.l2 + "/" + row.m2;
            EXPECT_EQ(got.notice, std::optional<std::string>(row.notice)) << where;
            // only the division writes "Brak wartości" after a notice; no layout runs
            const SumaLines expected{op == kDiv ? kNoValue : "", "", "", std::nullopt};
            // After a notice the lines are cleared. Division alone leaves kNoValue in scale, and
            // no row gets a layout.
            EXPECT_EQ(got.lines, expected) << where;
        }
    }
}

// Every typed input: the mixed number is in lowest terms and equals the fraction
// the operation gives, computed here the plain way (products, no common denominator).
TEST(SumaAction, MixedNumberEqualsTheExactValue) {
    // Numerators step by 7 from -99 to 999 (157 values, plus 7 listed edges). Denominators step by
    // 37 from 1 (27 values, plus 8 listed).
    std::vector<int> numerators;
    for (int l = -99; l <= 999; l += 7) numerators.push_back(l);
    numerators.insert(numerators.end(), {0, 1, -1, 999, -99, 998, 997});
    std::vector<int> denominators;
    for (int m = 1; m <= 999; m += 37) denominators.push_back(m);
    denominators.insert(denominators.end(), {2, 3, 4, 6, 10, 997, 998, 999});

    // The sweep covers 4·6·35·164·6 = 826560 inputs, less the 1260 divisions by a zero numerator,
    // so the final bound shows the loops ran.
    int checked = 0;
    for (const Operation op : {kAdd, kSub, kMul, kDiv})
        for (const int l1 : {-99, -7, 0, 1, 5, 999})
            for (const int m1 : denominators)
                for (const int l2 : numerators)
                    for (const int m2 : {1, 2, 6, 35, 998, 999}) {
                        // Dividing by 0/m2 would make the reference denominator zero; that case is
                        // covered by the "Brak wartości" row above.
                        if (op == kDiv && l2 == 0) continue;
                        // n/q is the unreduced result straight from the products, kept in 64 bits.
                        std::int64_t n = 0, q = 0;
                        switch (op) {
                        case Operation::Add:
                            n = std::int64_t{l1} * m2 + std::int64_t{l2} * m1, q = std::int64_t{m1} * m2;
                            break;
                        case Operation::Subtract:
                            n = std::int64_t{l1} * m2 - std::int64_t{l2} * m1, q = std::int64_t{m1} * m2;
                            break;
                        case Operation::Multiply: n = std::int64_t{l1} * l2, q = std::int64_t{m1} * m2; break;
                        case Operation::Divide: n = std::int64_t{l1} * m2, q = std::int64_t{m1} * l2; break;
                        }
                        const SumaAnswer got = sumaAction(op, std::to_string(l1), std::to_string(m1),
                                                          std::to_string(l2), std::to_string(m2));
                        ASSERT_FALSE(got.notice.has_value());
                        const SumaLines& s = got.lines;
                        // The value is rebuilt from the texts alone: the sign from a leading '-',
                        // the whole part from scale unless it is empty or just "-".
                        const bool negative = !s.scale.empty() && s.scale[0] == '-';
                        const std::int64_t whole =
                            s.scale.empty() || s.scale == "-" ? 0 : std::llabs(std::stoll(s.scale));
                        const std::int64_t r = s.numerator.empty() ? 0 : std::stoll(s.numerator);
                        const std::int64_t d = s.denominator.empty() ? 1 : std::stoll(s.denominator);
                        // A fraction is shown only as a proper one in lowest terms: 0 < r < d with
                        // gcd 1.
                        ASSERT_EQ(s.numerator.empty(), s.denominator.empty());
                        if (!s.numerator.empty()) {
                            ASSERT_GT(r, 0);
                            ASSERT_LT(r, d);
                            ASSERT_EQ(std::gcd(r, d), 1);
                        }
                        // Equality is checked by cross-multiplying rather than dividing, because q
                        // is negative when a negative second numerator divides.
                        const std::int64_t top = (negative ? -1 : 1) * (whole * d + r);
                        // top/d == n/q, with q possibly negative (a negative second numerator divides)
                        ASSERT_EQ(top * q, n * d) << l1 << "/" << m1 << sign(op) << l2 << "/" << m2;
                        // a zero result is "0", never "-0"
                        if (n == 0) {
                            ASSERT_EQ(s.scale, "0");
                        }
                        ++checked;
                    }
    // Guards against the loops silently running far fewer cases.
    EXPECT_GT(checked, 100000);
}

// Pasted whole numbers of any size, also negative denominators: no overflow, and the
// exact value (checked against the plain products in 128 bits).
TEST(SumaAction, ExtremePastedNumbersStayExact) {
    // operate is called on numbers directly, so these 11 values, none of them 0, reach every one
    // of the 4·11⁴ = 58564 combinations.
    const std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    const std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    const std::int32_t values[] = {lo, lo + 1, -65536, -3, -1, 1, 2, 9999, 65536, hi - 1, hi};
    for (const Operation op : {kAdd, kSub, kMul, kDiv})
        for (const std::int32_t l1 : values)
            for (const std::int32_t m1 : values)
                for (const std::int32_t l2 : values)
                    for (const std::int32_t m2 : values) {
                        const RawFraction raw = operate(op, l1, m1, l2, m2);
                        // The reference needs 128 bits: a sum of two products of 32-bit values,
                        // such as lo·lo + lo·lo = 2⁶³, passes the 64-bit range. __extension__
                        // keeps pedantic builds quiet about this GCC/Clang type.
                        __extension__ using Wide = __int128;
                        Wide n = 0, q = 0;
                        switch (op) {
                        case Operation::Add: n = Wide{l1} * m2 + Wide{l2} * m1, q = Wide{m1} * m2; break;
                        case Operation::Subtract: n = Wide{l1} * m2 - Wide{l2} * m1, q = Wide{m1} * m2; break;
                        case Operation::Multiply: n = Wide{l1} * l2, q = Wide{m1} * m2; break;
                        case Operation::Divide: n = Wide{l1} * m2, q = Wide{m1} * l2; break;
                        }
                        // No value is 0, so every reference denominator is nonzero and so must
                        // raw.q be.
                        ASSERT_NE(raw.q, 0);
                        ASSERT_TRUE(Wide{raw.n} * q == n * Wide{raw.q})
                            << l1 << "/" << m1 << sign(op) << l2 << "/" << m2;
                        // resultTexts must write a scale or a numerator for every raw fraction,
                        // however large.
                        const SumaLines lines = resultTexts(raw);
                        ASSERT_FALSE(lines.scale.empty() && lines.numerator.empty());
                    }
    // one by text, through the whole action
    const SumaAnswer big = sumaAction(kAdd, "2147483647", "-2147483648", "-2147483648", "2147483647");
    EXPECT_EQ(big.notice, std::nullopt);
    EXPECT_EQ(big.lines.scale, "-2");
    EXPECT_EQ(big.lines.numerator, "1");
    EXPECT_EQ(big.lines.denominator, "4611686016279904256");
}
