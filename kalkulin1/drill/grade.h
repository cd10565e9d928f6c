#pragma once
// The numbers behind the drill's bars and its school grade.
#include <cstdint>
#include <string>

namespace kalkulin::drill {

// How far a bar moves in one step: round(100 / n). Per question of a round of 10,
// 20, 50 or 100 questions that is 10, 5, 2 or 1; per second of a question of 5, 10
// or 20 seconds it is 20, 10 or 5.
std::int32_t barStep(std::int32_t n);

// The share of right answers in a round of `count` questions, in percent, rounded.
std::int32_t percentRight(std::int32_t good, std::int32_t count);

// The school grade for a percentage: "Niedostateczny" up to 60, "Dopuszczający" to 64,
// "Dostateczny" to 70, "Dobry" to 80, "Bardzo dobry" to 90, "Celujący" above.
// More right answers than questions (the count lowered during a round) is above 100
// percent and is still the top grade.
std::string gradeText(std::int32_t percent);

inline bool isTopGrade(std::int32_t percent) {
    return percent >= 91;
}

} // namespace kalkulin::drill
