/*
 * Builds the workings of the Roman-numeral window in both directions from the same toRoman and
 * fromRoman the window uses, so the shown result and comment match it. placeValues splits a number
 * into its nonzero place parts and explains the subtractive ones; both directions share it.
 * fromRomanWorking retraces romanValue's pair scan step by step. It then uses fromRoman's comment
 * to choose between a plain result, the correct spelling, or the range explanation.
 */
#include "roman_working.h"

#include "fieldtext.h"
#include "roman.h"

#include "common/logic/numtext.h"
#include "kalkulin1/working_text.h"

namespace kalkulin::numerals {

using namespace workingtext;

namespace {

// n (1..3999) split by place value, each part with its letters, and the
// subtractive parts explained.
void placeValues(Working& w, std::int64_t n) {
    // Only nonzero places are kept: 3040 gives 3000 and 40.
    std::vector<std::int64_t> parts;
    for (std::int64_t scale = 1000; scale >= 1; scale /= 10)
        if (n / scale % 10 != 0) parts.push_back(n / scale % 10 * scale);
    std::string sum, letters;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sum += (i > 0 ? " + " : "") + std::to_string(parts[i]);
        // Each part lies in 1..3999 whenever n does, so the numeral exists.
        letters += (i > 0 ? " + " : "") + *romanNumeral(parts[i]);
    }
    w.lines.push_back(
        equationLine(std::to_string(n) + " = " + (parts.size() > 1 ? sum + " = " : "") + letters,
                     "Tysiące, setki, dziesiątki i jedności osobno: "));
    for (std::int64_t part : parts) {
        // The leading digit of the part, for example 900 / 100 = 9.
        const std::int64_t digit = part / (part >= 1000 ? 1000 : part >= 100 ? 100 : part >= 10 ? 10 : 1);
        // Only digits 4 and 9 are spelled by subtraction.
        if (digit != 4 && digit != 9) continue;
        const std::int64_t unit = part / digit;
        // For 900, unit is 100 and larger is 1000, giving "CM = 1000 − 100 = 900". For 40, the
        // line reads "XL = 50 − 10 = 40".
        const std::int64_t larger = part + unit;
        w.lines.push_back(equationLine(*romanNumeral(part) + " = " + std::to_string(larger) + " " + kMinus +
                                           " " + std::to_string(unit) + " = " + std::to_string(part),
                                       "Mniejsza litera przed większą odejmuje się: "));
    }
}

} // namespace

Working toRomanWorking(const std::string& decimal) {
    Working w;
    w.helpPage = "rzymski.html";
    const RomanConversion conversion = toRoman(decimal);
    // toRoman has already parsed this text, so a non-number has thrown before this line.
    const std::int32_t n = digitsToInt(decimal);
    w.title = "Liczba " + std::to_string(n) + " w zapisie rzymskim";
    // An empty result comes only from a number outside 1..3999.
    if (conversion.result.empty()) {
        w.lines.push_back(
            textLine("Cyframi rzymskimi I, V, X, L, C, D, M zapisujemy liczby od 1 do 3999: nie ma "
                     "znaku dla zera, a większych liczb nie zapiszemy bez powtarzania M więcej niż "
                     "trzy razy."));
        w.lines.push_back(textLine(conversion.comment));
        return w;
    }
    w.lines.push_back(textLine("Litery: I 1, V 5, X 10, L 50, C 100, D 500, M 1000. Każdą część liczby "
                               "zapisujemy osobno i litery stawiamy obok siebie."));
    placeValues(w, n);
    w.lines.push_back(equationLine(std::to_string(n) + " = " + conversion.result, "Wynik: "));
    return w;
}

Working fromRomanWorking(const std::string& roman) {
    Working w;
    w.helpPage = "rzymski.html";
    const RomanConversion conversion = fromRoman(roman);
    w.title = "Zapis rzymski " + roman;
    const std::vector<std::string_view> letters = characters(roman);
    if (letters.empty()) {
        w.lines.push_back(
            textLine("Pole jest puste: jego wartość to 0, a zera nie zapisuje się cyframi rzymskimi."));
        w.lines.push_back(textLine("Wynik: " + conversion.result + "; okno pisze: " + conversion.comment));
        return w;
    }
    w.lines.push_back(
        textLine("Czytamy od lewej. Litera przed większą tworzy z nią parę: od większej odejmujemy "
                 "mniejszą. Każda inna litera dodaje swoją wartość."));
    // The window's pair scan, step by step.
    std::vector<std::int64_t> terms;
    for (std::size_t i = 0; i < letters.size();) {
        const int a = romanLetterValue(letters[i]);
        // The last letter gets a partner value of 0, so it can never start a pair.
        const int b = i + 1 < letters.size() ? romanLetterValue(letters[i + 1]) : 0;
        const std::string one(letters[i]);
        // With a at 0, a >= b means the next character is also worth 0. A non-letter before a real
        // letter instead takes the pair branch, as romanValue does: "?X" gives 10 − 0 = 10.
        if (a == 0 && (i + 1 == letters.size() || a >= b)) {
            w.lines.push_back(textLine("„" + one + "” nie jest cyfrą rzymską: liczy się jako 0."));
            terms.push_back(0);
            ++i;
        } else if (i + 1 < letters.size() && a < b) {
            const std::string pair = one + std::string(letters[i + 1]);
            const std::string difference =
                std::to_string(b) + " " + kMinus + " " + std::to_string(a) + " = " + std::to_string(b - a);
            // A canonical pair such as "IV" is shown as "IV = 5 − 1 = 4". A pair like "IC" (99,
            // whose numeral is "XCIX") or one that starts with a non-letter gets the label that
            // the smaller letter stands first. A missing numeral never equals the pair.
            if (romanNumeral(b - a) == pair && a > 0)
                w.lines.push_back(equationLine(pair + " = " + difference));
            else
                w.lines.push_back(
                    equationLine(difference, pair + ": " + one + " stoi przed większą literą: "));
            terms.push_back(b - a);
            i += 2;
        } else {
            w.lines.push_back(equationLine(one + " = " + std::to_string(a)));
            terms.push_back(a);
            ++i;
        }
    }
    // Adds up the same terms as romanValue, so total equals the value fromRoman shows.
    std::int64_t total = 0;
    std::string sum;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        total += terms[i];
        sum += (i > 0 ? " + " : "") + std::to_string(terms[i]);
    }
    if (terms.size() > 1) w.lines.push_back(equationLine(sum + " = " + std::to_string(total), "Razem: "));
    // An empty comment means the text was already the canonical numeral.
    if (conversion.comment.empty()) {
        w.lines.push_back(equationLine(roman + " = " + conversion.result, "Wynik: "));
        return w;
    }
    // A canonical numeral exists, so total lies in 1..3999 and only the spelling was wrong; the
    // correct split follows. Otherwise total is 0 or above 3999.
    if (const auto canonical = romanNumeral(total)) {
        w.lines.push_back(
            textLine("Ten zapis nie jest poprawny: litery I, X, C, M stawiamy obok siebie najwyżej "
                     "trzy razy, a odejmować wolno tylko I od V i X, X od L i C, C od D i M. "
                     "Poprawnie:"));
        placeValues(w, total);
    } else {
        w.lines.push_back(
            textLine("Liczba " + std::to_string(total) +
                     " nie należy do zakresu od 1 do 3999, więc nie ma poprawnego zapisu rzymskiego."));
    }
    w.lines.push_back(textLine("Wynik: " + conversion.result + "; okno pisze: " + conversion.comment));
    return w;
}

} // namespace kalkulin::numerals
