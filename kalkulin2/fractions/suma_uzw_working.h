#pragma once
// The worked solution of "Uł. zwykłe": addition and subtraction over the common
// denominator (the NWW), multiplication with cancelling, division as
// multiplication by the reciprocal; then the reduction and the mixed number.
#include "suma_uzw.h"

#include "common/logic/working.h"

#include <cstdint>
#include <string>

namespace kalkulin::fractions {

// The working of l1/m1 op l2/m2 (denominators not 0), ending with the result the
// window shows ("Brak wartości" for a division by zero).
Working sumaWorking(Operation op, std::int32_t l1, std::int32_t m1, std::int32_t l2, std::int32_t m2);
// The same from the texts of the four fields (numerator 1, denominator 1,
// numerator 2, denominator 2), read as the operation buttons read them; texts
// they refuse give a working of the notice alone.
Working sumaWorking(Operation op, const std::string& licznik1, const std::string& mian1,
                    const std::string& licznik2, const std::string& mian2);

} // namespace kalkulin::fractions
