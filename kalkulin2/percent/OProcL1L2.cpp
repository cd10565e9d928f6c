#include "OProcL1L2.h"

#include "percent.h"

namespace kalkulin::percent {

namespace {
// The two numbers one above the other, like the numerator and the denominator of a fraction.
const PercentLayout kProcL1L2Layout{
    .className = "TProcL1L2",
    .title = "Obliczanie jakim procentem liczby",
    .title2 = "jest druga liczba",
    .input = {88, 50, 105, 67},
    .fields = {{"IlProcxx", "Pierwsza liczba", "Liczba rzeczywista dodatnia", 8, {8, 6, 89, 21}},
               {"IlLiczbxx", "Druga liczba", "Liczba rzeczywista dodatnia", 8, {8, 40, 89, 21}}},
    .labels = {{"Label1", "__________", {8, 17, 89, 16}}},
    .output = {8, 128, 266, 28},
    .resultName = "WynNapxx",
    .resultMeaning = "Wynik",
    .result = {8, 6, 249, 16},
};
} // namespace

TProcL1L2::TProcL1L2()
    : PercentWindow(kProcL1L2Layout, kPercentRatio), IlProcxx(field(0)), Label1(label(0)),
      IlLiczbxx(field(1)), WynNapxx(result()) {}

} // namespace kalkulin::percent
