#pragma once
// The random source and the clock whose time of day reseeds it. Both are small
// objects handed in, so tests choose the draws and the time.
#include <cstdint>
#include <random>

namespace kalkulin {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// ((hour × 60 + minute) × 60 + second) × 1000 + millisecond: 0 to 86 399 999.
std::uint32_t seedOf(TimeOfDay time);

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeOfDay now() const = 0;
};

// The local time of day of the system clock.
class SystemClock : public Clock {
public:
    TimeOfDay now() const override;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t seed) = 0;
    // A whole number from 0 to n − 1, each equally likely (n ≥ 1).
    virtual std::int32_t below(std::int32_t n) = 0;
};

class StandardRandom : public RandomSource {
public:
    void seed(std::uint32_t seed) override { engine_.seed(seed); }
    std::int32_t below(std::int32_t n) override;

private:
    std::mt19937 engine_;
};

} // namespace kalkulin
