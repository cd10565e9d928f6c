#pragma once
// Primes and divisor sums over a short stretch of numbers, by sieving: the range
// searches look at up to a thousand neighbouring numbers below 10^8 at a time.
#include <cstdint>
#include <vector>

namespace kalkulin::natural {

// Every prime up to `limit`, ascending (sieve of Eratosthenes).
std::vector<std::int64_t> primesUpTo(std::int64_t limit);

// Whether first, first + 1, ..., last are prime (a segmented sieve): entry i is 1
// when first + i is prime. Numbers below 2 are not prime. Empty when last < first.
std::vector<char> primeFlags(std::int64_t first, std::int64_t last);

// The sum of all divisors (the number itself included) of each of first..last,
// from the factorisation of each number; entry i is about first + i. Needs first >= 1.
std::vector<std::int64_t> divisorSums(std::int64_t first, std::int64_t last);

} // namespace kalkulin::natural
