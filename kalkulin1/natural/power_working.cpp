/*
 * Builds the power explanation. It reruns the window's action and recomputes the exact power with
 * GMP. It picks a sentence for the special cases (exponent 0, base 0 or 1, exponent 1), and
 * otherwise writes the product in one line or power by power. Last comes the exact value where
 * needed and how the window's value text follows from it. 0⁰ ends early with the clash of the two
 * rules and the window's no-value caption.
 */
#include "power_working.h"

#include "power.h"

#include "common/logic/numtext.h"
#include "kalkulin1/working_text.h"

#include <algorithm>
#include <variant>

namespace kalkulin::natural {

using namespace workingtext;

namespace {

// Powers written one by one while they stay this short.
constexpr std::size_t kPowerStepDigits = 20;
// Up to this many factors the product fits one line; longer exponents are built power by power.
constexpr std::int32_t kWrittenFactors = 10;

// The exact value: long digits in rows under a shortened line, a short one whole.
void exactValue(Working& w, const std::string& name, const mpz_class& value) {
    const std::string digits = value.get_str();
    // Up to kWholeDigits digits the value is written whole. A longer one gets a shortened line,
    // its digit count with the Polish plural and every digit in rows.
    if (digits.size() <= kWholeDigits) {
        w.lines.push_back(equationLine(name + " = " + grouped(value), "Dokładnie: "));
        return;
    }
    w.lines.push_back(equationLine(name + " = " + shortened(value), "Dokładnie: "));
    w.lines.push_back(textLine("Ta liczba ma " +
                               counted(static_cast<std::int64_t>(digits.size()), "cyfrę", "cyfry", "cyfr") +
                               ", wszystkie po kolei:"));
    for (const std::string& row : digitRows(value)) w.lines.push_back(columnLine(row));
}

} // namespace

Working powerWorking(const std::string& baseText, const std::string& exponentText) {
    Working w;
    w.helpPage = "potega.html";
    const Outcome<PowerLines> outcome = powerAction(baseText, exponentText);
    if (const auto* notice = std::get_if<Notice>(&outcome)) {
        w.title = "Potęga";
        w.lines.push_back(textLine(notice->text));
        return w;
    }
    const PowerLines& shown = std::get<PowerLines>(outcome);
    const std::int32_t b = digitsToInt(baseText), e = digitsToInt(exponentText);
    const std::string name = grouped(std::int64_t{b}) + superscript(e);
    w.title = "Potęga " + name;
    const std::string caption = shown.layout.wynCaption;
    if (b == 0 && e == 0) {
        w.lines.push_back(
            textLine("Potęga o wykładniku 0 to 1 dla każdej podstawy różnej od zera, a każda potęga "
                     "zera o wykładniku większym od 0 to 0. Dla 0⁰ te reguły się wykluczają, "
                     "dlatego 0⁰ nie ma wartości."));
        w.lines.push_back(textLine("Wynik: 0⁰" + caption));
        return w;
    }
    // 0⁰ has returned already, so the caption here is "=" followed by the window's value text.
    const std::string valueText = caption.substr(1); // after "="
    const mpz_class base = b;
    mpz_class value;
    // Exact power, with 0^e = 0 for e above 0 and b^0 = 1.
    mpz_pow_ui(value.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(e));
    const std::string b1 = grouped(std::int64_t{b});
    if (e == 0) {
        w.lines.push_back(textLine("Każda liczba różna od zera podniesiona do potęgi 0 daje 1."));
    } else if (b <= 1) {
        w.lines.push_back(textLine("Iloczyn samych " + std::string(b == 0 ? "zer" : "jedynek") + " to " +
                                   std::to_string(b) + ", ile by ich nie było."));
    } else if (e == 1) {
        w.lines.push_back(textLine("Potęga o wykładniku 1 to sama podstawa."));
    } else {
        w.lines.push_back(textLine("Potęga " + name + " to iloczyn " +
                                   counted(e, "czynnika", "czynników", "czynników") + " równych " + b1 +
                                   "."));
        // Short exponents are written in full, for example 3⁴ = 3 · 3 · 3 · 3 = 81.
        if (e <= kWrittenFactors) {
            std::string factors;
            for (std::int32_t i = 0; i < e; ++i) factors += (i > 0 ? kTimes : "") + b1;
            if (e > 1) w.lines.push_back(equationLine(name + " = " + factors + " = " + grouped(value)));
        } else {
            // Each power from the one before, while the numbers stay short.
            mpz_class p = base;
            std::int32_t k = 2;
            // Stepping stops after the tenth power or before the first power above 20 digits. For
            // base 1000, 1000⁷ has 22 digits, so the steps end at 1000⁶.
            for (; k <= std::min(e, kWrittenFactors); ++k) {
                const mpz_class next = p * base;
                if (next.get_str().size() > kPowerStepDigits) break;
                w.lines.push_back(equationLine(b1 + superscript(k) + " = " + b1 + superscript(k - 1) +
                                               kTimes + b1 + " = " + grouped(p) + kTimes + b1 + " = " +
                                               grouped(next)));
                p = next;
            }
            if (k <= e)
                w.lines.push_back(textLine("Mnożymy dalej przez " + b1 + ", aż będzie " +
                                           counted(e, "czynnik", "czynniki", "czynników") + ":"));
        }
    }
    // Long exponents and the special cases always get the exact value. Exponents up to ten get it
    // only when the value passes kWholeDigits digits, which adds the digit rows.
    if (e > kWrittenFactors || e == 0 || b <= 1)
        exactValue(w, name, value);
    else if (value.get_str().size() > kWholeDigits)
        exactValue(w, name, value);
    for (WorkingLine& line : windowRounding(value, valueText)) w.lines.push_back(std::move(line));
    // An "E" means the window's text is in exponent form, so the result is written with ≈.
    const bool rounded = valueText.find('E') != std::string::npos;
    w.lines.push_back(equationLine(name + (rounded ? " ≈ " : " = ") + valueText, "Wynik: "));
    return w;
}

} // namespace kalkulin::natural
