/*
 * Checks the NWD/NWW action: the two window lines for worked pairs, the notice for empty or zero
 * fields, and the conversion failure naming the field that is not plain digits.
 */
#include "kalkulin1/natural/nwd.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

using namespace kalkulin;
using namespace kalkulin::natural;

TEST(NwdAction, WorkedExamples) {
    struct Row {
        const char *first, *second, *nwd, *nww;
    };
    // Typed text is echoed unchanged, as with "007". 99999 and 99998 are coprime, so their NWW is
    // the product 9999700002, which is beyond 32 bits.
    const Row rows[] = {
        {"12", "18", "NWD(12,18)=6", "NWW(12,18)=36"},
        {"18", "12", "NWD(18,12)=6", "NWW(18,12)=36"},
        {"7", "7", "NWD(7,7)=7", "NWW(7,7)=7"},
        {"1", "5", "NWD(1,5)=1", "NWW(1,5)=5"},
        {"99999", "99998", "NWD(99999,99998)=1", "NWW(99999,99998)=9999700002"},
        {"007", "5", "NWD(007,5)=1", "NWW(007,5)=35"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(nwdAction(row.first, row.second), (Outcome<NwdLines>{NwdLines{row.nwd, row.nww}}))
            << row.first << " " << row.second;
    }
}

TEST(NwdAction, NoticeForEmptyOrNotPositive) {
    // A zero or empty field gives the notice even when the other field is not a number.
    const std::pair<const char*, const char*> rows[] = {
        {"", "5"}, {"5", ""}, {"", ""}, {"0", "5"}, {"5", "00"}, {"0", "abc"}, {"", "abc"},
    };
    for (const auto& [first, second] : rows)
        EXPECT_EQ(nwdAction(first, second), (Outcome<NwdLines>{Notice{"Wpisz liczby większe od 0"}}))
            << first << " " << second;
}

TEST(NwdAction, NotAWholeNumberIsTheConversionFailure) {
    struct Row {
        const char *first, *second, *reported;
    };
    // An unreadable first field fails even when the second is 0. The message names whichever field
    // could not be read, including a field with a sign.
    const Row rows[] = {
        {"12a", "5", "12a"},
        {"5", "12a", "12a"},
        {" 12", "5", " 12"},
        {"0x1F", "5", "0x1F"},
        {"12a", "0", "12a"},
        // a pasted sign: the field reads digits only, as every natural-number field does
        {"+12", "18", "+12"},
        {"12", "+18", "+18"},
        {"-3", "5", "-3"},
        {"+4", "6", "+4"},
    };
    for (const Row& row : rows) {
        try {
            nwdAction(row.first, row.second);
            // Reached only when no Failure is thrown.
            ADD_FAILURE() << "no failure for " << row.first << " " << row.second;
        } catch (const Failure& f) {
            EXPECT_EQ(f.message(), std::string("'") + row.reported + "' is not a valid integer value");
        }
    }
}
