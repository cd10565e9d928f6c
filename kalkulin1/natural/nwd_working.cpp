/*
 * Builds the GCD/LCM explanation. It reruns the window's action for the notice and the final
 * lines, and factorises both numbers in side-by-side division columns. NWD comes from matching
 * common prime factors, and NWW from the first number's factors plus the second's unmatched ones.
 * Euclid's steps then check NWD, and a·b : g checks NWW. The matching walk expects both factor
 * lists in ascending order.
 */
#include "nwd_working.h"

#include "nwd.h"

#include "common/logic/gcd.h"
#include "common/logic/numtext.h"
#include "common/logic/prime_factors.h"
#include "kalkulin1/working_text.h"

#include <algorithm>
#include <cstdint>
#include <variant>

namespace kalkulin::natural {

using namespace workingtext;

namespace {

// Widens the 32-bit factors to the 64-bit vectors the column and product helpers take.
std::vector<std::int64_t> factorsOf(std::int32_t n) {
    const std::vector<std::int32_t> f = primeFactors(n);
    return {f.begin(), f.end()};
}

} // namespace

Working nwdWorking(const std::string& first, const std::string& second) {
    Working w;
    w.helpPage = "nwd.html";
    const Outcome<NwdLines> outcome = nwdAction(first, second);
    if (const auto* notice = std::get_if<Notice>(&outcome)) {
        w.title = "NWD i NWW";
        w.lines.push_back(textLine(notice->text));
        return w;
    }
    const NwdLines& result = std::get<NwdLines>(outcome);
    const std::int32_t a = digitsToInt(first), b = digitsToInt(second);
    // The title rewrites the numbers from their values, while the closing result lines keep the
    // texts as typed.
    const std::string pair = "(" + intToStr(a) + ", " + intToStr(b) + ")";
    w.title = "NWD" + pair + " i NWW" + pair;

    const std::vector<std::int64_t> fa = factorsOf(a), fb = factorsOf(b);
    w.lines.push_back(textLine("Rozkładamy obie liczby na czynniki pierwsze:"));
    for (const std::string& row : sideBySide(divisionColumn(a, fa), divisionColumn(b, fb), 6))
        w.lines.push_back(columnLine(row));
    // A value of 1 has an empty factor list and gets its own sentence instead of a product.
    for (const auto& [n, f] : {std::pair{a, fa}, std::pair{b, fb}}) {
        if (f.empty())
            w.lines.push_back(textLine("1 nie ma czynników pierwszych."));
        else
            w.lines.push_back(equationLine(grouped(std::int64_t{n}) + " = " + product(f)));
    }

    // The common factors: each factor of b matched by an unused equal factor of a.
    std::vector<std::int64_t> common, missing;
    // i only moves forward through fa, so each factor of a is matched at most once. For example,
    // with a = 12 (2, 2, 3) and b = 18 (2, 3, 3), common becomes 2, 3 and missing becomes 3.
    std::size_t i = 0;
    for (std::int64_t f : fb) {
        while (i < fa.size() && fa[i] < f) ++i;
        if (i < fa.size() && fa[i] == f) {
            common.push_back(f);
            ++i;
        } else {
            missing.push_back(f);
        }
    }
    const std::int64_t g = gcd(a, b);
    const std::string nwd = "NWD" + pair, nww = "NWW" + pair;
    // Without common factors the two numbers are coprime and NWD is 1.
    if (common.empty()) {
        w.lines.push_back(textLine("Liczby nie mają wspólnych czynników pierwszych, więc ich NWD to 1."));
        w.lines.push_back(equationLine(nwd + " = 1"));
    } else {
        w.lines.push_back(textLine("Wspólne czynniki obu rozkładów: " + list(common, "i") + "."));
        w.lines.push_back(
            equationLine(nwd + " = " + (common.size() > 1 ? product(common) + " = " : "") + grouped(g),
                         "NWD to iloczyn wspólnych czynników: "));
    }
    // Continuing the example, 2 · 2 · 3 · 3 = 36.
    std::vector<std::int64_t> lcmFactors = fa;
    lcmFactors.insert(lcmFactors.end(), missing.begin(), missing.end());
    // Exact integers; dividing by g before multiplying by b keeps the quotient whole.
    const mpz_class m = mpz_class(a) / g * b;
    w.lines.push_back(equationLine(
        nww + " = " + (lcmFactors.size() > 1 ? product(lcmFactors) + " = " : "") + grouped(m),
        missing.empty() ? "NWW to iloczyn czynników pierwszej liczby (drugiej niczego nie brakuje): "
                        : "NWW to iloczyn czynników pierwszej liczby i brakujących czynników drugiej: "));

    w.lines.push_back(textLine("Sprawdzamy NWD algorytmem Euklidesa: dzielimy większą liczbę przez mniejszą "
                               "z resztą, potem dzielnik przez resztę, aż reszta wyniesie 0."));
    // The same Euclid steps as gcd, each written as x = q · y + r. The last nonzero divisor left
    // in x is NWD.
    std::int64_t x = std::max(a, b), y = std::min(a, b);
    while (y > 0) {
        const std::int64_t q = x / y, r = x % y;
        w.lines.push_back(
            equationLine(grouped(x) + " = " + grouped(q) + kTimes + grouped(y) + " + " + grouped(r)));
        x = y;
        y = r;
    }
    w.lines.push_back(textLine("Reszta 0: NWD to ostatni dzielnik, " + grouped(x) + "."));
    w.lines.push_back(equationLine(nww + " = " + grouped(std::int64_t{a}) + kTimes +
                                       grouped(std::int64_t{b}) + " : " + grouped(g) + " = " + grouped(m),
                                   "Sprawdzenie NWW: "));
    // The action's own lines close the working, so its last two lines are the window's.
    w.lines.push_back(equationLine(result.nwd, "Wynik: "));
    w.lines.push_back(equationLine(result.nww, "Wynik: "));
    return w;
}

} // namespace kalkulin::natural
