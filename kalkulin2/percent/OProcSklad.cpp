/*
 * Sets up the compound-interest window with the kCompoundInterest calculation. It has three
 * fields, limited to 6, 4 and 4 characters, each under its caption, and a fourth label holding the
 * "X" caption below them.
 */
#include "OProcSklad.h"

#include "compound.h"

namespace kalkulin::percent {

namespace {
// The three fields side by side, each under its label; the result panel is wider
// than the input panel.
const PercentLayout kProcSkladLayout{
    .className = "TProcSklad",
    .title = "Obliczanie procentu składanego",
    .title2 = nullptr,
    .input = {22, 40, 238, 72},
    .fields = {{"Kwota", "Kwota wpłaty", "Kwota wpłaty", 6, {8, 22, 70, 21}},
               {"Czas", "Liczba okresów oszczędzania", "Okres oszczędzania", 4, {86, 22, 66, 21}},
               {"Stopa", "Stopa procentowa", "Stopa procentowa", 4, {160, 22, 70, 21}}},
    .labels = {{"Label11", "Kwota:", {8, 4, 70, 16}},
               {"Label13", "Czas:", {86, 4, 66, 16}},
               {"Label14", "Stopa:", {160, 4, 70, 16}},
               {"Label1", "X - kwota oszczędności ", {8, 48, 222, 18}}},
    .output = {8, 126, 265, 27},
    .resultName = "WynNapSkl",
    .resultMeaning = "Kwota oszczędności",
    .result = {0, 3, 265, 20},
};
} // namespace

// The members are bound after the base constructor has built the widgets, by index in layout
// order; label(3) is the "X" caption.
TProcSklad::TProcSklad()
    : PercentWindow(kProcSkladLayout, kCompoundInterest), Label11(label(0)), Kwota(field(0)),
      Label13(label(1)), Czas(field(1)), Label14(label(2)), Stopa(field(2)), Label1(label(3)),
      WynNapSkl(result()) {}

} // namespace kalkulin::percent
