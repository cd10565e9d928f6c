#pragma once
// The drill tests' random source and clock: the draws come from a script.
#include "../../scripted.h"

namespace kalkulin::drill::test {

using kalkulin::test::FixedClock;
using kalkulin::test::ScriptedRandom;

} // namespace kalkulin::drill::test
