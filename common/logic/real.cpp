#include "real.h"

#include "failure.h"

#include <cfenv>
#include <cmath>

namespace kalkulin {

namespace {

// A finite operand pair gave this result: an infinity is an overflow, a NaN an
// invalid operation (inf - inf and the like cannot occur, as no infinity is ever kept).
Real checkedResult(Real r) {
    if (std::isnan(r)) throw Failure(kInvalidOperation);
    if (std::isinf(r)) throw Failure(kOverflow);
    return r;
}

} // namespace

Real checkedAdd(Real a, Real b) {
    return checkedResult(a + b);
}
Real checkedSub(Real a, Real b) {
    return checkedResult(a - b);
}
Real checkedMul(Real a, Real b) {
    return checkedResult(a * b);
}

Real checkedDiv(Real a, Real b) {
    if (b == 0) throw Failure(a == 0 || std::isnan(a) ? kInvalidOperation : kDivisionByZero);
    return checkedResult(a / b);
}

Real checkedLn(Real v) {
    if (v == 0) throw Failure(kDivisionByZero);
    if (v < 0 || std::isnan(v)) throw Failure(kInvalidOperation);
    return checkedResult(std::log(v));
}

Real checkedExp(Real v) {
    return checkedResult(std::exp(v));
}

Real roundHalfEven(Real v) {
    if (!std::isfinite(v)) throw Failure(kInvalidOperation);
    // Round to nearest, ties to even, whatever mode the program's environment set.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const Real r = std::nearbyint(v);
    std::fesetround(mode);
    return r;
}

std::int64_t roundToInt64(Real v) {
    const Real r = roundHalfEven(v);
    // 2^63 is exactly representable; everything below it in magnitude fits.
    constexpr Real limit = 9223372036854775808.0L;
    if (!(r >= -limit && r < limit)) throw Failure(kInvalidOperation);
    return static_cast<std::int64_t>(r);
}

} // namespace kalkulin
