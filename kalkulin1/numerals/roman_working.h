#pragma once
// How the Roman-numeral window converts: a number split by place value, each part
// written by its letters (1994 = 1000 + 900 + 90 + 4 = M + CM + XC + IV); a Roman
// text read letter pair by letter pair, with the correction the window made.
#include "common/logic/working.h"

#include <string>

namespace kalkulin::numerals {

// The workings for the field text of a shown conversion; the last line holds the
// window's result.
Working toRomanWorking(const std::string& decimal);
Working fromRomanWorking(const std::string& roman);

} // namespace kalkulin::numerals
