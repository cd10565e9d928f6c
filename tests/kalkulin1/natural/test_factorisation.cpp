/*
 * Checks factorisation's text and gauge series for worked inputs, which texts get the below-2
 * notice, and that anything not plain digits within the int range throws the conversion failure.
 */
#include "kalkulin1/natural/factorisation.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

using namespace kalkulin;
using namespace kalkulin::natural;

namespace {

// The gauge series 1, 2, ..., notches, then 100.
std::vector<int> notchesThen100(int notches) {
    // Example: notches 3 gives 1, 2, 3, 100, and notches 0 gives just 100.
    std::vector<int> series;
    for (int k = 1; k <= notches; ++k) series.push_back(k);
    series.push_back(100);
    return series;
}

} // namespace

TEST(Factorise, WorkedExamples) {
    struct Row {
        const char* typed;
        const char* text;
        int notches;
    };
    // Primes get the fixed prime text instead of a product, and leading zeros stay in the echoed
    // number, as in "0012=2*2*3".
    const Row rows[] = {
        {"2", "To jest liczba pierwsza!", 0}, // half is 1: no try at all
        {"3", "To jest liczba pierwsza!", 1},
        {"4", "4=2*2", 2},
        {"6", "6=2*3", 3},
        {"12", "12=2*2*3", 4},
        {"100", "100=2*2*5*5", 7},
        {"1024", "1024=2*2*2*2*2*2*2*2*2*2", 0}, // step 6 is never reached
        {"0012", "0012=2*2*3", 4},
        {"99999989", "To jest liczba pierwsza!", 99},
        {"99999999", "99999999=3*3*11*73*101*137", 0},
        {"999999999", "999999999=3*3*3*3*37*333667", 0},
        {"999999937", "To jest liczba pierwsza!", 99},
        {"2147483647", "To jest liczba pierwsza!", 99},
    };
    for (const Row& row : rows)
        EXPECT_EQ(factorise(row.typed), (Factorisation{row.text, notchesThen100(row.notches)})) << row.typed;
}

TEST(Factorise, NoticeForEmptyOrBelow2Only) {
    // Values below 2, even with a sign, get the notice. Texts that are not numbers get no notice
    // here and are left to factorise's conversion failure.
    for (const char* text : {"", "0", "1", "00", "01", "-5", "+1"})
        EXPECT_EQ(factorNotice(text), std::optional<std::string>("Wpisz liczbę naturalną większą od 1"))
            << text;
    for (const char* text : {"2", "02", "999999999", "12a", " 12", "0x1F", "-"})
        EXPECT_EQ(factorNotice(text), std::nullopt) << text;
}

TEST(Factorise, NotAWholeNumberIsTheConversionFailure) {
    for (const char* text : {"12a", " 12", "0x1F", "-", "9999999999", "+12"}) {
        try {
            factorise(text);
            // Reached only when factorise returns instead of throwing.
            ADD_FAILURE() << "no failure for " << text;
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}
