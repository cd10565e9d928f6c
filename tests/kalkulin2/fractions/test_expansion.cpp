// The decimal expansion with its period: the worked examples, the period
// length against the smallest power of ten that leaves 1, and the whole text
// against the 1000-digit procedure (1000 digits and a search for the period's
// first 21 digits) for every denominator and a spread of numerators — equal
// wherever that procedure finds the period, and, where its 1000 digits are too
// few, equal to the same procedure run over enough digits.
#include "kalkulin2/fractions/expansion.h"
#include "reference/fractions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace kalkulin::fractions;
namespace ref = kalkulin::fractions::reference;

namespace {

const std::string kCount = "  Ilość cyfr - ";

struct Shape {
    std::int32_t before = 0; // digits before the period
    std::int32_t period = 0;
};

// The digits before the period and the period's length, by the schoolbook road:
// the remainders of the long division until one comes again.
Shape shapeOf(std::int32_t a, std::int32_t b) {
    std::vector<std::int32_t> seenAt(static_cast<std::size_t>(b), -1);
    std::int32_t x = a % b;
    for (std::int32_t step = 0;; ++step) {
        if (x == 0) return {step, 0};
        if (seenAt[x] >= 0) return {seenAt[x], step - seenAt[x]};
        seenAt[x] = step;
        x = x * 10 % b;
    }
}

// The period between the parentheses.
std::string periodOf(const std::string& text) {
    const auto open = text.find('('), close = text.find(')');
    if (open == std::string::npos || close == std::string::npos) return {};
    return text.substr(open + 1, close - open - 1);
}

// `digits` times m, digits written in decimal (m small).
std::string times(const std::string& digits, std::int32_t m) {
    std::string product(digits.size(), '0');
    std::int64_t carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::int64_t v = (digits[i] - '0') * std::int64_t{m} + carry;
        product[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    return carry ? std::to_string(carry) + product : product;
}

std::string withoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The 1000-digit procedure, over enough digits for any period of a denominator up to b.
std::optional<std::string> partOverEnoughDigits(std::int32_t a, std::int32_t b) {
    return ref::expansionText(a, b, 2 * b + 64);
}

// Equal to the 1000-digit procedure where its 1000 digits find the period; otherwise equal to the
// Part over enough digits, with a period its 1000 digits could not have held.
void expectAsThePart(std::int32_t a, std::int32_t b) {
    const std::string text = expansionText(a, b);
    if (const auto part = ref::expansionText(a, b)) {
        EXPECT_EQ(text, *part) << a << "/" << b;
        return;
    }
    EXPECT_EQ(text, partOverEnoughDigits(a, b)) << a << "/" << b;
    const Shape shape = shapeOf(a, b);
    EXPECT_GT(shape.period, 979 - shape.before) << a << "/" << b;
}

} // namespace

TEST(ExpansionText, WorkedExamples) {
    const std::string p9998 =
        "0010002000400080016003200640128025605121024204840968193638727745549109821964392878575715"
        "1430286057211442288457691538307661532306461292258451690338067613522704540908181636327265"
        "4530906181236247249449889977995599119823964792958591718343668733746749349869973994798959"
        "791958391678335667133426685337067413482696539307861572314462892578515703140628125625125025005";
    struct Row {
        std::int32_t a, b;
        std::string text;
    };
    const Row rows[] = {
        {1, 1, "1"},
        {6, 3, "2"},
        {0, 5, "0"},
        {0, 1, "0"},
        {9999, 1, "9999"},
        {1, 2, "0,5"},
        {1, 8192, "0,0001220703125"},
        {1, 3, "0,(3)"},
        {1, 6, "0,1(6)"},
        {7, 12, "0,58(3)"},
        {22, 7, "3,(142857)"},
        {10, 4, "2,5"},
        {1, 17, "0,(0588235294117647)"},
        {1, 19, "0,(052631578947368421)"},
        {1, 23, "0,(0434782608695652173913)" + kCount + "22"},
        {1, 83, "0,(01204819277108433734939759036144578313253)" + kCount + "41"},
        {9999, 9998, "1,0(" + p9998 + ")" + kCount + "357"},
        {1, 9999, "0,(0001)"},
        {1, 7, "0,(142857)"},
        {2, 14, "0,(142857)"}, // reduced first
        {1, 9990, "0,0(001)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(expansionText(row.a, row.b), row.text) << row.a << "/" << row.b;
        EXPECT_EQ(ref::expansionText(row.a, row.b), row.text) << "the 1000-digit procedure: " << row.a << "/" << row.b;
    }
}

TEST(ExpansionText, PeriodsThePartLosesComeWhole) {
    // 1/983: 982 digits, beyond a 1000-digit search; 1/9967: the longest, 9966.
    struct Row {
        std::int32_t a, b, length;
    };
    for (const Row& row : {Row{1, 983, 982}, Row{1, 9967, 9966}, Row{5000, 9967, 9966}, Row{1, 1019, 1018}}) {
        EXPECT_FALSE(ref::expansionText(row.a, row.b)) << row.b;
        const std::string text = expansionText(row.a, row.b);
        EXPECT_EQ(text.substr(0, 3), "0,(") << row.b;
        const std::string count = kCount + std::to_string(row.length);
        ASSERT_GE(text.size(), count.size());
        EXPECT_EQ(text.substr(text.size() - count.size()), count) << row.b;
        EXPECT_EQ(text.size(), 3 + row.length + 1 + count.size()) << row.b;
        // A period p of L digits stands for a/b = p / (10^L − 1), so p · b = a · (L nines).
        const std::string period = periodOf(text);
        ASSERT_EQ(period.size(), static_cast<std::size_t>(row.length));
        EXPECT_EQ(withoutLeadingZeros(times(period, row.b)),
                  withoutLeadingZeros(times(std::string(period.size(), '9'), row.a)))
            << row.b;
    }
    EXPECT_EQ(expansionText(1, 983).substr(0, 16), "0,(0010172939979");
}

TEST(PeriodLength, TheSmallestPowerOfTenThatLeavesOne) {
    for (std::int32_t d = 1; d <= 9999; ++d) {
        if (d % 2 == 0 || d % 5 == 0) {
            EXPECT_EQ(periodLength(d), 0) << d;
            continue;
        }
        std::int32_t order = 0;
        if (d > 1)
            for (std::int32_t power = 10 % d, s = 1;; power = power * 10 % d, ++s)
                if (power == 1) {
                    order = s;
                    break;
                }
        ASSERT_EQ(periodLength(d), order) << d;
    }
    EXPECT_EQ(periodLength(0), 0);
    EXPECT_EQ(periodLength(-7), 0);
}

TEST(ExpansionText, AsThePartForEveryDenominatorUnderOne) {
    int lostByThePart = 0;
    for (std::int32_t b = 1; b <= 9999; ++b) {
        expectAsThePart(1, b);
        lostByThePart += !ref::expansionText(1, b);
    }
    EXPECT_EQ(lostByThePart, 2160); // 983 the first of them
}

TEST(ExpansionText, AsThePartForOtherNumerators) {
    std::mt19937 draw(61); // fixed: the same pairs every run
    for (int i = 0; i < 400; ++i) {
        const auto a = static_cast<std::int32_t>(draw() % 10000);
        const auto b = static_cast<std::int32_t>(1 + draw() % 9999);
        expectAsThePart(a, b);
    }
    for (std::int32_t b : {9998, 9997, 9991, 9967, 7919, 983, 8192, 625, 3, 1}) {
        expectAsThePart(9999, b);
        expectAsThePart(b - 1, b);
        expectAsThePart(b, b);
    }
}

TEST(ExpansionText, ThePeriodStandsWhereTheLongDivisionRepeats) {
    for (std::int32_t b = 1; b <= 9999; b += 7) {
        const std::int32_t a = (b * 37 + 11) % 10000;
        const std::string text = expansionText(a, b);
        const Shape shape = shapeOf(a % b, b);
        const std::string period = periodOf(text);
        EXPECT_EQ(period.size(), static_cast<std::size_t>(shape.period)) << a << "/" << b;
        const bool counted = text.find(kCount) != std::string::npos;
        EXPECT_EQ(counted, shape.period > 20) << a << "/" << b;
    }
}
