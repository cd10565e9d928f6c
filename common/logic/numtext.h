#pragma once
// How texts become numbers and numbers become texts, the same in both programs.
// The decimal separator is "," in every text read or written.
#include "real.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalkulin {

// Strict integer conversion: an optional "+" or "-", then one or more decimal
// digits (leading zeros allowed), within the signed 32-bit range. Anything else —
// the empty text, a lone sign, blanks, a hexadecimal prefix, any other character —
// throws Failure("'<text>' is not a valid integer value").
std::int32_t strToInt(std::string_view text);
// The same test without the failure: the value, or nothing.
std::optional<std::int32_t> tryStrToInt(std::string_view text);
// The strict conversion for fields that hold a natural number: decimal digits
// only. The key filters let nothing else in, so a sign, a blank or a letter came
// by pasting and is refused with the conversion failure report.
std::int32_t digitsToInt(std::string_view text);
// The conversion failure report for a text.
std::string invalidIntegerMessage(std::string_view text);

// Integer text: decimal digits, "-" in front of a negative value, nothing else.
std::string intToStr(std::int64_t value);

// General number text: 15 significant digits at most, "," as decimal separator,
// scientific form "d,dddE<exp>" for |v| >= 1E15 or |v| < 0,0001.
// Examples: 12,5   0,0001   1E-5   1E15   1,12589990684262E15   -0,25.
std::string floatToStr(Real v);

// The 18 significant digits of a finite, non-zero |v| and where they stand:
// |v| = 0.d1 d2 … d18 × 10^exponent. Both the number text and the amount text
// round from these.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits significantDigits(Real v);

// Decimal reading: blanks, an optional sign, digits with an optional "," and
// more digits (at least one character of these), an optional exponent "E"/"e"
// with optional sign and digits, blanks. "," reads as 0, "12," as 12, ",5" as 0,5.
// Nothing for any other text, or when the magnitude does not fit the real type.
std::optional<Real> readDecimal(std::string_view text);

} // namespace kalkulin
