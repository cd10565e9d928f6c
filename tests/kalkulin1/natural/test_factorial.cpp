/*
 * Checks the factorial action's window line and the factorial value behind it. It covers worked
 * inputs with their exact or rounded E-notation lines, exactness against a digit-by-digit product
 * up to 25!, the overflow bound, the notice for an empty text, and the conversion failure for
 * anything that is not plain digits within the int range.
 */
#include "kalkulin1/natural/factorial.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::natural;

namespace {

// Returns the Failure's message, or "no failure" when the action returns normally, so a single
// EXPECT_EQ covers both outcomes.
std::string failureOf(const std::string& text) {
    try {
        factorialAction(text);
    } catch (const Failure& f) {
        return f.message();
    }
    return "no failure";
}

} // namespace

TEST(FactorialAction, WorkedExamples) {
    // The typed text is echoed as written ("00", "007"). From 18! on the value has more than 15
    // digits (6402373705728000 has 16), so it is shown rounded, with a decimal comma, trailing
    // zeros dropped and E before the exponent.
    const std::pair<const char*, const char*> rows[] = {
        {"2", "2!=2"},
        {"3", "3!=6"},
        {"10", "10!=3628800"},
        {"0", "0!=1"},
        {"1", "1!=1"},
        {"00", "00!=1"},
        {"17", "17!=355687428096000"},
        {"18", "18!=6,402373705728E15"},
        {"20", "20!=2,43290200817664E18"},
        {"25", "25!=1,5511210043331E25"},
        {"100", "100!=9,33262154439442E157"},
        {"170", "170!=7,257415615308E306"},
        {"171", "171!=1,24101807021767E309"},
        {"999", "999!=4,02387260077094E2564"},
        {"007", "007!=5040"},
    };
    for (const auto& [text, line] : rows)
        EXPECT_EQ(factorialAction(text), Outcome<std::string>{line}) << text;
}

TEST(Factorial, ExactUpTo25) {
    // n! in decimal digits, least significant first, by schoolbook multiplication.
    std::vector<int> exact{1};
    // For n = 0 the product step is skipped, so 0! compares as 1.
    for (std::int32_t n = 0; n <= 26; ++n) {
        if (n > 0) {
            int carry = 0;
            // Worked step: exact {0,2,7} (that is 720) times 7 gives digit 0 with carry 0, then 14
            // gives digit 4 with carry 1, then 7*7+1 = 50 gives digit 0 with carry 5. The final
            // carry appends 5, giving {0,4,0,5}, which is 5040.
            for (int& digit : exact) {
                const int product = digit * n + carry;
                digit = product % 10;
                carry = product / 10;
            }
            for (; carry > 0; carry /= 10) exact.push_back(carry % 10);
        }
        std::string decimal;
        for (auto it = exact.rbegin(); it != exact.rend(); ++it) decimal += static_cast<char>('0' + *it);
        char computed[64];
        // %.0Lf prints the long double result with no fraction, so every integer digit takes part
        // in the comparison.
        std::snprintf(computed, sizeof computed, "%.0Lf", factorial(n));
        if (n <= 25)
            EXPECT_EQ(computed, decimal) << n;
        else
            EXPECT_NE(computed, decimal) << "26! needs more than 64 significant bits";
    }
}

TEST(Factorial, BeyondTheExtendedRangeIsTheOverflowFailure) {
    EXPECT_EQ(failureOf("1754"), "no failure");
    EXPECT_EQ(failureOf("1755"), "Floating point overflow");
    EXPECT_EQ(failureOf("2147483647"), "Floating point overflow"); // ends at 1755, not after 2^31 products
}

TEST(FactorialAction, NoticeForAnEmptyText) {
    EXPECT_EQ(factorialAction(""), Outcome<std::string>{Notice{"Wpisz poprawnie liczbę naturalną!"}});
}

TEST(FactorialAction, WhatIsNotANaturalNumberIsTheConversionFailure) {
    for (const char* text : {"12a", "-5", "+5", " 5", "5 ", "0x1F", "1,5", "2147483648", "-"})
        EXPECT_EQ(failureOf(text), std::string("'") + text + "' is not a valid integer value") << text;
}
