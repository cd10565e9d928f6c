/*
 * Builds the worked conversion of the decimal field's text into a common fraction. parseDecimal
 * splits the text; a refused text gives the window's notice alone. A finite decimal is written
 * over a power of ten. A periodic decimal is named x, multiplied by two powers of ten whose
 * results share the same period after the comma, and the two are subtracted. The fraction is then
 * reduced and split into a mixed number, and the last line shows the answer fractionalPart gives
 * the window.
 */
#include "zamiana_working.h"

#include "zamiana.h"

#include "kalkulin2/working_text.h"

#include <gmpxx.h>

namespace kalkulin::fractions {

using namespace workingtext;

namespace {

// "2,54(345)" from the parts: the whole part grouped, the digits as typed.
std::string decimalOf(const mpz_class& whole, const std::string& decimals, const std::string& period) {
    std::string text = num(whole);
    if (decimals.empty() && period.empty()) return text;
    // The comma is written even when the text was typed with a dot.
    text += "," + decimals;
    if (!period.empty()) text += "(" + period + ")";
    return text;
}

// 10^e · x as a multiple of x in a working: "x", "10 · x", "100 000 · x".
std::string timesX(unsigned long e) {
    return e == 0 ? std::string("x") : num(tenTo(e)) + " · x";
}

} // namespace

Working zamianaWorking(const std::string& text) {
    Working w;
    w.helpPage = "zamiana.html";
    const std::optional<DecimalParts> parts = parseDecimal(text);
    if (!parts) {
        w.title = "Zamiana ułamka dziesiętnego";
        w.lines.push_back(textLine(kZamianaNotice));
        return w;
    }
    auto& lines = w.lines;
    // The whole part is never negative, because parseDecimal accepts digits only.
    const mpz_class whole(parts->whole);
    const std::string& decimals = parts->decimals;
    const std::string& period = parts->period;
    // The lengths count leading zeros, so "0,05" has m = 2.
    const auto m = static_cast<unsigned long>(decimals.size());
    const auto p = static_cast<unsigned long>(period.size());
    const std::string given = decimalOf(whole, decimals, period);
    w.title = "Zamiana " + given + " na ułamek zwykły";

    // The window's own answer: the whole part and the fractional part in lowest terms.
    const Fraction f = fractionalPart(decimals, period);
    // For "2.5", f = 1/2 and shown is "2 i 1/2"; with a zero whole part only "1/2" remains.
    std::string shown;
    if (f.numerator == 0)
        shown = num(whole);
    else
        shown = (parts->whole != 0 ? num(whole) + " i " : std::string()) + num(f.numerator) + "/" +
                num(f.denominator);

    // Both "7" and "7," have no digits after the separator and end here.
    if (m == 0 && p == 0) {
        lines.push_back(textLine("Liczba " + given + " nie ma cyfr po przecinku: jest liczbą całkowitą."));
        lines.push_back(equationLine(given + " = " + shown, "Wynik: "));
        return w;
    }

    const mpz_class dValue = decimals.empty() ? mpz_class(0) : mpz_class(decimals, 10);
    const mpz_class qValue = period.empty() ? mpz_class(0) : mpz_class(period, 10);
    mpz_class top, bottom; // x = top/bottom before reducing
    if (p == 0) {
        // For "2.54", m = 2, bottom = 100 and top = 254, giving "2,54 = 254/100".
        bottom = tenTo(m);
        top = whole * bottom + dValue;
        lines.push_back(textLine("Ułamek dziesiętny o " +
                                 counted(static_cast<std::int64_t>(m), "cyfrze", "cyfrach", "cyfrach") +
                                 " po przecinku zapisujemy w mianowniku " + num(bottom) + ":"));
        lines.push_back(equationLine(given + " = " + num(top) + "/" + num(bottom)));
    } else {
        // 10^(m+p) · x and 10^m · x have the same digits after the comma: the period.
        const mpz_class high = whole * tenTo(m + p) + dValue * tenTo(p) + qValue;
        const mpz_class low = whole * tenTo(m) + dValue;
        top = high - low;
        bottom = tenTo(m + p) - tenTo(m);
        lines.push_back(equationLine("x = " + given, "Oznaczamy: "));
        if (m == 0)
            lines.push_back(
                textLine("Mnożymy x przez " + num(tenTo(p)) +
                         ": przecinek przesuwa się o cały okres, a po przecinku zostaje ten sam okres."));
        else
            lines.push_back(textLine("Mnożymy x przez " + num(tenTo(m + p)) +
                                     ", by przesunąć przecinek za pierwszy okres, i przez " + num(tenTo(m)) +
                                     ", by przesunąć go tuż przed okres:"));
        const std::string highText = num(high) + ",(" + period + ")";
        const std::string lowText = num(low) + ",(" + period + ")";
        lines.push_back(equationLine(timesX(m + p) + " = " + highText));
        if (m > 0) lines.push_back(equationLine(timesX(m) + " = " + lowText));
        lines.push_back(textLine("Odejmujemy stronami: cyfry po przecinku się znoszą."));
        lines.push_back(
            equationLine(num(bottom) + " · x = " + highText + " − " + lowText + " = " + num(top)));
        lines.push_back(
            equationLine("x = " + num(top) + "/" + num(bottom), "Dzielimy przez " + num(bottom) + ": "));
    }

    mpq_class value(top, bottom);
    value.canonicalize();
    // The gcd is taken only when top is non-zero; 15/90 has g = 15 and reduces to 1/6.
    const mpz_class g = top == 0 ? bottom : mpz_class(gcd(top, bottom));
    std::string current = num(top) + "/" + num(bottom);
    if (top == 0) {
        lines.push_back(equationLine(current + " = 0"));
    } else if (g > 1) {
        lines.push_back(equationLine("NWD(" + num(top) + ", " + num(bottom) + ") = " + num(g), "Skracamy: "));
        current = frac(value);
        lines.push_back(equationLine(num(top) + "/" + num(bottom) + " = " + current));
    }
    // value is never negative here, so a plain value > 1 test suffices; 254/100 becomes 127/50 and
    // then "2 i 27/50".
    if (value.get_den() != 1 && value > 1) {
        const mpz_class wholePart = value.get_num() / value.get_den();
        const mpz_class rest = value.get_num() % value.get_den();
        lines.push_back(equationLine(current + " = " + num(wholePart) + " i " + frac(rest, value.get_den()),
                                     "Wyłączamy całości: "));
    }
    // A period of nines gives a fractional part of 1/1, for example "2,(9)", which the window
    // shows as "2 i 1/1" while the working reaches 27/9 = 3.
    if (f.numerator != 0 && f.numerator == f.denominator)
        lines.push_back(textLine("Okno pokazuje część ułamkową jako " + num(f.numerator) + "/" +
                                 num(f.denominator) + ", czyli jedną całość."));
    lines.push_back(equationLine(given + " = " + shown, "Wynik: "));
    return w;
}

} // namespace kalkulin::fractions
