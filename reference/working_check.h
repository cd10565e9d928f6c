#pragma once
// The check of a worked solution: every Equation line is read by the notation of
// common/logic/working.h and every "=" in it is evaluated exactly, as rationals
// and sums of roots c·ᵏ√r, with a reader of its own that shares nothing with the
// tools' logic. A working that a tool wrote wrongly is caught here instead of
// being copied into a test.
#include "common/logic/working.h"

#include <string>
#include <vector>

namespace kalkulin::reference {

// Besides "=" a chain may compare with "<", ">", "≤", "≥" and "≠" ("7 · 7 = 49 > 47"),
// each sign checked between its two neighbours.
//
// Empty when every Equation line of the working is true and no Text or Column line
// holds "="; otherwise one message per faulty line, e.g.
// "line 3: 84 = 2 · 36 + 11: 84 ≠ 83" or "line 2: 7 + : cannot read: …".
std::vector<std::string> checkWorking(const kalkulin::Working& working);

} // namespace kalkulin::reference
