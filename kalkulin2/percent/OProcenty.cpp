#include "OProcenty.h"

#include "percent.h"

namespace kalkulin::percent {

namespace {
// Reads "[p] % liczby [x]".
const PercentLayout kLayout{"TProcenty", "Obliczanie procentu danej liczby", nullptr, {16, 48, 250, 44},
                            {{"IlProcx", "Procent", "Tu wpisz procent", 8, {8, 11, 72, 21}},
                             {"IlLiczbyx", "Liczba", "Tu wpisz liczbę", 8, {164, 11, 78, 21}}},
                            {{"Label4", "% liczby", {82, 13, 80, 18}}}, {24, 112, 233, 32}, "Wyn", "Wynik",
                            {8, 6, 217, 20}, "procenty.html"};
} // namespace

TProcenty::TProcenty()
    : PercentWindow(kLayout, kPercentOf), IlProcx(field(0)), Label4(label(0)), IlLiczbyx(field(1)), Wyn(result()) {}

} // namespace kalkulin::percent
