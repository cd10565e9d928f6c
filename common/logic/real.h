#pragma once
// Reals are extended precision (64-bit significand). Every operation that can fail
// goes through these checked helpers, which raise the arithmetic failure before an
// infinity or a NaN can exist.
#include <cstdint>
#include <limits>

namespace kalkulin {

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64, "Kalkulin needs a 64-bit significand");

Real checkedAdd(Real a, Real b);
Real checkedSub(Real a, Real b);
Real checkedMul(Real a, Real b);
// A non-zero value over zero fails with "division by zero", 0/0 with "invalid operation".
Real checkedDiv(Real a, Real b);
// The natural logarithm: of zero it fails with "division by zero", of a negative
// value with "invalid operation".
Real checkedLn(Real v);
// e to the power v; a result beyond the real type fails with "overflow" (a result
// too small for it is 0).
Real checkedExp(Real v);

// Nearest whole number, a half to the even neighbour (0.5 → 0, 1.5 → 2, -2.5 → -2).
Real roundHalfEven(Real v);
// The same as a 64-bit integer; out of range fails with "invalid operation".
std::int64_t roundToInt64(Real v);

} // namespace kalkulin
