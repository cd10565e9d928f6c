#pragma once
// The prime factor text that the decimal expansion window echoes beside a fraction.
#include <string>

namespace kalkulin::fractions {

// A composite number as its prime factors ascending, each as often as it divides,
// joined by "*" ("12" gives "2*2*3"); 0, 1, a prime, or a text that is not a run
// of digits, as typed ("07" stays "07").
std::string primeFactorText(const std::string& numeral);

} // namespace kalkulin::fractions
