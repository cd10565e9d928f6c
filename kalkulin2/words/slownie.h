#pragma once
// A natural number in Polish words, in the nominative: 2 002 is "dwa tysiące dwa".
// Used by the spelling quiz to show the number the pupil writes in digits.
#include <cstdint>
#include <string>

namespace kalkulin::words {

inline constexpr std::int32_t kLargestSpelled = 999'999'999;

// The words of n, 0 ≤ n ≤ 999 999 999, separated by single blanks, with none at
// either end. 0 has no words: its text is empty, and so is the text of any value
// outside that range (no caller passes one).
//
// The millions and the thousands take their group word by the group's value:
// exactly 1 gives the word alone ("tysiąc", "milion": no "jeden"); a value ending
// in 2, 3 or 4 takes "tysiące"/"miliony" unless its tens digit is 1 (12 to 14,
// 112 to 114, …); every other value takes "tysięcy"/"milionów".
std::string NaSlowa(std::int32_t n);

} // namespace kalkulin::words
