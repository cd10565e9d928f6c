/*
 * Builds the prime factorisation explanation after the same notice check as the window. It
 * recomputes the factors, writes the division column and argues why the last divisor is prime. It
 * ends with the product and the window's line rewritten for reading. A prime stops early after its
 * primality reason and the window's prime message.
 */
#include "factorisation_working.h"

#include "factorisation.h"
#include "prime_reason.h"

#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"
#include "kalkulin1/working_text.h"

namespace kalkulin::natural {

using namespace workingtext;

Working factorisationWorking(const std::string& text) {
    Working w;
    w.helpPage = "rozklad.html";
    if (const auto notice = factorNotice(text)) {
        w.title = "Rozkład na czynniki pierwsze";
        w.lines.push_back(textLine(*notice));
        return w;
    }
    const Factorisation result = factorise(text);
    const std::int64_t n = digitsToInt(text);
    // The factors are recomputed rather than parsed from result.text, then widened to 64 bits for
    // the column and product helpers.
    const std::vector<std::int32_t> f32 = primeFactors(static_cast<std::int32_t>(n));
    const std::vector<std::int64_t> factors(f32.begin(), f32.end());
    w.title = "Rozkład liczby " + grouped(n) + " na czynniki pierwsze";
    w.lines.push_back(
        textLine("Dzielimy liczbę przez najmniejszą liczbę pierwszą, przez którą się dzieli, "
                 "i tak samo iloraz, aż zostanie 1. Dzielniki piszemy po prawej stronie kreski:"));
    for (const std::string& row : divisionColumn(n, factors)) w.lines.push_back(columnLine(row));
    // Why the last divisor is prime: the column stops at it.
    const std::vector<std::int64_t> primes = trialPrimes(factors.back());
    if (factors.size() == 1) {
        w.lines.push_back(primeReason(n, primes));
        w.lines.push_back(textLine(result.text));
        return w;
    }
    // Largest factors 2, 3, 5 and 7 get no separate reason.
    if (factors.back() > 7) {
        w.lines.push_back(textLine("Ostatni dzielnik, " + grouped(factors.back()) + ", to liczba pierwsza:"));
        w.lines.push_back(primeReason(factors.back(), primes));
    }
    const std::string plain = product(factors), powers = powerProduct(factors);
    // The power form is appended only when it reads differently from the plain product.
    w.lines.push_back(equationLine(grouped(n) + " = " + plain + (powers != plain ? " = " + powers : "")));
    w.lines.push_back(textLine("Okno zapisuje mnożenie gwiazdką: * znaczy ·."));
    // The window's line, the number as typed.
    std::string line = result.text;
    std::string written;
    // Rewrites the window's "12=2*2*3" with a spaced " = " and the times sign. The number stays as
    // typed, so "012" keeps its zero.
    for (const char c : line) {
        if (c == '=')
            written += " = ";
        else if (c == '*')
            written += kTimes;
        else
            written += c;
    }
    w.lines.push_back(equationLine(written, "Wynik: "));
    return w;
}

} // namespace kalkulin::natural
