#pragma once
// The decimal-fraction window: a decimal fraction, finite or with its period in
// parentheses ("2.54(345)"), becomes a whole part and a common fraction in
// lowest terms, laid out in the result panel.
#include "common/logic/outcome.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kalkulin::fractions {

// The one notice of the window; it has no exclamation mark.
inline constexpr const char* kZamianaNotice = "Wprowadź poprawne dane";
// The typing limit of the field `Dana`.
inline constexpr int kDanaLength = 11;

// The three parts of a decimal fraction's text, each a run of decimal digits:
// the whole part, the digits after the separator ("." or ",") and the digits in
// parentheses. Leading zeros of the last two count in their lengths.
struct DecimalParts {
    std::int32_t whole = 0;
    std::string decimals; // "54" in "2.54(345)"
    std::string period;   // "345" in "2.54(345)"
    bool operator==(const DecimalParts&) const = default;
};

// The parts, or nothing for an input error: an empty text, a part that is not a
// plain run of digits within the signed 32-bit range (a sign, a blank, a second
// separator, a stray parenthesis), or anything after the closing parenthesis. The
// closing parenthesis may be left out.
std::optional<DecimalParts> parseDecimal(const std::string& text);

struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    bool operator==(const Fraction&) const = default;
};

// The fractional part 0,<decimals>(<period>) as a fraction in lowest terms (0 is
// 0/1). Its denominator is 10^(m+p) − 10^m for m decimal and p period digits, so
// every value stays within 64 bits while m + p is at most 18; the field holds 11
// characters, which keeps m + p at 9 or less.
Fraction fractionalPart(const std::string& decimals, const std::string& period);

// Left edge of "=" in the result panel; the whole part stands 12 px to its right.
inline constexpr int kRwLeft = 38;

struct ZamianaLines {
    std::string whole;     // empty when the whole part is 0
    std::string numerator; // empty, with the denominator, when the fraction is 0
    std::string denominator;
    int wholeLeft = kRwLeft + 12;
    std::optional<int> fractionLeft; // the fraction's labels stay where they are when empty
    int barWidth = 0;                // 9 px for each digit of the denominator
    bool operator==(const ZamianaLines&) const = default;
};

// The action of "Zamień" on the field's text: the notice for any input error,
// otherwise the texts and positions of the result labels.
Outcome<ZamianaLines> zamianaAction(const std::string& text);

// The field's own key filter: code 7, Backspace, "(", ")", ",", "." and the digits.
int zamianaKeyFilter(int code);

} // namespace kalkulin::fractions
