#pragma once
// A worked solution ("Jak to policzyć?"): the school method that reaches a
// tool's result, written out on the pupil's own numbers. Each tool's logic
// makes one from the same computation that makes its result; one viewer in
// common/ui shows any of them, and the reference models check every equation
// in it exactly.
//
// How a line is written
// ---------------------
// Texts are UTF-8 in Polish school notation: "·" multiplies, ":" divides,
// "−" (U+2212) subtracts, "a/b" is a fraction, "2,54" has a decimal comma,
// digit groups of five digits and more are split by a no-break space
// (U+00A0: 12 345), powers are superscripts (2³), roots carry their degree
// before the sign (√72, ∛54, ⁵√32), a period stands in brackets (0,(142857)),
// a mixed number is "2 i 18 097/33 300".
//
// Kind::Equation lines are checked: their `text` is a pure formula, a chain
// `expr = expr = …` (prose goes into `lead`, shown before it). Every "=" in
// the chain must be exactly true. A last segment after "≈" is the rounded
// value a window shows and is not taken for equal. A segment holding "…"
// (digits left out of a long number) is not evaluated; the others still are.
// The checker reads, besides numbers and the signs above: parentheses, "n!",
// "NWD(a, b)", "NWW(a, b)", "12,5%" (a hundredth part), "12,5% z 80" (of),
// Roman numerals (MCMXCIV), a number in another base with the base as a
// subscript (101101₂, FF₁₆), a juxtaposed factor before a root (6√2), and a
// variable "x" given its value by an earlier line "x = …" of the same working.
//
// Text and Column lines never hold "=": whatever claims an equality is an
// Equation and gets checked. Column lines are the rows of a written method
// ("360 | 2"), shown in a fixed-width face so that their columns line up.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace kalkulin {

struct WorkingLine {
    enum class Kind { Text, Equation, Column };
    Kind kind = Kind::Text;
    std::string text;
    std::string lead; // Equation only: the words before the formula, e.g. "Wynik: "
    bool operator==(const WorkingLine&) const = default;
};

struct Working {
    std::string title;              // what is worked out, e.g. "NWD(84, 36)"
    std::vector<WorkingLine> lines; // the working, top to bottom
    std::string helpPage;           // the tool's help page, linked at the end
    bool operator==(const Working&) const = default;
};

// No working is longer than this; a longer one summarises and says so.
inline constexpr std::size_t kWorkingLineLimit = 200;

// Line builders, so that a working reads as a list of its lines.
inline WorkingLine textLine(std::string text) {
    return {WorkingLine::Kind::Text, std::move(text), {}};
}
inline WorkingLine equationLine(std::string formula, std::string lead = {}) {
    return {WorkingLine::Kind::Equation, std::move(formula), std::move(lead)};
}
inline WorkingLine columnLine(std::string row) {
    return {WorkingLine::Kind::Column, std::move(row), {}};
}

} // namespace kalkulin
