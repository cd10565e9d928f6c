// The four percent calculations on any texts, as pasted into their fields: the
// notice exactly when a text they read is not a decimal number; otherwise either
// one of the three arithmetic failures — exactly when the same arithmetic done
// plainly gives an infinity, a NaN or a rounding past 2^63 — or a text whose
// numbers read back to the plain results within their rounding: 15 significant
// digits for the general number text, four significant digits and two decimals
// for the amount text. Never an "inf" or a "nan".
#include "fuzz.h"

#include "kalkulin2/percent/compound.h"
#include "kalkulin2/percent/percent.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <variant>

using namespace kalkulin;
using namespace kalkulin::percent;

namespace {

struct Shown {
    bool notice = false;
    std::string failure; // the error box's message
    std::string text;    // the result
};

Shown run(const PercentCalculation& calculation, const std::vector<std::string>& texts) {
    Shown shown;
    try {
        const Outcome<std::string> outcome = percentAction(calculation, texts);
        if (std::holds_alternative<Notice>(outcome)) {
            KALKULIN_CHECK(std::get<Notice>(outcome).text == kPercentNotice, texts[0]);
            shown.notice = true;
        } else {
            shown.text = std::get<std::string>(outcome);
        }
    } catch (const Failure& failure) {
        shown.failure = failure.message();
    }
    return shown;
}

// A number text of the programs read back: "," is the decimal separator.
Real readBack(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    char* end = nullptr;
    const Real value = std::strtold(text.c_str(), &end);
    KALKULIN_CHECK(*end == '\0', text);
    return value;
}

// The general number text of v: 15 significant digits.
void checkGeneral(Real v, const std::string& detail) {
    const std::string text = floatToStr(v);
    const Real back = readBack(text);
    const Real tolerance = 6e-15L * std::fabs(v) + std::numeric_limits<Real>::denorm_min();
    KALKULIN_CHECK(std::fabs(back - v) <= tolerance, detail + " reads back as " + text);
}

// The arithmetic failure that plain arithmetic on these operands would meet, if any.
const char* plainFailure(Real quotientOf, Real by) {
    if (by == 0) return quotientOf == 0 ? kInvalidOperation : kDivisionByZero;
    return std::isinf(quotientOf / by) ? kOverflow : nullptr;
}

constexpr Real kTwo63 = 9223372036854775808.0L;

// What the rounding to k decimals of q meets: overflow of the product, or a whole
// number past 2^63.
const char* roundingFailure(Real q, Real scale) {
    const Real scaled = q * scale;
    if (std::isinf(scaled)) return kOverflow;
    const Real whole = std::nearbyint(scaled);
    return whole >= -kTwo63 && whole < kTwo63 ? nullptr : kInvalidOperation;
}

void percentOfProperties(Real p, Real x, const Shown& shown, const std::string& detail) {
    const Real y = (p / 100) * x;
    if (std::isinf(y)) {
        KALKULIN_CHECK(shown.failure == kOverflow, detail);
        return;
    }
    KALKULIN_CHECK(shown.failure.empty(), detail + " failed: " + shown.failure);
    KALKULIN_CHECK(shown.text == floatToStr(p) + "% z " + floatToStr(x) + " = " + floatToStr(y), detail);
    checkGeneral(p, detail);
    checkGeneral(x, detail);
    checkGeneral(y, detail);
}

void numberFromPercentProperties(Real p, Real w, const Shown& shown, const std::string& detail) {
    const Real m = w * 100;
    const char* failure = std::isinf(m) ? kOverflow : plainFailure(m, p);
    if (!failure) failure = roundingFailure(m / p, 1000);
    if (failure) {
        KALKULIN_CHECK(shown.failure == failure, detail + " failed: " + shown.failure);
        return;
    }
    KALKULIN_CHECK(shown.failure.empty(), detail + " failed: " + shown.failure);
    const Real q = m / p;
    const Real x = std::nearbyint(q * 1000) / 1000;
    KALKULIN_CHECK(shown.text == "X=" + floatToStr(x), detail);
    KALKULIN_CHECK(std::fabs(readBack(shown.text.substr(2)) - q) <= 0.0005L + 1e-13L * std::fabs(q), detail);
}

void percentRatioProperties(Real a, Real b, const Shown& shown, const std::string& detail) {
    const char* failure = plainFailure(a, b);
    if (!failure && std::isinf((a / b) * 100)) failure = kOverflow;
    if (!failure) failure = roundingFailure((a / b) * 100, 10000);
    if (failure) {
        KALKULIN_CHECK(shown.failure == failure, detail + " failed: " + shown.failure);
        return;
    }
    KALKULIN_CHECK(shown.failure.empty(), detail + " failed: " + shown.failure);
    const Real q = (a / b) * 100;
    const Real r = std::nearbyint(q * 10000) / 10000;
    KALKULIN_CHECK(shown.text == floatToStr(a) + " stanowi " + floatToStr(r) + "% z " + floatToStr(b),
                   detail);
}

void compoundProperties(Real k, Real t, Real s, const Shown& shown, const std::string& detail) {
    const Real g = s / 100 + 1;
    const Real power = std::pow(g, t);
    const Real plain = k * power;
    // Away from the edges of the type, where the plain power is no reference, and
    // from a negative g to a power the exponential form takes (not a whole number
    // of at most 2^31 − 1), which has no real logarithm to go by.
    const bool exponential = t != std::trunc(t) || std::fabs(t) > 2147483647;
    const bool inside = !(g < 0 && exponential) && std::isfinite(plain) && std::fabs(plain) < 1e4900L &&
                        std::fabs(power) < 1e4900L && (power == 0 || std::fabs(power) > 1e-4900L);
    if (!shown.failure.empty()) {
        KALKULIN_CHECK(shown.failure == kDivisionByZero || shown.failure == kInvalidOperation ||
                           shown.failure == kOverflow,
                       detail + " failed: " + shown.failure);
        KALKULIN_CHECK(!inside, detail + " failed: " + shown.failure);
        return;
    }
    static const std::regex amount("^X=-?(([0-9]+,[0-9][0-9])|([1-9](,[0-9]{1,3})?E[0-9]+))$");
    KALKULIN_CHECK(std::regex_match(shown.text, amount), detail + " gives " + shown.text);
    if (!inside) return;
    // Read back within the amount's rounding: half a unit of its fourth significant
    // digit or of its second decimal, whichever is larger.
    const Real back = readBack(shown.text.substr(2));
    const Real tolerance = std::fmax(0.0051L, 5.1e-4L * std::fabs(plain)) + 1e-9L * std::fabs(plain);
    KALKULIN_CHECK(std::fabs(back - plain) <= tolerance, detail + " gives " + shown.text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 300) return 0;
    const std::vector<std::string> texts = fuzz::fields(data, size, 3);
    const std::string detail = "'" + texts[0] + "' '" + texts[1] + "' '" + texts[2] + "'";
    const std::vector<std::string> two{texts[0], texts[1]};
    const auto first = readDecimal(texts[0]), second = readDecimal(texts[1]), third = readDecimal(texts[2]);

    const Shown percentOfShown = run(kPercentOf, two), fromPercentShown = run(kNumberFromPercent, two),
                ratioShown = run(kPercentRatio, two), compoundShown = run(kCompoundInterest, texts);
    for (const Shown* shown : {&percentOfShown, &fromPercentShown, &ratioShown, &compoundShown}) {
        KALKULIN_CHECK(shown->text.find("inf") == std::string::npos, detail);
        KALKULIN_CHECK(shown->text.find("nan") == std::string::npos, detail);
    }

    const bool twoRead = first && second;
    for (const Shown* shown : {&percentOfShown, &fromPercentShown, &ratioShown})
        KALKULIN_CHECK(shown->notice == !twoRead, detail);
    KALKULIN_CHECK(compoundShown.notice == !(twoRead && third), detail);

    if (twoRead) {
        percentOfProperties(*first, *second, percentOfShown, detail);
        numberFromPercentProperties(*first, *second, fromPercentShown, detail);
        percentRatioProperties(*first, *second, ratioShown, detail);
    }
    if (twoRead && third) compoundProperties(*first, *second, *third, compoundShown, detail);
    return 0;
}
