/*
 * Builds the step-by-step working of the positional-base window. It runs the same convertAction as
 * the window, so a notice ends the working with the window's own message, and the final line shows
 * the exact digits the window shows. The steps in between are recomputed with GMP integers. First
 * comes the sum of digits times powers of the source base, unless the source is 10. Then comes
 * repeated division by the target base, unless the target is 10.
 */
#include "bases_working.h"

#include "bases.h"
#include "fieldtext.h"

#include "common/logic/numtext.h"
#include "kalkulin1/working_text.h"

#include <variant>

namespace kalkulin::numerals {

using namespace workingtext;

namespace {

// Digits as written in a base: with the base as a subscript, except for base 10.
std::string written(const std::string& digits, int base) {
    // For example, "101" in base 2 becomes "101₂", while base 10 digits stay bare.
    return base == 10 ? digits : digits + subscript(base);
}

// Remainders here are below the target base, at most 16, so the value is 0..15.
char digitChar(unsigned long value) {
    return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

} // namespace

Working basesWorking(const std::string& number, const std::string& source, const std::string& target) {
    Working w;
    // Set before the branch, so a working that holds only a notice also links to the help page.
    w.helpPage = "systemy.html";
    const Outcome<std::string> outcome = convertAction(number, source, target);
    if (const auto* notice = std::get_if<Notice>(&outcome)) {
        w.title = "Zamiana systemów";
        w.lines.push_back(textLine(notice->text));
        return w;
    }
    // The notice case has returned, so only the digit string remains in the outcome.
    const std::string& result = std::get<std::string>(outcome);
    const int s = digitsToInt(source), t = digitsToInt(target);
    w.title = "Zamiana " + written(number, s) + " na system o podstawie " + std::to_string(t);
    const std::string from = written(number, s), to = written(result, t);
    // With equal bases, convertNumber only drops leading zeros: "0101" in base 2 gives "101₂".
    if (s == t) {
        w.lines.push_back(
            textLine("Obie podstawy są takie same, więc cyfry się nie zmieniają; znikają tylko zera "
                     "na początku."));
        w.lines.push_back(equationLine(from + " = " + to, "Wynik: "));
        return w;
    }
    // The value: the digits times the powers of the source base.
    mpz_class value = 0;
    const std::vector<std::string_view> digits = characters(number);
    if (s == 10) {
        // A decimal source needs no sum to be shown; GMP parses the typed digits directly, leading
        // zeros included.
        value = mpz_class(std::string(number), 10);
    } else {
        w.lines.push_back(
            textLine("Najpierw zamieniamy na system dziesiątkowy: cyfrę każdego miejsca mnożymy przez "
                     "potęgę podstawy " +
                     std::to_string(s) + " (od prawej: " + std::to_string(s) + "⁰, " + std::to_string(s) +
                     "¹, " + std::to_string(s) + "², …) i dodajemy."));
        bool letters = false;
        std::string terms, values;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int d = digitValue(digits[i]);
            letters = letters || d >= 10;
            // Places count from the right. For "1A" in base 16, the terms are 1·16¹ + 10·16⁰,
            // which is 16 + 10 = 26.
            const auto place = static_cast<unsigned long>(digits.size() - 1 - i);
            mpz_class weight;
            mpz_ui_pow_ui(weight.get_mpz_t(), static_cast<unsigned long>(s), place);
            value += d * weight;
            terms += (i > 0 ? " + " : "") + std::to_string(d) + kTimes + std::to_string(s) +
                     superscript(static_cast<std::int64_t>(place));
            values += (i > 0 ? " + " : "") + grouped(mpz_class(d * weight));
        }
        if (letters) w.lines.push_back(textLine("Cyfry A, B, C, D, E, F znaczą 10, 11, 12, 13, 14, 15."));
        // The middle list of products is left out for a single digit, where it would repeat the
        // value.
        w.lines.push_back(equationLine(from + " = " + terms + (digits.size() > 1 ? " = " + values : "") +
                                       " = " + grouped(value)));
    }
    // For target 10 the decimal value is already the result, so no divisions are shown.
    if (t != 10) {
        w.lines.push_back(textLine("Dzielimy przez " + std::to_string(t) +
                                   " z resztą, potem iloraz znowu, aż iloraz "
                                   "wyniesie 0. Reszty czytane od dołu to cyfry wyniku:"));
        std::string remainders;
        bool big = false;
        mpz_class v = value;
        // A do-while, so a value of 0 still gets one line and the remainder "0". For 26 to base
        // 16: 26 = 1×16 + 10 ("A"), then 1 = 0×16 + 1. Read from the bottom, that gives "1A".
        do {
            const mpz_class q = v / t, r = v % t;
            w.lines.push_back(equationLine(grouped(v) + " = " + grouped(q) + kTimes + std::to_string(t) +
                                           " + " + r.get_str()));
            big = big || r >= 10;
            // Inserting at the front makes the string read from the last remainder to the first,
            // the order of the result digits.
            remainders.insert(remainders.begin(), digitChar(r.get_ui()));
            v = q;
        } while (v > 0);
        if (big) w.lines.push_back(textLine("Reszty od 10 do 15 zapisujemy cyframi A, B, C, D, E, F."));
        std::string read;
        for (std::size_t i = 0; i < remainders.size(); ++i)
            read += (i > 0 ? ", " : "") + std::string(1, remainders[i]);
        w.lines.push_back(textLine("Reszty od dołu: " + read + "."));
    }
    w.lines.push_back(equationLine(from + " = " + to, "Wynik: "));
    return w;
}

} // namespace kalkulin::numerals
