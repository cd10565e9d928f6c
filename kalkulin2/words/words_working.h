#pragma once
// The worked solution after a checked answer of the spelling quiz: the number
// split into its classes (miliony, tysiące, jedności), each class in words, and
// why "tysiąc / tysiące / tysięcy" and "milion / miliony / milionów" take their form.
#include "common/logic/working.h"

#include <cstdint>

namespace kalkulin::words {

// The working of the number the quiz asked (0 to 999 999 999), ending with its
// words and its digits as the pupil writes them.
Working wordsWorking(std::int32_t target);

} // namespace kalkulin::words
