/*
 * Builds the drill's questions and reads them back from their text. newQuestion reseeds the random
 * source from the clock, picks a draw rule by operation and level, draws x and then y, and writes
 * subtraction and division backwards from a sum or a product, so the answer is always x and never
 * negative or fractional. questionOfText parses "a<sign>b" into the same Question shape and
 * refuses negative differences, inexact or zero division and operands that are not one to three
 * digits. Both take the sign from textsOf, so a parsed text is written exactly as a drawn one.
 */
#include "question.h"

namespace kalkulin::drill {

namespace {

struct OperationTexts {
    const char* topic;
    const char* placeholder;
    char sign;
};

OperationTexts textsOf(Operation operation) {
    switch (operation) {
    case Operation::Addition: return {"Temat: Dodawanie", "0+0", '+'};
    case Operation::Subtraction: return {"Temat: Odejmowanie", "0-0", '-'};
    case Operation::Multiplication: return {"Temat: Mnożenie", "0*0", '*'};
    case Operation::Division: return {"Temat: Dzielenie", "0:0", ':'};
    }
    // Reached only for a value outside the four enumerators.
    return {"", "", '?'};
}

// How x and y are drawn: R(range) + offset, first x, then y.
struct DrawRule {
    std::int32_t range;
    std::int32_t xOffset;
    std::int32_t yOffset;
};

DrawRule ruleOf(Operation operation, int level) {
    // The level is clamped to rows 0 to 2, so level 0 uses row 0 and level 5 uses row 2.
    const int row = level < 1 ? 0 : level > 3 ? 2 : level - 1;
    if (operation == Operation::Addition || operation == Operation::Subtraction) {
        constexpr std::int32_t ranges[] = {10, 50, 100};
        return {ranges[row], 0, 0};
    }
    if (row == 2) return {7, 3, 4}; // factors, quotient 3 to 9; second factor, divisor 4 to 10
    // At levels 1 and 2 both numbers share one range; for division the offset of 1 gives, at level
    // 2, x and y from 1 to 7, so the question is x·y : y.
    const std::int32_t range = row == 0 ? 4 : 7;
    const std::int32_t offset = operation == Operation::Division ? 1 : 0; // never divide by 0
    return {range, offset, offset};
}

} // namespace

std::string topicText(Operation operation) {
    return textsOf(operation).topic;
}

std::string placeholder(Operation operation) {
    return textsOf(operation).placeholder;
}

Question newQuestion(Operation operation, int level, RandomSource& random, const Clock& clock) {
    random.seed(seedOf(clock.now()));
    const DrawRule rule = ruleOf(operation, level);
    // x is drawn before y from the same freshly seeded source, so swapping the two draws would
    // change which pair a given seed yields.
    const std::int32_t x = random.below(rule.range) + rule.xOffset;
    const std::int32_t y = random.below(rule.range) + rule.yOffset;

    Question q;
    switch (operation) {
    case Operation::Addition: q = {x, y, x + y, {}}; break;
    // Subtraction is asked as (x + y) − y so the answer x is never negative; x = 7, y = 8 gives
    // "15-8" with r = 7.
    case Operation::Subtraction: q = {x + y, y, x, {}}; break;
    case Operation::Multiplication: q = {x, y, x * y, {}}; break;
    // Division is asked as (x · y) : y so it always comes out whole; x = 7, y = 8 gives "56:8"
    // with r = 7.
    case Operation::Division: q = {x * y, y, x, {}}; break;
    }
    q.text = std::to_string(q.a) + textsOf(operation).sign + std::to_string(q.b);
    return q;
}

namespace {

// A plain number of one to three digits, or -1.
std::int32_t operand(const std::string& text) {
    // More than three characters is refused, so every operand stays below 1000; an empty side, as
    // in "+5", is refused too.
    if (text.empty() || text.size() > 3) return -1;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<GivenQuestion> questionOfText(const std::string& text) {
    // The first sign found splits the text; in "12+7+3" the right side "7+3" then fails the digit
    // check, and a leading "-" leaves an empty left operand.
    const std::size_t at = text.find_first_of("+-*:");
    if (at == std::string::npos) return std::nullopt;
    const std::int32_t a = operand(text.substr(0, at));
    const std::int32_t b = operand(text.substr(at + 1));
    if (a < 0 || b < 0) return std::nullopt;
    GivenQuestion given;
    switch (text[at]) {
    case '+': given = {Operation::Addition, {a, b, a + b, {}}}; break;
    case '-':
        // A difference below zero is refused, e.g. "3-8".
        if (b > a) return std::nullopt;
        given = {Operation::Subtraction, {a, b, a - b, {}}};
        break;
    case '*': given = {Operation::Multiplication, {a, b, a * b, {}}}; break;
    // Only ':' can reach here, since find_first_of matches nothing but the four signs.
    default:
        // b is tested for zero first so a % b is never taken with a zero divisor; "7:2" is refused
        // for its remainder.
        if (b == 0 || a % b != 0) return std::nullopt;
        given = {Operation::Division, {a, b, a / b, {}}};
        break;
    }
    // The text is rebuilt from the parsed numbers, so "012+7" comes back as "12+7".
    given.question.text = std::to_string(a) + textsOf(given.operation).sign + std::to_string(b);
    return given;
}

} // namespace kalkulin::drill
