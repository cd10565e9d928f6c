/*
 * Sets up the window that computes p percent of a number with the kPercentOf calculation: two
 * fields joined by the "% liczby" label.
 */
#include "OProcenty.h"

#include "percent.h"

namespace kalkulin::percent {

namespace {
// Reads "[p] % liczby [x]".
const PercentLayout kProcentyLayout{
    .className = "TProcenty",
    .title = "Obliczanie procentu danej liczby",
    .title2 = nullptr,
    .input = {16, 48, 250, 44},
    .fields = {{"IlProcx", "Procent", "Tu wpisz procent", 8, {8, 11, 72, 21}},
               {"IlLiczbyx", "Liczba", "Tu wpisz liczbę", 8, {164, 11, 78, 21}}},
    .labels = {{"Label4", "% liczby", {82, 13, 80, 18}}},
    .output = {24, 112, 233, 32},
    .resultName = "Wyn",
    .resultMeaning = "Wynik",
    .result = {8, 6, 217, 20},
};
} // namespace

// field(i) and label(i) index the widgets in the order of the layout's lists.
TProcenty::TProcenty()
    : PercentWindow(kProcentyLayout, kPercentOf), IlProcx(field(0)), Label4(label(0)), IlLiczbyx(field(1)),
      Wyn(result()) {}

} // namespace kalkulin::percent
