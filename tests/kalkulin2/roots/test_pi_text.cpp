// π to 0 to 99 decimals, cut from the stored digits and rounded half up on the next.
#include "kalkulin2/roots/pi_text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kalkulin;
using namespace kalkulin::roots;

namespace {

std::string shown(const std::string& prec) {
    const auto outcome = piAction(prec);
    if (const auto* notice = std::get_if<Notice>(&outcome)) {
        ADD_FAILURE() << prec << " gave " << notice->text;
        return {};
    }
    return std::get<std::string>(outcome);
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

TEST(PiText, WorkedExamples) {
    const std::pair<const char*, const char*> whole[] = {
        {"0", "Pi=3"},
        {"00", "Pi=3"},
        {"2", "Pi=3,14"},
        {"3", "Pi=3,142"},
        {"4", "Pi=3,1416"},
        {"5", "Pi=3,14159"},
        {"1", "Pi=3,1"},
        {"12", "Pi=3,141592653590"}, // the carry runs through a 9; the 0 stays
        {"50", "Pi=3,14159265358979323846264338327950288419716939937511"},
        {"99", "Pi=3,"
               "141592653589793238462643383279502884197169399375105820974944592307816406286208998628034825342"
               "117068"},
    };
    for (const auto& [prec, text] : whole) EXPECT_EQ(shown(prec), text) << prec;

    const std::pair<const char*, const char*> ends[] = {
        {"51", "99375106"},
        {"80", "628620900"}, // the carry runs through two nines
        {"99", "5342117068"},
    };
    for (const auto& [prec, end] : ends)
        EXPECT_TRUE(endsWith(shown(prec), end)) << prec << ": " << shown(prec);
}

// Rounding by another road: add 5 in the place after the last decimal kept, carry
// it up, cut. Every precision keeps exactly its number of decimals.
TEST(PiText, EveryPrecisionIsTheStoredDigitsRoundedHalfUp) {
    for (std::int32_t a = 1; a <= kMaxDecimals; ++a) {
        std::vector<int> digits; // 3, then the decimals up to decimal a + 1
        for (char c : kStoredPi.substr(0, static_cast<std::size_t>(a) + 3))
            if (c != ',') digits.push_back(c - '0');
        digits.back() += 5;
        for (std::size_t i = digits.size() - 1; i > 0 && digits[i] > 9; --i) {
            digits[i] -= 10;
            ++digits[i - 1];
        }
        std::string expected = std::to_string(digits[0]) + ",";
        for (std::size_t i = 1; i + 1 < digits.size(); ++i) expected += static_cast<char>('0' + digits[i]);
        EXPECT_EQ(piText(a), expected) << a;
        EXPECT_EQ(piText(a).size(), static_cast<std::size_t>(a) + 2) << a;
    }
}

TEST(PiText, BadInputGetsTheNotice) {
    for (const char* prec : {"", "-5", "+5", " 5", "5 ", "0x1F", "1,5", "100", "999", "2147483648", "a"})
        EXPECT_EQ(piAction(prec), (Outcome<std::string>{Notice{"Podaj poprawnie dane!"}})) << prec;
}
