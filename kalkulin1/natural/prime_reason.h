#pragma once
// Why a number is prime or not, as one line of a worked solution: its least
// divisor, or the primes it is not divisible by up to the one whose square passes
// it ("nie dzieli się przez 2, 3 ani 5, a 7 · 7 = 49 > 47").
#include "common/logic/working.h"

#include <cstdint>
#include <vector>

namespace kalkulin::natural {

// The primes a trial division of numbers up to `largest` needs: those up to its
// square root and the next one.
std::vector<std::int64_t> trialPrimes(std::int64_t largest);

// The line for n >= 2, with `primes` from trialPrimes(m), m >= n.
WorkingLine primeReason(std::int64_t n, const std::vector<std::int64_t>& primes);

} // namespace kalkulin::natural
