#pragma once
// A random source and a clock the engine tests choose: the draws come from a
// script, and every seed and every bound asked for is recorded.
#include "common/logic/random.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace kalkulin::test {

class ScriptedRandom : public RandomSource {
public:
    std::deque<std::int32_t> script; // raw draws, used up in order
    std::vector<std::uint32_t> seeds;
    std::vector<std::int32_t> bounds; // the n of every R(n)

    void seed(std::uint32_t s) override { seeds.push_back(s); }
    std::int32_t below(std::int32_t n) override {
        bounds.push_back(n);
        if (script.empty()) return static_cast<std::int32_t>(bounds.size() % static_cast<std::size_t>(n));
        const std::int32_t value = script.front();
        script.pop_front();
        return value;
    }
};

class FixedClock : public Clock {
public:
    TimeOfDay time{13, 45, 12, 345};
    TimeOfDay now() const override { return time; }
};

} // namespace kalkulin::test
