#pragma once
// Key filters: per-character tests that numeric fields apply to every typed
// character. A filter returns the code unchanged when the character passes, a
// changed code when it rewrites it, or 0 ("no key") when the character is dropped.

namespace kalkulin {

using KeyFilter = int (*)(int code);

// Kalkulin 1: Backspace (8), Tab (9) and the digits.
int digitKeyFilter1(int code);
// Kalkulin 2, and the base fields of Kalkulin 1's positional-base window: code 7,
// Backspace (8) and the digits.
int digitKeyFilter2(int code);
// Kalkulin 2, fields that take a sign: code 7, Backspace, "-" and the digits.
int signedDigitKeyFilter(int code);

} // namespace kalkulin
