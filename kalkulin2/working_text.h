#pragma once
// How Kalkulin 2's worked solutions write their numbers: exact values (GMP) in
// Polish school notation — a decimal comma, digit groups split by a no-break
// space from five digits on, "−" for a minus, fractions "a/b", superscript
// powers, a period in brackets.
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalkulin::workingtext {

inline constexpr const char* kNbsp = "\u00A0";
inline constexpr const char* kMinus = "\u2212";

// A run of decimal digits split into groups of three from the right by a no-break
// space, when it has five digits or more ("12345" → "12 345", "1234" stays).
std::string groupDigits(const std::string& digits);
// A whole number, grouped, with "−" before a negative one.
std::string num(const mpz_class& v);
std::string num(std::int64_t v);
// A fraction n/d as written in a working: "3/4", "−1/6" (d > 0).
std::string frac(const mpz_class& n, const mpz_class& d);
// A rational in lowest terms: a whole number alone, otherwise "n/d".
std::string frac(const mpq_class& v);
// A power's exponent as superscript digits: 2 → "²", 214 → "²¹⁴".
std::string sup(long e);

// The exact decimal text of v when its expansion ends ("1102,5", "0,125", "−3"):
// the integer part grouped, the decimals ungrouped. Nothing when it does not end.
std::optional<std::string> decimalText(const mpq_class& v);
// The decimal text with the period in brackets ("33,(3)", "0,58(3)") when the
// digits before the period and the period together are at most `maxDigits`.
std::optional<std::string> periodicText(const mpq_class& v, std::size_t maxDigits);

// v rounded to `decimals` decimals, as a decimal text with exactly that many
// decimals kept only where they are not trailing zeros ("33,333", "40", "1,562").
// halfEven: a tie goes to the even neighbour; otherwise it goes away from zero.
std::string roundedText(const mpq_class& v, int decimals, bool halfEven);
// v · 10^decimals lies exactly half-way between two whole numbers.
bool isTie(const mpq_class& v, int decimals);

// A value in the form "6,598 · 10²¹⁴" with `significant` digits (rounded half up);
// only for v > 0.
std::string scientificText(const mpq_class& v, int significant);

// The decimal reading of a field, exactly: blanks, an optional sign, digits with
// an optional "," (at least one character of these), an optional exponent "E"/"e"
// with optional sign and digits, blanks. "," reads as 0, "12," as 12, ",5" as 0,5.
std::optional<mpq_class> exactDecimal(std::string_view text);

// 10 to the power e.
mpz_class tenTo(unsigned long e);

// The Polish noun form after n: one (1), few (2–4, 22–24, … but not 12–14), many.
std::string plural(std::int64_t n, const char* one, const char* few, const char* many);
// n with its noun: "1 cyfra", "22 cyfry", "12 cyfr".
std::string counted(std::int64_t n, const char* one, const char* few, const char* many);

} // namespace kalkulin::workingtext
