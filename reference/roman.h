#pragma once
// Reference model for the tests and the fuzzer: the canonical Roman numeral built
// greedily from the largest value down, subtractive pairs included.
#include <cstdint>
#include <string>
#include <utility>

namespace kalkulin::numerals::reference {

inline std::string greedyNumeral(std::int64_t n) {
    const std::pair<int, const char*> steps[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string numeral;
    for (const auto& [value, letters] : steps)
        for (; n >= value; n -= value) numeral += letters;
    return numeral;
}

} // namespace kalkulin::numerals::reference
