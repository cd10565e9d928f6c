// Taking a factor out from under a root: the result labels for every worked
// example, the notices, and the extraction against the loop over the bases.
#include "kalkulin2/roots/root_extraction.h"
#include "reference/roots.h"

#include "common/logic/prime_factors.h"

#include <gtest/gtest.h>

#include <random>

using namespace kalkulin;
using namespace kalkulin::roots;

namespace {

// What the result panel shows. `pierw` -1: the root sign is hidden and it and its
// labels stay where they stood; otherwise the left edges of ImPierw, LbWyk, Lbpod.
struct Shown {
    const char* n;
    const char* k;
    const char* przed;
    const char* wyk;
    const char* pod;
    int pierw;
    int wyk_left;
    int pod_left;
};

} // namespace

TEST(RootExtraction, WorkedExamplesAndEdgeCases) {
    const Shown rows[] = {
        {"8", "2", "2", "2", "2", 66, 64, 76},
        {"12", "2", "2", "2", "3", 66, 64, 76},
        {"72", "2", "6", "2", "2", 66, 64, 76},
        {"16", "2", "4", "", "", -1, 0, 0}, // a perfect square: no root sign
        {"1", "2", "1", "", "", -1, 0, 0},
        {"7", "2", "", "2", "7", 56, 54, 66}, // no factor: the sign right after the empty factor
        {"0", "2", "", "2", "0", 56, 54, 66},
        {"54", "3", "3", "3", "2", 66, 64, 76},
        {"100000000", "3", "100", "3", "100", 86, 84, 96},
        {"999999999", "2", "9", "2", "12345679", 66, 64, 76},
        {"12", "1", "12", "", "", -1, 0, 0},               // degree 1: the number itself
        {"999999937", "1", "999999937", "", "", -1, 0, 0}, // a nine-digit prime
        {"999999937", "2", "", "2", "999999937", 56, 54, 66},
        {"1", "1", "1", "", "", -1, 0, 0},
        {"0", "1", "", "1", "0", 56, 54, 66},
        {"1024", "9", "2", "9", "2", 66, 64, 76},
        {"512", "9", "2", "", "", -1, 0, 0},
        {"999999999", "9", "", "9", "999999999", 56, 54, 66},
        {"536870912", "2", "16384", "2", "2", 106, 104, 116}, // 2^29
        {"007", "2", "", "2", "7", 56, 54, 66},               // leading zeros read as typed
    };
    for (const auto& row : rows) {
        const auto outcome = pierwiastekAction(row.n, row.k);
        ASSERT_TRUE(std::holds_alternative<RootLines>(outcome)) << row.n << " " << row.k;
        const RootLines& lines = std::get<RootLines>(outcome);
        EXPECT_EQ(lines.przed, row.przed) << row.n << " " << row.k;
        EXPECT_EQ(lines.wyk, row.wyk) << row.n << " " << row.k;
        EXPECT_EQ(lines.pod, row.pod) << row.n << " " << row.k;
        EXPECT_EQ(lines.przedLeft, 54) << row.n << " " << row.k;
        if (row.pierw < 0) {
            EXPECT_FALSE(lines.sign) << row.n << " " << row.k;
        } else {
            EXPECT_EQ(lines.sign, (RootSignLeft{row.pierw, row.wyk_left, row.pod_left}))
                << row.n << " " << row.k;
        }
    }
}

TEST(RootExtraction, BadInputGetsTheNotice) {
    const std::pair<const char*, const char*> rows[] = {
        {"", "2"},          {"12", ""},   // empty fields
        {"12", "0"},        {"0", "0"},   // degree 0: no factor ever comes out
        {"999999999", "0"}, {"1", "0"},   //
        {"-4", "2"},        {"+5", "2"},  // pasted signs
        {" 5", "2"},        {"5 ", "2"},  // pasted blanks
        {"0x1F", "2"},      {"12", "-2"}, // a hexadecimal prefix; a negative degree
        {"12", "+2"},       {"2147483648", "2"}, {"1,5", "2"}, {"12", "a"},
    };
    for (const auto& [n, k] : rows)
        EXPECT_EQ(pierwiastekAction(n, k), (Outcome<RootLines>{Notice{"Podaj poprawnie dane!"}}))
            << n << " " << k;
}

// The extraction must give what the loop over the bases gives: every radicand up to
// a few thousand with every degree the field takes, and random nine-digit radicands.
TEST(RootExtraction, AgreesWithTheLoopOverTheBases) {
    for (std::int32_t n = 0; n <= 5000; ++n)
        for (std::int32_t k = 1; k <= 9; ++k) {
            const auto [r, s] = reference::extractRoot(n, k);
            ASSERT_EQ(extractRoot(n, k), (RootParts{r, s})) << n << " " << k;
        }

    std::mt19937 random(20261217);
    std::uniform_int_distribution<std::int32_t> nineDigits(100000000, 999999999);
    for (int i = 0; i < 200; ++i) {
        const std::int32_t n = nineDigits(random);
        // With degree 1 the loop runs up to the largest prime factor: only where that is cheap.
        const bool cheapForDegree1 = primeFactors(n).back() < 2000000;
        for (std::int32_t k = cheapForDegree1 ? 1 : 2; k <= 9; ++k) {
            const auto [r, s] = reference::extractRoot(n, k);
            ASSERT_EQ(extractRoot(n, k), (RootParts{r, s})) << n << " " << k;
        }
    }
    // Radicands rich in powers, where the loop divides many times.
    for (std::int32_t n : {536870912, 387420489, 999999000, 735134400, 997002999, 244140625})
        for (std::int32_t k = 1; k <= 9; ++k) {
            const auto [r, s] = reference::extractRoot(n, k);
            EXPECT_EQ(extractRoot(n, k), (RootParts{r, s})) << n << " " << k;
        }
}
