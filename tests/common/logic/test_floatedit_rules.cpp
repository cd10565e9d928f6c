/*
 * Exercises the number field's key filter and range hint. floatEditAdmits takes the rules, the
 * text, the cursor position, the selection length and the key code. floatEditRangeHint returns a
 * message only for text outside the rules' range from minimum to maximum.
 */
#include "common/logic/floatedit_rules.h"

#include <gtest/gtest.h>

using namespace kalkulin;

TEST(FloatEditKeys, SignOnlyFirstAndOnlyWithNegativeMin) {
    const FloatEditRules natural{0, 2, 99999999.9L};
    const FloatEditRules signedReal{2, -100, 100};
    EXPECT_TRUE(floatEditAdmits(natural, "12", 2, 0, '5'));
    EXPECT_TRUE(floatEditAdmits(natural, "12", 2, 0, 8));
    // A first field of 0 refuses the comma, while 2 admits it; a positive minimum refuses the
    // minus anywhere.
    EXPECT_FALSE(floatEditAdmits(natural, "", 0, 0, '-'));
    EXPECT_FALSE(floatEditAdmits(natural, "12", 2, 0, ','));
    EXPECT_FALSE(floatEditAdmits(natural, "12", 2, 0, 'a'));
    EXPECT_TRUE(floatEditAdmits(signedReal, "12", 0, 0, '-'));
    // A minus is admitted only at position 0, and only if no sign is there unless the selection
    // covers it.
    EXPECT_FALSE(floatEditAdmits(signedReal, "12", 1, 0, '-'));
    EXPECT_FALSE(floatEditAdmits(signedReal, "-12", 0, 0, '-'));
    EXPECT_TRUE(floatEditAdmits(signedReal, "-12", 0, 1, '-')); // replaces the selected sign
    EXPECT_TRUE(floatEditAdmits(signedReal, "12", 2, 0, ','));
    // A second comma is refused unless the selection covers the first one.
    EXPECT_FALSE(floatEditAdmits(signedReal, "1,2", 3, 0, ','));
    EXPECT_TRUE(floatEditAdmits(signedReal, "1,2", 1, 1, ','));
}

TEST(FloatEditRange, HintOnlyOutsideTheRange) {
    const FloatEditRules natural{0, 2, 99999999.9L};
    // Empty text gives no hint, while unreadable text such as "12a" gets the same hint as an
    // out-of-range number.
    EXPECT_FALSE(floatEditRangeHint(natural, ""));
    EXPECT_FALSE(floatEditRangeHint(natural, "2"));
    EXPECT_FALSE(floatEditRangeHint(natural, "99999"));
    EXPECT_EQ(floatEditRangeHint(natural, "1"), "Wpisz liczbę od 2 do 99999999,9");
    EXPECT_EQ(floatEditRangeHint(natural, "0"), "Wpisz liczbę od 2 do 99999999,9");
    EXPECT_EQ(floatEditRangeHint(natural, "12a"), "Wpisz liczbę od 2 do 99999999,9");
    EXPECT_FALSE(floatEditRangeHint(FloatEditRules{}, "anything"));
}
