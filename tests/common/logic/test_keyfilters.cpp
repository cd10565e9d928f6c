/*
 * Each key filter passes digits and its own extra codes through unchanged and turns every other
 * code into 0, checked over codes 0 to 255 and one wide code.
 */
#include "common/logic/keyfilters.h"

#include <gtest/gtest.h>

using namespace kalkulin;

TEST(KeyFilters, EachKeepsItsCodesAndDropsTheRest) {
    struct Row {
        KeyFilter filter;
        std::vector<int> kept;
    };
    const Row rows[] = {
        {digitKeyFilter1, {8, 9}},
        {digitKeyFilter2, {7, 8}},
        {signedDigitKeyFilter, {7, 8, '-'}},
    };
    for (const Row& row : rows) {
        for (int code = 0; code < 256; ++code) {
            const bool digit = code >= '0' && code <= '9';
            // The expected verdict is a digit or one of the row's extra codes.
            const bool kept = digit || std::find(row.kept.begin(), row.kept.end(), code) != row.kept.end();
            EXPECT_EQ(row.filter(code), kept ? code : 0) << code;
        }
        EXPECT_EQ(row.filter(0x105), 0); // "ą" and any other wide character
    }
}
