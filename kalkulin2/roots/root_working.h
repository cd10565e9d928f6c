#pragma once
// The worked solution of "Pierwiastek": the radicand factorised in a column, its
// prime factors grouped by the degree of the root, and one factor of each group
// taken out before the root (√72 = √(2² · 3² · 2) = 2 · 3 · √2 = 6√2).
#include "common/logic/working.h"

#include <cstdint>
#include <string>

namespace kalkulin::roots {

// The root sign of degree k as a working writes it: "√", "∛", "⁵√".
std::string rootSign(std::int32_t k);

// The working of the root of degree k >= 1 of n >= 0, ending with what the window shows.
Working rootWorking(std::int32_t n, std::int32_t k);
// The same from the texts of the radicand and degree fields, read as "Wyłącz
// czynnik" reads them; texts it refuses give a working of the notice alone.
Working rootWorking(const std::string& pierw, const std::string& st);

} // namespace kalkulin::roots
