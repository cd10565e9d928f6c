#pragma once
// The compound-interest window: a deposit K grows in t periods at s percent a
// period to X = K · (1 + s/100)^t, written as an amount to four significant digits.
#include "percent.h"

#include "common/logic/real.h"

#include <string>

namespace kalkulin::percent {

// g to the power t, on extended reals: 1 for t = 0; 0 for g = 0 and t > 0; for a
// whole t of magnitude at most 2^31 − 1, binary powering — g squared over and over,
// no further than the highest 1-bit of |t|, and the squares of the 1-bits
// multiplied together from the lowest up — and for a negative t, 1 divided by the
// power of |t|; for any other t, exp(t · ln g).
// Fails with "overflow" for a power beyond the real type (also 1/g^|t| where g^|t|
// is too small for it), "division by zero" for 0 to a negative power, and "invalid
// operation" for a negative g to a fractional power.
Real compoundPower(Real g, Real t);

// The amount text of v: at most four significant digits and at most two decimals,
// rounded half up on the 18-digit decimal form of v. Below 10000 in fixed form
// with exactly two decimals ("1103,00", "110,30", "0,05", "0,00"), from 10000 on
// in scientific form ("1,05E4", "1E6"); a negative v has "-" in front.
std::string amountText(Real v);

// "X=" and the amount text of K · (s / 100 + 1)^t.
std::string compoundInterest(Real k, Real t, Real s);

// The calculation of the window TProcSklad: K, t, s.
extern const PercentCalculation kCompoundInterest;

} // namespace kalkulin::percent
