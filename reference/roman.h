#pragma once
// The Roman-numeral tool written a second way, from how the tool is described to
// behave rather than from its code: the canonical numeral greedily from the largest
// of the thirteen values down (the tool uses a table per decimal digit), the value
// of a text as its letter sum less twice every letter that opens a pair (the tool
// scans pair by pair), and the window's two conversions and key filter from their
// rules, with their texts written out here.
#include "kalkulin1/numerals/roman.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalkulin::numerals::reference {

// The letters of n, taken greedily: M, CM, D, CD, C, XC, L, XL, X, IX, V, IV, I.
// The canonical numeral for 1..3999; empty for n < 1.
std::string greedyNumeral(std::int64_t n);

// The value of any text: I 1, V 5, X 10, L 50, C 100, D 500, M 1000, any other
// character 0. A letter followed by a larger one opens a pair worth their
// difference, and the letter that closes a pair opens none.
std::int64_t romanValue(std::string_view text);

// Backspace and Tab pass; the seven letters pass in upper case, typed in either
// case; every other code is dropped (0).
int romanKeyFilter(int code);

// Roman to decimal: the value; the comment "Błąd! Poprawnie - " and the canonical
// numeral when the text is not that numeral (nothing after the dash for a value
// outside 1..3999); the range comment when the text is empty.
RomanConversion fromRoman(std::string_view roman);

// Decimal to Roman: the numeral, or nothing in the result and the range comment
// for a number outside 1..3999. Nothing at all for a text that is not decimal
// digits with a value in the 32-bit range: that text is the conversion failure.
std::optional<RomanConversion> toRoman(std::string_view decimal);

} // namespace kalkulin::numerals::reference
