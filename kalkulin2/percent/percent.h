#pragma once
// What the four percent windows share: the decimal key filter of their fields, the
// reading of their fields with its one notice, the rounding to k decimals, and the
// action that reads the fields and runs a window's calculation. Each window is a
// PercentCalculation: how many fields it reads and what it makes of their values.
//
// All arithmetic is on extended reals, in the order written beside each
// calculation: the order decides the last digits. An arithmetic failure throws
// kalkulin::Failure (division by zero, invalid operation, overflow) before an
// infinity or a NaN can exist; what the window shows then stays as it was.
#include "common/logic/outcome.h"
#include "common/logic/real.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kalkulin::percent {

// The one notice of the percent windows: a field that is not a decimal number.
inline constexpr const char* kPercentNotice = "Podaj poprawnie dane!";

// The fields' key filter: code 7, Backspace, "," and the digits pass; "." becomes
// ","; everything else (Enter, Tab, blanks, signs, letters) is dropped.
int decimalKeyFilter(int code);

// The field reading: each text by the decimal reading, in the order given. Nothing
// as soon as one text is not a decimal number (the texts after it are not read).
std::optional<std::vector<Real>> readFields(const std::vector<std::string>& texts);

// v rounded to k decimals: v · 10^k rounded to a 64-bit whole number, a half to the
// even neighbour, then divided by 10^k. A product of magnitude 2^63 or more fails
// with "invalid operation".
Real roundToDecimals(Real v, int k);

struct PercentCalculation {
    std::size_t fields; // how many texts it reads, in this order
    // The result text from the values of the fields.
    std::string (*result)(std::span<const Real> values);
};

// A window's action on the texts of its fields (as many as the calculation reads):
// the notice when a field is not a decimal number, otherwise the calculation's
// result text (or its Failure).
Outcome<std::string> percentAction(const PercentCalculation& calculation,
                                   const std::vector<std::string>& texts);

// p percent of x: y = (p / 100) · x, no rounding. "12,5% z 80 = 10".
std::string percentOf(Real p, Real x);
// The number whose p percent is w: (w · 100) / p to three decimals. "X=1,562".
std::string numberFromPercent(Real p, Real w);
// What percent a is of b: (a / b) · 100 to four decimals. "1 stanowi 0,7812% z 128".
std::string percentRatio(Real a, Real b);

// The calculations of the windows TProcenty, TProcNaL and TProcL1L2; the
// compound interest of TProcSklad is in compound.h.
extern const PercentCalculation kPercentOf;         // p, x
extern const PercentCalculation kNumberFromPercent; // p, w
extern const PercentCalculation kPercentRatio;      // a, b

} // namespace kalkulin::percent
