#pragma once
// The worked solution of "Dz. -> Zw.": x is the decimal fraction; multiplied by
// powers of ten so that its periods stand alike after the comma, the two are
// subtracted, and the fraction that remains is reduced and split into a mixed number.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::fractions {

// The working of the text of the field `Dana` ("2.54(345)"), ending with the
// whole part and the fraction the window shows. A text the window refuses gives a
// working of its notice alone.
Working zamianaWorking(const std::string& text);

} // namespace kalkulin::fractions
