/*
 * Builds the worked solutions of the three simple percent windows and hands compound interest to
 * compoundWorking. Each working reads every field exactly as a GMP rational and also as the window
 * does, computes the exact answer, then runs the window's own calculation to get the text it
 * displays. Where the two differ, it adds lines on the rounding or the 15-digit limit. A field
 * that cannot be read, or a zero divisor, gives the refused working with the single notice line.
 */
#include "percent_working.h"

#include "compound.h"
#include "compound_working.h"
#include "percent.h"

#include "common/logic/numtext.h"
#include "kalkulin2/working_text.h"

#include <gmpxx.h>

#include <optional>

namespace kalkulin::percent {

using namespace workingtext;

namespace {

// Periods longer than this are not written out; the fraction stands for the value.
constexpr std::size_t kPeriodDigits = 30;

// The exact value as a working writes it: its decimal expansion (with a short
// period in brackets), or the fraction and its expansion when that is periodic.
std::string exactChain(const mpq_class& v) {
    // A terminating value is written as decimals only. Otherwise the fraction is written, followed
    // by its periodic expansion when the period has at most kPeriodDigits digits.
    if (auto finite = decimalText(v)) return *finite;
    std::string text = frac(v);
    if (auto periodic = periodicText(v, kPeriodDigits)) text += " = " + *periodic;
    return text;
}

// A text of the window without the no-break spaces of a working, to compare them.
std::string plain(std::string text) {
    // Every occurrence of kNbsp is erased as two bytes and the search starts again, so working
    // text can be compared with the window's plain text.
    for (std::size_t at; (at = text.find(kNbsp)) != std::string::npos;) text.erase(at, 2);
    return text;
}

// Why the window's number differs from the exact one.
std::string exponentNote(const std::string& shown) {
    const std::size_t e = shown.find('E');
    std::string note = "Okno pisze najwyżej 15 cyfr znaczących";
    // Without an exponent, the difference can only be the window's 15-digit rounding.
    if (e == std::string::npos) return note + ", więc wynik zaokrągla.";
    return note + ", a bardzo duże i bardzo małe liczby zapisuje wykładniczo: " + shown + " to " +
           shown.substr(0, e) + " · 10" + sup(std::stol(shown.substr(e + 1))) + ".";
}

Working refused(const char* helpPage) {
    Working w;
    w.helpPage = helpPage;
    w.title = "Procenty";
    w.lines.push_back(textLine(kPercentNotice));
    return w;
}

// The lines on the rounding to `decimals` decimals that the window makes of the
// exact value `exact`, showing `shown`.
void roundingLines(std::vector<WorkingLine>& lines, const mpq_class& exact, int decimals,
                   const std::string& shown) {
    // counted picks the Polish word form that matches the number of decimals.
    const std::string places = counted(decimals, "miejsca", "miejsc", "miejsc");
    lines.push_back(textLine("Okno zaokrągla wynik do " + places + " po przecinku."));
    const std::string even = roundedText(exact, decimals, true);
    // A tie is explained with both roundings. For p = 64 and w = 1, 1,5625 to three decimals gives
    // the even 1,562 and the school answer 1,563.
    if (isTie(exact, decimals)) {
        lines.push_back(textLine(
            "Za ostatnim zachowanym miejscem stoi 5 i dalej same zera: to remis. Program "
            "zaokrągla go do parzystej cyfry (" +
            even + "), a w szkole zaokrąglamy wtedy w górę (" + roundedText(exact, decimals, false) + ")."));
    }
    // The window rounds its Real result, so its text can differ from the exact even rounding. This
    // line appears only when it does.
    if (plain(even) != shown)
        lines.push_back(textLine("Program liczy na liczbach przybliżonych, dlatego pokazuje " + shown +
                                 " zamiast " + even + "."));
}

} // namespace

Working percentOfWorking(const std::string& pText, const std::string& xText) {
    const auto p = exactDecimal(pText), x = exactDecimal(xText);
    const auto pr = readDecimal(pText), xr = readDecimal(xText);
    // There is no zero check here: the only division is by 100.
    if (!p || !x || !pr || !xr) return refused("procenty.html");
    Working w;
    w.helpPage = "procenty.html";
    const std::string ps = *decimalText(*p), xs = *decimalText(*x);
    w.title = ps + "% z " + xs;
    auto& lines = w.lines;
    const mpq_class part = *p / 100;
    const mpq_class y = part * *x;
    const std::string ys = *decimalText(y);
    lines.push_back(textLine("Procent to setna część: " + ps + "% to " + ps + "/100."));
    lines.push_back(equationLine(ps + "% z " + xs + " = " + ps + "/100 · " + xs + " = " + *decimalText(part) +
                                 " · " + xs + " = " + ys));
    const std::string window = percentOf(*pr, *xr);
    // The window's sentence ends with the result after its last " = ".
    const std::string shown = window.substr(window.rfind(" = ") + 3);
    std::string last = ps + "% z " + xs + " = " + ys;
    if (plain(ys) != shown) {
        lines.push_back(textLine(exponentNote(shown)));
        last += " ≈ " + shown;
    }
    lines.push_back(equationLine(last, "Wynik: "));
    return w;
}

Working numberFromPercentWorking(const std::string& pText, const std::string& wText) {
    const auto p = exactDecimal(pText), v = exactDecimal(wText);
    const auto pr = readDecimal(pText), vr = readDecimal(wText);
    // p = 0 is refused here because the formula divides by p.
    if (!p || !v || !pr || !vr || *p == 0) return refused("procenty.html");
    Working w;
    w.helpPage = "procenty.html";
    const std::string ps = *decimalText(*p), vs = *decimalText(*v);
    w.title = ps + "% liczby x to " + vs;
    auto& lines = w.lines;
    lines.push_back(
        textLine(ps + "% liczby x to " + vs + ". Z proporcji: " + ps + "% — " + vs + ", a 100% — x."));
    const mpq_class hundred = *v * 100;
    const mpq_class q = hundred / *p;
    lines.push_back(equationLine("x = " + vs + " · 100 : " + ps + " = " + *decimalText(hundred) + " : " + ps +
                                 " = " + exactChain(q)));
    const std::string window = numberFromPercent(*pr, *vr); // "X=…"
    const std::string shown = window.substr(2);
    const mpq_class scaled = q * 1000;
    std::string last = "x = ";
    // A whole q · 1000 means q has at most three decimals. If the window also shows it unchanged,
    // the answer needs no rounding lines.
    if (scaled.get_den() == 1 && plain(*decimalText(q)) == shown) {
        last += *decimalText(q);
    } else {
        roundingLines(lines, q, 3, shown);
        last += exactChain(q) + " ≈ " + shown;
    }
    lines.push_back(equationLine(last, "Wynik: "));
    return w;
}

Working percentRatioWorking(const std::string& aText, const std::string& bText) {
    const auto a = exactDecimal(aText), b = exactDecimal(bText);
    const auto ar = readDecimal(aText), br = readDecimal(bText);
    // b = 0 is refused because a is divided by b.
    if (!a || !b || !ar || !br || *b == 0) return refused("procenty.html");
    Working w;
    w.helpPage = "procenty.html";
    const std::string as = *decimalText(*a), bs = *decimalText(*b);
    w.title = "Jakim procentem liczby " + bs + " jest " + as;
    auto& lines = w.lines;
    lines.push_back(
        textLine("Dzielimy " + as + " przez " + bs + " i mnożymy przez 100, by dostać procenty."));
    const mpq_class r = *a / *b * 100;
    const std::string window = percentRatio(*ar, *br);
    // The window's sentence is "<a> stanowi <r>% z <b>": its r stands between them.
    const std::size_t from = window.find(" stanowi ") + 9;
    const std::string shown = window.substr(from, window.rfind("% z ") - from);
    const mpq_class scaled = r * 10000;
    // The same test as for three decimals, here with the four decimals percentRatio keeps.
    if (scaled.get_den() == 1 && plain(*decimalText(r)) == shown) {
        lines.push_back(equationLine(as + " : " + bs + " · 100 = " + exactChain(r)));
    } else {
        lines.push_back(equationLine(as + " : " + bs + " · 100 = " + exactChain(r) + " ≈ " + shown));
        roundingLines(lines, r, 4, shown);
    }
    // The last line repeats the window's whole sentence, not just r.
    lines.push_back(textLine("Wynik: " + window));
    return w;
}

Working percentWorking(const PercentCalculation& calculation, const std::vector<std::string>& texts) {
    auto text = [&texts](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    // The calculation is recognised by its address, so only these four constants match; any other
    // calculation gets the refused working. A missing text is passed on as an empty string.
    if (&calculation == &kPercentOf) return percentOfWorking(text(0), text(1));
    if (&calculation == &kNumberFromPercent) return numberFromPercentWorking(text(0), text(1));
    if (&calculation == &kPercentRatio) return percentRatioWorking(text(0), text(1));
    if (&calculation == &kCompoundInterest) return compoundWorking(text(0), text(1), text(2));
    return refused("procenty.html");
}

} // namespace kalkulin::percent
