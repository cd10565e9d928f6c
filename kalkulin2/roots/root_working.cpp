/*
 * Writes the root window's worked solution as lines. Radicands 0 and 1 and degree 1 get short
 * special cases. Any other input gets a factorisation column, the prime product and its power
 * form, the grouping by the degree, and a chain to the result. The result text comes from the same
 * rootLines as the window, so the working ends on what the window shows. The string overload
 * repeats pierwiastekAction's checks.
 */
#include "root_working.h"

#include "digit_field.h"
#include "root_extraction.h"

#include "common/logic/prime_factors.h"
#include "kalkulin2/working_text.h"

#include <map>
#include <vector>

namespace kalkulin::roots {

using namespace workingtext;

namespace {

// Characters, not bytes, of a UTF-8 text.
std::size_t width(const std::string& text) {
    std::size_t n = 0;
    // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx); "√2" is four bytes and two
    // characters.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    // The separator goes only between parts; an empty list gives "".
    for (const std::string& part : parts) out += (out.empty() ? "" : " · ") + part;
    return out;
}

} // namespace

std::string rootSign(std::int32_t k) {
    if (k == 2) return "√";
    if (k == 3) return "∛";
    return sup(k) + "√";
}

Working rootWorking(std::int32_t n, std::int32_t k) {
    Working w;
    w.helpPage = "pierwiastek.html";
    const std::string sign = rootSign(k);
    const std::string given = sign + num(std::int64_t{n});
    w.title = given;
    auto& lines = w.lines;

    // What the window shows: the factor before the root, and the root with what stays under it.
    const RootLines shown = rootLines(extractRoot(n, k), k);
    // For 72 and k = 2 this is "6√2"; for 49 it is "7", since no root stays; for 7 it is "√7",
    // since the factor is empty.
    const std::string result = (shown.przed.empty() ? "" : num(mpz_class(shown.przed, 10))) +
                               (shown.pod.empty() ? "" : sign + num(mpz_class(shown.pod, 10)));

    if (n <= 1) {
        lines.push_back(textLine("Pod pierwiastkiem jest " + num(std::int64_t{n}) +
                                 ": nie ma czynnika, który dałoby się wyłączyć."));
        lines.push_back(equationLine(given + " = " + num(std::int64_t{n}), "Wynik: "));
        return w;
    }
    // With degree 1 every exponent goes wholly into r, so the result is n itself.
    if (k == 1) {
        lines.push_back(textLine("Pierwiastek stopnia 1 z liczby to ta sama liczba: cała wychodzi przed "
                                 "pierwiastek."));
        lines.push_back(textLine("Wynik: " + result));
        return w;
    }

    // The column: each row the number left and its smallest prime factor.
    const std::vector<std::int32_t> factors = primeFactors(n);
    std::vector<std::string> left;
    std::int64_t rest = n;
    // Each row holds the number before dividing by its smallest prime, plus a final row for 1. 12
    // gives "12 | 2", " 6 | 2", " 3 | 3", " 1 |", right-aligned to the first number's width.
    for (std::int32_t f : factors) {
        left.push_back(num(rest));
        rest /= f;
    }
    left.push_back(num(rest));
    const std::size_t wide = width(left.front());
    lines.push_back(textLine("Rozkładamy liczbę podpierwiastkową na czynniki pierwsze:"));
    for (std::size_t i = 0; i < left.size(); ++i) {
        std::string row(wide - width(left[i]), ' ');
        row += left[i] + " |";
        if (i < factors.size()) row += " " + num(std::int64_t{factors[i]});
        lines.push_back(columnLine(row));
    }

    std::vector<std::string> all;
    std::map<std::int32_t, std::int32_t> exponents;
    for (std::int32_t f : factors) {
        all.push_back(num(std::int64_t{f}));
        ++exponents[f];
    }
    std::vector<std::string> powers;
    for (auto [p, e] : exponents) powers.push_back(num(std::int64_t{p}) + (e > 1 ? sup(e) : ""));
    if (factors.size() == 1) {
        lines.push_back(textLine(num(std::int64_t{n}) + " jest liczbą pierwszą."));
    } else {
        std::string chain = num(std::int64_t{n}) + " = " + joined(all);
        // The power form is added only when a prime repeats: 12 = 2 · 2 · 3 = 2² · 3.
        if (powers.size() < all.size()) chain += " = " + joined(powers);
        lines.push_back(equationLine(chain));
    }

    // Groups of k equal factors, each a k-th power, and the factors left over.
    std::vector<std::string> grouped, out;
    std::vector<std::string> under;
    // The k-th powers come first, then the leftovers. For 72 and k = 2: grouped 2², 3², 2; out 2,
    // 3; under 2.
    for (auto [p, e] : exponents) {
        for (std::int32_t i = 0; i < e / k; ++i) {
            grouped.push_back(num(std::int64_t{p}) + sup(k));
            out.push_back(num(std::int64_t{p}));
        }
    }
    for (auto [p, e] : exponents)
        for (std::int32_t i = 0; i < e % k; ++i) under.push_back(num(std::int64_t{p}));
    for (const std::string& u : under) grouped.push_back(u);

    lines.push_back(
        textLine("Czynniki łączymy w grupy po " + num(std::int64_t{k}) +
                 " jednakowe (tyle, ile wynosi stopień pierwiastka); z każdej grupy jeden czynnik "
                 "wychodzi przed pierwiastek, reszta zostaje pod nim."));
    // No prime reaches exponent k, so nothing is taken out.
    if (out.empty()) {
        lines.push_back(
            textLine("Żaden czynnik nie występuje " + num(std::int64_t{k}) + " razy: nic nie wyłączamy."));
    } else {
        std::string chain = given + " = " + sign + "(" + joined(all) + ")";
        const std::string groups = sign + "(" + joined(grouped) + ")";
        if (groups != sign + "(" + joined(all) + ")") chain += " = " + groups;
        std::string taken = joined(out);
        if (!under.empty())
            taken += " · " + sign + (under.size() == 1 ? under[0] : "(" + joined(under) + ")");
        chain += " = " + taken;
        // "2 · 3 · √2" differs from "6√2" and is followed by it; a single factor with nothing
        // under the root already equals the result.
        if (taken != result) chain += " = " + result;
        lines.push_back(equationLine(chain));
    }
    // Equal when nothing changed, e.g. √7; the final line then shows the result alone rather than
    // "√7 = √7".
    if (given == result)
        lines.push_back(textLine("Wynik: " + result));
    else
        lines.push_back(equationLine(given + " = " + result, "Wynik: "));
    return w;
}

Working rootWorking(const std::string& pierw, const std::string& st) {
    // Both texts are parsed here, unlike pierwiastekAction; the accepted inputs are the same.
    const std::optional<std::int32_t> n = digitsValue(pierw), k = digitsValue(st);
    if (n && k && *k > 0) return rootWorking(*n, *k);
    Working w;
    w.title = "Wyłączanie czynnika przed znak pierwiastka";
    w.helpPage = "pierwiastek.html";
    w.lines.push_back(textLine(kEnterDataNotice));
    return w;
}

} // namespace kalkulin::roots
