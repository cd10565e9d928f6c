/*
 * Explains why a number is or is not prime. A composite appears as its least prime factor times
 * the cofactor. A prime is shown undivided by every prime up to its square root, closed by the
 * first prime whose square exceeds it. The primes passed in must reach past the square root of n.
 */
#include "prime_reason.h"

#include "sieve.h"

#include "common/logic/prime_factors.h"
#include "kalkulin1/working_text.h"

#include <cmath>

namespace kalkulin::natural {

using namespace workingtext;

std::vector<std::int64_t> trialPrimes(std::int64_t largest) {
    // Example: for 97 the root is 9, giving primes up to 22.
    const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(largest)));
    // A prime lies between r and 2r (Bertrand): the one past the root is among these.
    return primesUpTo(2 * root + 4);
}

WorkingLine primeReason(std::int64_t n, const std::vector<std::int64_t>& primes) {
    const std::vector<std::int32_t> factors = primeFactors(static_cast<std::int32_t>(n));
    const std::string name = grouped(n);
    if (factors.size() > 1) {
        const std::int64_t d = factors.front();
        return equationLine(name + " = " + grouped(d) + kTimes + grouped(n / d),
                            name + " nie jest liczbą pierwszą, dzieli się przez " + grouped(d) + ": ");
    }
    // 2 and 3 have no smaller prime whose square fits under them, so there is nothing to list.
    if (n <= 3) return textLine(name + " jest liczbą pierwszą: dzieli się tylko przez 1 i przez siebie.");
    std::vector<std::int64_t> tried;
    std::size_t i = 0;
    while (primes[i] * primes[i] <= n) tried.push_back(primes[i++]);
    const std::int64_t next = primes[i];
    std::string lead = name + " jest liczbą pierwszą: nie dzieli się przez ";
    // Up to six tried primes are named; more are summed up by their count and the largest.
    if (tried.size() <= 6)
        lead += list(tried, "ani");
    else
        lead += "żadną z " + grouped(static_cast<std::int64_t>(tried.size())) + " liczb pierwszych od 2 do " +
                grouped(tried.back());
    return equationLine(grouped(next) + kTimes + grouped(next) + " = " + grouped(next * next) + " > " + name,
                        lead + ", a ");
}

} // namespace kalkulin::natural
