/*
 * Converts between decimal and Roman numerals. romanNumeral spells a number from four per-place
 * tables, and romanValue reads any text by a left-to-right pair scan. fromRoman joins the two: it
 * spells the value back and compares that with the typed text to choose the comment. toRoman reads
 * its text through digitsToInt and then spells it.
 */
#include "roman.h"

#include "fieldtext.h"

#include "common/logic/numtext.h"

#include <array>

namespace kalkulin::numerals {

namespace {

using DigitTable = std::array<const char*, 10>;

constexpr DigitTable kThousands{"", "M", "MM", "MMM"};
// Each table is indexed by the digit of its place. For 3888 the pieces are MMM, DCCC, LXXX and
// VIII.
constexpr DigitTable kHundreds{"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
constexpr DigitTable kTens{"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
constexpr DigitTable kUnits{"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

bool isRomanLetter(int code) {
    switch (code) {
    case 'C':
    case 'D':
    case 'I':
    case 'L':
    case 'M':
    case 'V':
    case 'X': return true;
    default: return false;
    }
}

} // namespace

int romanLetterValue(std::string_view character) {
    // A multi-byte character such as "ą" is not a letter and is worth 0.
    if (character.size() != 1) return 0;
    switch (character.front()) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return 0;
    }
}

std::optional<std::string> romanNumeral(std::int64_t n) {
    if (n < 1 || n > 3999) return std::nullopt;
    std::string numeral = kThousands[static_cast<std::size_t>(n / 1000)];
    numeral += kHundreds[static_cast<std::size_t>(n / 100 % 10)];
    numeral += kTens[static_cast<std::size_t>(n / 10 % 10)];
    numeral += kUnits[static_cast<std::size_t>(n % 10)];
    return numeral;
}

std::int64_t romanValue(std::string_view text) {
    const auto letters = characters(text);
    std::int64_t total = 0;
    std::size_t i = 0;
    while (i < letters.size()) {
        const int a = romanLetterValue(letters[i]);
        // The last letter has no partner and always adds its own value.
        if (i + 1 == letters.size()) {
            total += a;
            break;
        }
        const int b = romanLetterValue(letters[i + 1]);
        if (a < b) {
            total += b - a;
            i += 2;
        } else {
            total += a;
            i += 1;
        }
    }
    return total;
}

int romanKeyFilter(int code) {
    if (code == 8 || code == 9) return code;
    // ASCII case shift, so "v" becomes "V"; "a" also becomes "A" but is then rejected.
    const int upper = code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
    return isRomanLetter(upper) ? upper : 0;
}

RomanConversion toRoman(const std::string& decimal) {
    // Parsed as a 32-bit number and then checked against 1..3999 by romanNumeral.
    const std::int32_t n = digitsToInt(decimal);
    if (auto numeral = romanNumeral(n)) return {*numeral, ""};
    return {"", kRomanRange};
}

RomanConversion fromRoman(const std::string& roman) {
    const std::int64_t value = romanValue(roman);
    RomanConversion conversion{intToStr(value), ""};
    const auto canonical = romanNumeral(value);
    if (!canonical) conversion.comment = kRomanRange;
    const std::string expected = canonical.value_or("");
    // Runs after the range check and replaces its comment whenever the text differs from the
    // canonical form. The range comment therefore survives only for an empty text. "IIII" gives
    // "4" with the comment "Błąd! Poprawnie - IV". "MMMM" gives "4000" with nothing after the
    // dash.
    if (expected != roman) conversion.comment = kRomanCorrection + expected;
    return conversion;
}

} // namespace kalkulin::numerals
