/*
 * Holds the percent windows' shared logic (key filter, field reading, rounding, action) and three
 * two-field calculations that format their results with floatToStr.
 */
#include "percent.h"

#include "common/logic/numtext.h"

namespace kalkulin::percent {

int decimalKeyFilter(int code) {
    // Either separator the pupil types becomes the decimal comma, and 0 drops the key.
    if (code == '.') return ',';
    return code == 7 || code == 8 || code == ',' || (code >= '0' && code <= '9') ? code : 0;
}

std::optional<std::vector<Real>> readFields(const std::vector<std::string>& texts) {
    std::vector<Real> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) {
        const std::optional<Real> value = readDecimal(text);
        // Reading stops at the first text that fails, so a later field never decides the outcome.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

Real roundToDecimals(Real v, int k) {
    Real scale = 1;
    for (int i = 0; i < k; ++i) scale *= 10;
    // For example, v = 1,5625 with k = 3 scales to 1562,5, which rounds to the even 1562 and gives
    // 1,562, the header's "X=1,562" for p = 64 and w = 1.
    return checkedDiv(static_cast<Real>(roundToInt64(checkedMul(v, scale))), scale);
}

Outcome<std::string> percentAction(const PercentCalculation& calculation,
                                   const std::vector<std::string>& texts) {
    const std::optional<std::vector<Real>> values = readFields(texts);
    // The notice is returned before any calculation runs, so no Failure can come from bad input
    // text.
    if (!values) return Notice{kPercentNotice};
    return calculation.result(*values);
}

std::string percentOf(Real p, Real x) {
    const Real y = checkedMul(checkedDiv(p, 100), x);
    return floatToStr(p) + "% z " + floatToStr(x) + " = " + floatToStr(y);
}

std::string numberFromPercent(Real p, Real w) {
    const Real x = roundToDecimals(checkedDiv(checkedMul(w, 100), p), 3);
    return "X=" + floatToStr(x);
}

std::string percentRatio(Real a, Real b) {
    const Real r = roundToDecimals(checkedMul(checkedDiv(a, b), 100), 4);
    return floatToStr(a) + " stanowi " + floatToStr(r) + "% z " + floatToStr(b);
}

// Each lambda takes the values in the order the window reads its fields, and the count says how
// many texts that window passes.
const PercentCalculation kPercentOf{2, [](std::span<const Real> v) { return percentOf(v[0], v[1]); }};
const PercentCalculation kNumberFromPercent{
    2, [](std::span<const Real> v) { return numberFromPercent(v[0], v[1]); }};
const PercentCalculation kPercentRatio{2, [](std::span<const Real> v) { return percentRatio(v[0], v[1]); }};

} // namespace kalkulin::percent
