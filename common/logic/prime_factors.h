#pragma once
// The prime factors of a whole number.
#include <cstdint>
#include <vector>

namespace kalkulin {

// The prime factors of n ascending, each as often as it divides; none for n < 2.
// Trial division up to the square root: some 23 000 divisions at most.
std::vector<std::int32_t> primeFactors(std::int32_t n);

} // namespace kalkulin
