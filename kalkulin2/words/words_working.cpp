/*
 * Builds the worked solution for one quiz number as a list of text lines. The number is cut into
 * three-digit classes (millions, thousands, units), and the cut is shown joined by " | ". Each
 * class the number reaches above the units gets its words from NaSlowa and, through whyForm, the
 * reason for its group word; a class of 000 is marked as not read. The units class, a general rule
 * from 1 000 on, and the number in words and digits end the list.
 */
#include "words_working.h"

#include "quiz.h"
#include "slownie.h"

#include "kalkulin2/working_text.h"

#include <string>
#include <vector>

namespace kalkulin::words {

using namespace workingtext;

namespace {

struct ClassName {
    const char* name;  // "Klasa tysięcy"
    std::int32_t unit; // 1 000
    const char* one;
    const char* few;
    const char* many;
};

constexpr ClassName kMillions{"Klasa milionów", 1'000'000, "milion", "miliony", "milionów"};
constexpr ClassName kThousands{"Klasa tysięcy", 1'000, "tysiąc", "tysiące", "tysięcy"};

// Three digits of a class, with its leading zeros unless it is the first class.
std::string classDigits(std::int32_t v, bool first) {
    // v is 0 to 999. A later class is padded to three digits ("005"), while the first keeps its
    // plain digits, so 2 002 splits as "2 | 002".
    std::string digits = std::to_string(v);
    if (!first) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

// Why the class word takes its form after the class value v (1 to 999).
std::string whyForm(std::int32_t v, const ClassName& c) {
    const std::string word = std::string("„") + plural(v, c.one, c.few, c.many) + "”";
    // The cases are tried in order, each range leaving out the earlier ones. For example, 113 has
    // t = 1 and is explained by its ending 13; 23 ends in 3 with t = 2 and takes the few form; 25
    // takes the many form. The caller never passes 0.
    const std::int32_t t = v / 10 % 10, u = v % 10;
    if (v == 1) return std::string("Jeden ") + c.one + " mówimy krótko „" + c.one + "”, bez „jeden”.";
    if (v <= 4) return "Po 2, 3 i 4 mówimy " + word + ".";
    if (v <= 21) return "Po liczbach od 5 do 21 mówimy " + word + ".";
    if (t == 1)
        return std::to_string(v) + " kończy się na " + std::to_string(v % 100) +
               ", a po liczbach kończących się na 11–19 mówimy " + word + ".";
    if (u >= 2 && u <= 4)
        return std::to_string(v) + " kończy się cyfrą " + std::to_string(u) +
               " (a nie na 12, 13, 14), więc mówimy " + word + ".";
    return std::to_string(v) + " kończy się cyfrą " + std::to_string(u) + ", więc mówimy " + word + ".";
}

} // namespace

Working wordsWorking(std::int32_t target) {
    Working w;
    w.helpPage = "pisownia.html";
    w.title = "Zapis słowny liczby " + std::to_string(target);
    auto& lines = w.lines;
    const std::string words = shownWords(target);

    const std::int32_t millions = target / 1'000'000, thousands = target / 1000 % 1000, units = target % 1000;
    std::vector<std::string> split;
    if (millions > 0) split.push_back(classDigits(millions, true));
    // Thousands is the first class only when there are no millions, and it is kept even at 0 after
    // them: 1 000 005 gives "1 | 000 | 005".
    if (millions > 0 || thousands > 0) split.push_back(classDigits(thousands, millions == 0));
    // The units class is first only when nothing went before it, that is when target < 1000: 5
    // gives "5", and 0 gives "0".
    split.push_back(classDigits(units, split.empty()));
    std::string joined;
    for (const std::string& s : split) joined += (joined.empty() ? "" : " | ") + s;

    if (split.size() == 1) {
        lines.push_back(
            textLine("Liczba " + std::to_string(target) + " ma tylko klasę jedności: " + joined + "."));
    } else {
        lines.push_back(textLine("Liczbę " + std::to_string(target) +
                                 " dzielimy od prawej na klasy po trzy cyfry: " + joined + "."));
    }
    for (const ClassName* c : {&kMillions, &kThousands}) {
        const std::int32_t v = target / c->unit % 1000;
        // Classes above the number are skipped, so a number under 1 000 000 shows no millions
        // line.
        if (target < c->unit) continue;
        if (v == 0) {
            lines.push_back(textLine(std::string(c->name) + ": 000 → tej klasy nie czytamy."));
            continue;
        }
        lines.push_back(
            textLine(std::string(c->name) + ": " + std::to_string(v) + " → " + NaSlowa(v * c->unit)));
        lines.push_back(textLine(whyForm(v, *c)));
    }
    // For target 0 the units class is shown as 0 and is not marked as skipped.
    if (units > 0 || target == 0)
        lines.push_back(textLine("Klasa jedności: " + std::to_string(units) + " → " + shownWords(units)));
    else
        lines.push_back(textLine("Klasa jedności: 000 → tej klasy nie czytamy."));
    if (target >= 1000)
        lines.push_back(
            textLine("Reguła: 1 — tysiąc; 2, 3, 4 (także 22, 103, 244…, ale nie 12, 13, 14) — tysiące; "
                     "pozostałe — tysięcy. Tak samo milion, miliony, milionów."));
    lines.push_back(textLine("Słownie: " + words + " — cyframi: " + std::to_string(target)));
    return w;
}

} // namespace kalkulin::words
