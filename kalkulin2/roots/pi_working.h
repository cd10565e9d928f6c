#pragma once
// The worked solution of "Pi": the stored digits of π cut after the decimals
// asked for, the next digit, and the rounding it calls for, through any run of nines.
#include "common/logic/working.h"

#include <cstdint>
#include <string>

namespace kalkulin::roots {

// The working of π to `decimals` decimals (0 to 99), ending with what the window shows.
Working piWorking(std::int32_t decimals);
// The same from the text of the field `Prec`; a text "Oblicz wartość" refuses
// gives a working of the notice alone.
Working piWorking(const std::string& prec);

} // namespace kalkulin::roots
