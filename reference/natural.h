#pragma once
// The factorisation and the three range searches the slow, obvious way: every
// candidate divisor from 2 up to half the number, the gauge set pass by pass. Each
// loop is written step for step as the tools are described to behave, with no
// cleverness, so the fast logic can be compared with it number for number.
#include "kalkulin1/natural/factorisation.h"
#include "kalkulin1/natural/range_search.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kalkulin::natural::reference {

// Trial division by every d from 2 to half the number; the text as the window
// ends with it, the gauge values the loop sets, then 100.
Factorisation factorise(const std::string& text);

// True when no i from 2 to half of a divides a (so 0, 1, 2 and 3 pass).
bool primeTest(std::int64_t a);
// p and, only when p is prime, p + 2 are prime.
bool twinTest(std::int64_t p);
// 1 + every divisor from 2 to half of n; 1 as soon as the running sum passes n.
std::int64_t properDivisorSum(std::int64_t n);
bool perfectTest(std::int64_t n);

// How a window walks its candidates: one at a time from the left end through the
// right end, at least once; or, for pairs, while a pair p, p + 2 still fits.
enum class Candidates { Numbers, Pairs };

// The range search loop of the three windows, pass by pass, with the window's texts
// and a test of one candidate.
RangeReport rangeSearch(const std::string& left, const std::string& right, const RangeTexts& texts,
                        const std::function<bool(std::int64_t)>& test, Candidates candidates);

// The three windows' texts, written here as the windows show them.
extern const RangeTexts kPrimeTexts;
extern const RangeTexts kTwinTexts;
extern const RangeTexts kPerfectTexts;

// The three windows' searches with the tests above and those texts.
RangeReport primeSearch(const std::string& left, const std::string& right);
RangeReport twinSearch(const std::string& left, const std::string& right);
RangeReport perfectSearch(const std::string& left, const std::string& right);

} // namespace kalkulin::natural::reference
