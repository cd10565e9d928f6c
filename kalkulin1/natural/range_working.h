#pragma once
// How the range windows' lists are found: for the first numbers of the range, why
// each is prime or not (or what its smaller divisors add up to), then the hits and
// the window's closing line.
#include "range_search.h"

#include "common/logic/working.h"

#include <cstdint>
#include <string>

namespace kalkulin::natural {

// The numbers of the range looked at one by one; the rest is summarised.
inline constexpr std::int64_t kRangeNumbersShown = 20;

// The workings for the two end texts of a shown list; the last line holds the
// list's last line.
Working primesWorking(const std::string& left, const std::string& right);
Working twinsWorking(const std::string& left, const std::string& right);
Working perfectWorking(const std::string& left, const std::string& right);
// The one of these three that belongs to `search` (primeSearch(), twinSearch() or
// perfectSearch()).
Working rangeWorking(const std::string& left, const std::string& right, const RangeSearch& search);

} // namespace kalkulin::natural
