#pragma once
// The worked solution of "Uł. zwykłe": addition and subtraction over the common
// denominator (the NWW), multiplication with cancelling, division as
// multiplication by the reciprocal; then the reduction and the mixed number.
#include "suma_uzw.h"

#include "common/logic/working.h"

#include <cstdint>

namespace kalkulin::fractions {

// The working of l1/m1 op l2/m2 (denominators not 0), ending with the result the
// window shows ("Brak wartości" for a division by zero).
Working sumaWorking(Operation op, std::int32_t l1, std::int32_t m1, std::int32_t l2, std::int32_t m2);

} // namespace kalkulin::fractions
