#pragma once
// The worked solutions of the percent windows TProcenty, TProcNaL and TProcL1L2:
// the formula or proportion with the pupil's numbers, the exact value, and the
// rounding the window makes (a tie goes to the even digit there, unlike at school).
#include "common/logic/working.h"

#include <string>
#include <vector>

namespace kalkulin::percent {

// p percent of x, from the texts of the two fields.
Working percentOfWorking(const std::string& p, const std::string& x);
// The number whose p percent is w.
Working numberFromPercentWorking(const std::string& p, const std::string& w);
// What percent a is of b.
Working percentRatioWorking(const std::string& a, const std::string& b);

struct PercentCalculation;
// The working of a percent window's calculation (kPercentOf, kNumberFromPercent,
// kPercentRatio or kCompoundInterest) on the texts of its fields, in their order.
Working percentWorking(const PercentCalculation& calculation, const std::vector<std::string>& texts);

} // namespace kalkulin::percent
