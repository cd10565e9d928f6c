#pragma once
// The pieces of text every worked solution of Kalkulin 1 is written with: digit
// groups, superscripts and subscripts, products, Polish plural forms, a number too
// long for one line, and how a window's rounded value comes from the exact one.
#include "common/logic/working.h"

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalkulin::workingtext {

inline constexpr const char* kNbsp = "\u00A0";
inline constexpr const char* kTimes = " · ";
inline constexpr const char* kMinus = "−";

// Digits with groups of three after a no-break space from five digits on:
// "12345" → "12 345", "1024" stays.
std::string grouped(std::string_view digits);
std::string grouped(std::int64_t n);
std::string grouped(const mpz_class& n);

std::string superscript(std::int64_t n); // 15 → "¹⁵"
std::string subscript(std::int64_t n);   // 16 → "₁₆"

// "2 · 2 · 3"; "1" for no factor at all.
std::string product(const std::vector<std::int64_t>& factors);
// The same with equal neighbours as a power: "2³ · 3² · 5".
std::string powerProduct(const std::vector<std::int64_t>& factors);
// "2, 3 ani 5" — the last joined by `lastJoin`.
std::string list(const std::vector<std::int64_t>& numbers, std::string_view lastJoin);

// The form of a Polish noun after a count: 1 cyfrę, 2 cyfry, 5 cyfr, 22 cyfry, 12 cyfr.
std::string counted(std::int64_t n, std::string_view one, std::string_view few, std::string_view many);

// A number short enough for one line is written whole; a longer one as its first
// and last groups with "…" between (which the check leaves out).
inline constexpr std::size_t kWholeDigits = 45;
std::string shortened(const mpz_class& n);
// A long number's digits in rows of ten groups, for Column lines.
std::vector<std::string> digitRows(const mpz_class& n);

// The characters a text shows (a no-break space or "·" is one).
std::size_t shownWidth(std::string_view text);
// The rows of the division column of n by its prime factors, ascending:
// "360 | 2", "180 | 2", …, "  1 |", the numbers right-aligned.
std::vector<std::string> divisionColumn(std::int64_t n, const std::vector<std::int64_t>& factors);
// Two columns side by side, `gap` blanks apart.
std::vector<std::string> sideBySide(const std::vector<std::string>& left,
                                    const std::vector<std::string>& right, std::size_t gap);

// The lines that tell how the window's general number text (15 significant
// digits, "E" and the power of ten beyond 15 digits) comes from the exact value.
// Nothing when the window shows the value whole.
std::vector<WorkingLine> windowRounding(const mpz_class& exact, const std::string& windowText);

} // namespace kalkulin::workingtext
