#pragma once
// The questions of the drill: which operation and level give which numbers, drawn
// from a random source that is reseeded from the time of day before every question.
// The source and the clock are small objects handed in, so tests choose the draws.
#include <cstdint>
#include <random>
#include <string>

namespace kalkulin::drill {

enum class Operation { Addition, Subtraction, Multiplication, Division };

// "Temat: Dodawanie", "Temat: Odejmowanie", "Temat: Mnożenie", "Temat: Dzielenie".
std::string topicText(Operation operation);
// The problem shown while no question is open: "0+0", "0-0", "0*0", "0:0".
std::string placeholder(Operation operation);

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

struct Question {
    std::int32_t a = 0; // first operand
    std::int32_t b = 0; // second operand
    std::int32_t r = 0; // the right answer
    std::string text;   // "12+7", "15-8", "6*9", "56:7"
    bool operator==(const Question&) const = default;
};

// Reseeds `random` from `clock`, draws x and then y for the level (1 to 3) and
// operation, and forms the question so that the answer is a whole number not below 0.
Question newQuestion(Operation operation, int level, RandomSource& random, const Clock& clock);

} // namespace kalkulin::drill
