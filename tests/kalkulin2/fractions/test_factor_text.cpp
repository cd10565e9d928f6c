// The prime factor texts echoed beside a fraction.
#include "kalkulin2/fractions/factor_text.h"

#include <gtest/gtest.h>

using kalkulin::fractions::primeFactorText;

TEST(PrimeFactorText, CompositesAsFactorsOthersAsTyped) {
    const std::pair<const char*, const char*> rows[] = {
        {"12", "2*2*3"},   {"9999", "3*3*11*101"},
        {"4", "2*2"},      {"1024", "2*2*2*2*2*2*2*2*2*2"},
        {"0", "0"},        {"1", "1"},
        {"07", "07"},      {"9973", "9973"},
        {"0012", "2*2*3"}, {"", ""},
        {"-12", "-12"},    {"1 2", "1 2"},
    };
    for (const auto& [numeral, text] : rows) EXPECT_EQ(primeFactorText(numeral), text) << numeral;
}
