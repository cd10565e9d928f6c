#pragma once
// The questions of the drill: which operation and level give which numbers, drawn
// from a random source that is reseeded from the time of day before every question.
#include "common/logic/random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kalkulin::drill {

enum class Operation { Addition, Subtraction, Multiplication, Division };

// "Temat: Dodawanie", "Temat: Odejmowanie", "Temat: Mnożenie", "Temat: Dzielenie".
std::string topicText(Operation operation);
// The problem shown while no question is open: "0+0", "0-0", "0*0", "0:0".
std::string placeholder(Operation operation);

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

// A question the drill asked once, known again by its text ("12+7", "56:7"), as the
// notebook of mistakes keeps it. Nothing for a text the drill cannot have asked: no
// sign, an operand that is not a plain number below 1000, or a division with a rest
// or by zero.
struct GivenQuestion {
    Operation operation = Operation::Addition;
    Question question;
    bool operator==(const GivenQuestion&) const = default;
};
std::optional<GivenQuestion> questionOfText(const std::string& text);

} // namespace kalkulin::drill
