#include "OProcL1L2.h"

#include "percent.h"

namespace kalkulin::percent {

namespace {
// The two numbers one above the other, like the numerator and the denominator of a fraction.
const PercentLayout kLayout{"TProcL1L2", "Obliczanie jakim procentem liczby", "jest druga liczba", {88, 50, 105, 67},
                            {{"IlProcxx", "Pierwsza liczba", "Liczba rzeczywista dodatnia", 8, {8, 6, 89, 21}},
                             {"IlLiczbxx", "Druga liczba", "Liczba rzeczywista dodatnia", 8, {8, 40, 89, 21}}},
                            {{"Label1", "__________", {8, 17, 89, 16}}}, {8, 128, 266, 28}, "WynNapxx", "Wynik",
                            {8, 6, 249, 16}, "procenty.html"};
} // namespace

TProcL1L2::TProcL1L2()
    : PercentWindow(kLayout, kPercentRatio), IlProcxx(field(0)), Label1(label(0)), IlLiczbxx(field(1)),
      WynNapxx(result()) {}

} // namespace kalkulin::percent
