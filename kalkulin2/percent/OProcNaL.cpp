/*
 * Sets up the window that finds a number from a given percent of it, using the kNumberFromPercent
 * calculation with two fields and one label between them.
 */
#include "OProcNaL.h"

#include "percent.h"

namespace kalkulin::percent {

namespace {
// Reads "[p] liczby x = [w]".
const PercentLayout kProcNaLLayout{
    .className = "TProcNaL",
    .title = "Obliczanie liczby na podstawie",
    .title2 = "danego jej procentu",
    .input = {16, 54, 250, 44},
    .fields = {{"IlProc", "Procent", "Tu wpisz ilość procent", 8, {8, 11, 72, 21}},
               {"IlLiczb", "Wartość procentu liczby", "Tu wpisz wartość liczby", 8, {164, 11, 78, 21}}},
    .labels = {{"Label6", " liczby x =", {82, 13, 80, 18}}},
    .output = {40, 114, 201, 32},
    .resultName = "WynNapx",
    .resultMeaning = "Szukana liczba",
    .result = {8, 6, 185, 20},
};
} // namespace

// The base constructor builds the widgets from the layout, so field(0), field(1) and label(0)
// follow the order of .fields and .labels.
TProcNaL::TProcNaL()
    : PercentWindow(kProcNaLLayout, kNumberFromPercent), IlProc(field(0)), Label6(label(0)),
      IlLiczb(field(1)), WynNapx(result()) {}

} // namespace kalkulin::percent
