#pragma once
// The worked solution of "Zw. -> Dz.": the fraction reduced, its denominator
// factorised with the rule of the factors 2 and 5, and the written long division
// digit by digit until a remainder repeats (or the division ends).
#include "common/logic/working.h"

#include <cstdint>
#include <string>

namespace kalkulin::fractions {

// The working of numerator / denominator (numerator >= 0, denominator >= 1), ending
// with the expansion the window shows.
Working expansionWorking(std::int32_t numerator, std::int32_t denominator);
// The same from the texts of the two fields, read as "Znajdź rozwinięcie" reads
// them; texts it refuses give a working of the notice alone.
Working expansionWorking(const std::string& licznik, const std::string& mianownik);

} // namespace kalkulin::fractions
