/*
 * Builds the step-by-step explanation of a fraction's decimal expansion as a Working with a title,
 * a help page and lines. The numeric overload reduces the fraction by its gcd and factorises the
 * reduced denominator. It then says whether the expansion ends, and replays the long division with
 * the same pre-period and period counts that expansionText derives. It closes with expansionText's
 * own result, minus any digit count. The text overload first runs expansionAction, so refused
 * input gives a working made only of its notices.
 */
#include "expansion_working.h"

#include "expansion.h"
#include "expansion_action.h"

#include "common/logic/gcd.h"
#include "common/logic/prime_factors.h"
#include "kalkulin2/working_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kalkulin::fractions {

using namespace workingtext;

namespace {

// Steps of the long division shown in full; a longer division shows its first
// kHeadSteps and its last kTailSteps.
constexpr std::int32_t kFullSteps = 40;
// With these values, a 60-step division shows steps 1–20, then one line saying 38 steps were
// skipped, then steps 59 and 60.
constexpr std::int32_t kHeadSteps = 20;
constexpr std::int32_t kTailSteps = 2;

// n as a product of prime powers: "2³ · 3".
std::string primePowers(std::int32_t n) {
    // Equal primes arrive adjacent, so each run becomes one base with its run length as exponent:
    // 24 gives 2,2,2,3, which becomes "2" with exponent 3, then " · 3".
    const std::vector<std::int32_t> factors = primeFactors(n);
    std::string out;
    for (std::size_t i = 0; i < factors.size();) {
        std::size_t j = i;
        while (j < factors.size() && factors[j] == factors[i]) ++j;
        if (!out.empty()) out += " · ";
        out += num(std::int64_t{factors[i]});
        if (j - i > 1) out += sup(static_cast<long>(j - i));
        i = j;
    }
    return out;
}

} // namespace

Working expansionWorking(std::int32_t numerator, std::int32_t denominator) {
    Working w;
    const std::string given = num(std::int64_t{numerator}) + "/" + num(std::int64_t{denominator});
    w.title = "Rozwinięcie dziesiętne ułamka " + given;
    w.helpPage = "rozwiniecie.html";
    auto& lines = w.lines;

    const std::int64_t g = gcd(numerator, denominator);
    const std::int64_t a = numerator / g, b = denominator / g;
    const std::string reduced = b == 1 ? num(a) : num(a) + "/" + num(b);
    // The reduction is shown only when something cancels, and a zero numerator is never presented
    // as a reduction.
    if (g > 1 && numerator != 0) {
        lines.push_back(equationLine("NWD(" + num(std::int64_t{numerator}) + ", " +
                                         num(std::int64_t{denominator}) + ") = " + num(g),
                                     "Skracamy ułamek: "));
        lines.push_back(equationLine(given + " = " + reduced));
    }

    // The whole text the window shows, and the expansion without the digit count.
    const std::string shown = expansionText(numerator, denominator);
    // When no digit count was appended, find gives npos, and substr then keeps the whole text.
    const std::size_t countAt = shown.find(kDigitCount);
    const std::string expansion = shown.substr(0, countAt);

    // A reduced denominator of 1 means a whole number, so there is no factorisation and no
    // division to show.
    if (b == 1) {
        lines.push_back(textLine(numerator == 0
                                     ? "Licznik jest zerem, więc ułamek jest równy 0."
                                     : "Mianownik po skróceniu to 1: ułamek jest liczbą całkowitą."));
        lines.push_back(equationLine(given + " = " + expansion, "Wynik: "));
        return w;
    }

    std::int64_t core = b;
    std::int32_t twos = 0, fives = 0;
    for (; core % 2 == 0; core /= 2) ++twos;
    for (; core % 5 == 0; core /= 5) ++fives;
    const std::int32_t before = std::max(twos, fives);
    const std::int32_t period = periodLength(static_cast<std::int32_t>(core));

    const std::vector<std::int32_t> factors = primeFactors(static_cast<std::int32_t>(b));
    // The denominator is above 1 here, so a single prime factor means it is itself prime.
    if (factors.size() == 1)
        lines.push_back(textLine("Mianownik " + num(b) + " jest liczbą pierwszą."));
    else
        lines.push_back(
            equationLine(num(b) + " = " + primePowers(static_cast<std::int32_t>(b)), "Rozkład mianownika: "));

    const std::string powers = "wykładników przy 2 i przy 5: " + num(std::int64_t{before}) + ".";
    // With no factor besides 2 and 5 left, the period is 0 and the expansion ends after the
    // pre-period digits.
    if (core == 1) {
        lines.push_back(
            textLine("Mianownik nie ma czynników pierwszych innych niż 2 i 5, więc rozwinięcie jest "
                     "skończone. Cyfr po przecinku jest tyle, ile wynosi większy z " +
                     powers));
    } else if (before == 0) {
        lines.push_back(
            textLine("Mianownik ma czynnik pierwszy inny niż 2 i 5, więc rozwinięcie jest "
                     "nieskończone okresowe. Nie ma w nim czynnika 2 ani 5, więc okres zaczyna się "
                     "zaraz po przecinku."));
    } else {
        lines.push_back(
            textLine("Mianownik ma czynnik pierwszy inny niż 2 i 5, więc rozwinięcie jest "
                     "nieskończone okresowe. Przed okresem stoi tyle cyfr, ile wynosi większy z " +
                     powers));
    }

    lines.push_back(textLine("Dzielimy pisemnie " + num(a) + " : " + num(b) +
                             ". W każdym kroku resztę mnożymy przez 10 i dzielimy przez " + num(b) +
                             ": iloraz to kolejna cyfra, a reszta przechodzi do następnego kroku."));
    lines.push_back(
        equationLine(num(a) + " = " + num(a / b) + " · " + num(b) + " + " + num(a % b), "Część całkowita: "));

    const std::int32_t steps = before + period;
    std::int64_t x = a % b;
    std::int64_t periodStart = x; // the remainder before the first digit of the period
    for (std::int32_t i = 1; i <= steps; ++i) {
        // The remainder held just before the first period digit is the one that reappears after
        // the period. For 1/6 (before 1, period 1), step 1 gives digit 1 and remainder 4, and step
        // 2 starts from 4 and ends with remainder 4 again.
        if (i == before + 1) periodStart = x;
        // x is always below b, so x·10 stays small, and digit is the next decimal digit from 0 to
        // 9.
        const std::int64_t digit = x * 10 / b, rest = x * 10 % b;
        const bool show = steps <= kFullSteps || i <= kHeadSteps || i > steps - kTailSteps;
        if (show)
            lines.push_back(equationLine(
                num(x) + " · 10 = " + num(digit) + " · " + num(b) + " + " + num(rest),
                "Krok " + num(std::int64_t{i}) + " — cyfra " + num(digit) + ", reszta " + num(rest) + ": "));
        // The skip note goes right after the last head step, so the tail steps follow it in order.
        if (steps > kFullSteps && i == kHeadSteps)
            lines.push_back(textLine(
                "… dalej tak samo: " + counted(steps - kHeadSteps - kTailSteps, "krok", "kroki", "kroków") +
                " pominięto, ostatnie " + num(std::int64_t{kTailSteps}) + " poniżej."));
        x = rest;
    }
    if (period == 0) {
        lines.push_back(textLine("Reszta 0: dzielenie się kończy."));
    } else {
        lines.push_back(
            textLine("Reszta " + num(periodStart) + " powtórzyła się (była już przed " +
                     num(std::int64_t{before + 1}) +
                     ". cyfrą po przecinku): od tego miejsca cyfry się powtarzają, więc okres ma " +
                     counted(period, "cyfrę", "cyfry", "cyfr") + "."));
    }
    // The digit count is named in the lead only when the window's text carried one, which keeps
    // the final line matching what the window shows.
    const std::string lead = countAt == std::string::npos
                                 ? "Wynik: "
                                 : "Wynik (okres ma " + counted(period, "cyfrę", "cyfry", "cyfr") + "): ";
    lines.push_back(equationLine(given + " = " + expansion, lead));
    return w;
}

Working expansionWorking(const std::string& licznik, const std::string& mianownik) {
    const ExpansionReport report = expansionAction(licznik, mianownik);
    const std::optional<std::int32_t> a = fieldValue(licznik), b = fieldValue(mianownik);
    // A view is produced only after both fields were read, so the numeric overload gets exactly
    // the values the window used.
    if (report.view && a && b) return expansionWorking(*a, *b);
    Working w;
    w.title = "Rozwinięcie dziesiętne ułamka";
    w.helpPage = "rozwiniecie.html";
    for (const std::string& notice : report.notices) w.lines.push_back(textLine(notice));
    return w;
}

} // namespace kalkulin::fractions
