#pragma once
// Roman numerals: the canonical numeral of a number 1..3999, the value of any
// Roman text, the letter key filter of the Roman field, and the two conversions
// of the Roman-numeral window with its check of the pupil's writing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalkulin::numerals {

inline constexpr const char* kRomanRange = "Wpisz liczbę z zakresu <1..3999>";
inline constexpr const char* kRomanCorrection = "Błąd! Poprawnie - ";

// I 1, V 5, X 10, L 50, C 100, D 500, M 1000; any other character (lower-case
// letters included) 0.
int romanLetterValue(std::string_view character);

// The canonical numeral: thousands, hundreds, tens and units, each by its own
// table ("MCMXCIV" for 1994). Nothing when n is outside 1..3999.
std::optional<std::string> romanNumeral(std::int64_t n);

// The value of a Roman text by the pair scan, whatever its length and letters:
// a letter followed by a larger one counts as their difference and both are
// used up, any other letter counts its own value. "IIII" is 4, "IC" 99, "VX" 5,
// "MMMM" 4000, "" 0.
std::int64_t romanValue(std::string_view text);

// Key filter of the Roman field: Backspace, Tab and the letters C, D, I, L, M,
// V, X; a lower-case letter becomes upper case. Everything else is dropped.
int romanKeyFilter(int code);

// What a conversion writes: the result field's text and the comment line.
struct RomanConversion {
    std::string result;
    std::string comment;
    bool operator==(const RomanConversion&) const = default;
};

// Decimal to Roman: the numeral, or an empty result and the range comment for a
// number outside 1..3999. A text that is not a whole number written in decimal
// digits throws the conversion failure.
RomanConversion toRoman(const std::string& decimal);

// Roman to decimal, with the check: the value in decimal; the range comment when
// it lies outside 1..3999; and when the text is not the canonical numeral of its
// value, "Błąd! Poprawnie - " and that numeral (nothing after the dash when
// there is none).
RomanConversion fromRoman(const std::string& roman);

} // namespace kalkulin::numerals
