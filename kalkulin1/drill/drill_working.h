#pragma once
// After a checked task of the drill: the right result and one way to reach it in
// the head (47 + 38 = 47 + 40 − 2; 56 : 8 = 7, bo 7 · 8 = 56).
#include "question.h"

#include "common/logic/working.h"

namespace kalkulin::drill {

// The working for a question of the operation; its last line holds the right answer.
Working drillWorking(Operation operation, const Question& question);
// The same for a question the drill asked, its operation known by its text.
Working drillWorking(const Question& question);

} // namespace kalkulin::drill
