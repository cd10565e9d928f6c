#pragma once
// The decimal expansion of a common fraction with its period in parentheses
// ("0,58(3)"): the text the decimal expansion window writes into its memo.
#include <cstdint>
#include <string>

namespace kalkulin::fractions {

// A period longer than this is followed by its digit count.
inline constexpr std::int32_t kLongPeriod = 20;
// What stands between a long period and its digit count.
inline constexpr const char* kDigitCount = "  Ilość cyfr - ";

// How long the period of 1/d is for a d with no factor 2 or 5: the smallest s with
// d dividing 10^s − 1 (the multiplicative order of 10 modulo d), or 0 for d = 1.
// Found from the factorisations of d and of Euler's phi(d), so it costs a few
// hundred divisions, not one per digit. 0 for d < 1 or d sharing a factor with 10.
std::int32_t periodLength(std::int32_t d);

// The expansion of numerator / denominator (numerator >= 0, denominator >= 1):
// the integer part of the reduced fraction, and, unless it is a whole number, ","
// then the digits before the period and the period in parentheses — the whole
// period, however long ("0,5", "0,(3)", "0,1(6)", "3,(142857)", "2" for 6/3).
// A period of more than kLongPeriod digits is followed by kDigitCount and its
// length: "0,(0434782608695652173913)  Ilość cyfr - 22". The period has fewer digits
// than the denominator, so four-digit fields keep the text within some 10 000
// characters.
std::string expansionText(std::int32_t numerator, std::int32_t denominator);

} // namespace kalkulin::fractions
