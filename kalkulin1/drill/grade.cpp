/*
 * Turns round sizes and answer counts into bar steps and rounded percentages through
 * roundedQuotient, and maps a percentage onto the school grade scale.
 */
#include "grade.h"

#include "common/logic/rounded_quotient.h"

namespace kalkulin::drill {

std::int32_t barStep(std::int32_t n) {
    return static_cast<std::int32_t>(roundedQuotient(100, n));
}

std::int32_t percentRight(std::int32_t good, std::int32_t count) {
    // good is widened to 64 bits before the multiplication by 100 so the product cannot overflow;
    // e.g. 17 of 20 gives 1700 / 20 = 85.
    return static_cast<std::int32_t>(roundedQuotient(std::int64_t{good} * 100, count));
}

std::string gradeText(std::int32_t percent) {
    // Each bound is inclusive and the checks run from the bottom up, so 64 is "Dopuszczający" and
    // 65 is "Dostateczny".
    if (percent <= 60) return "Niedostateczny";
    if (percent <= 64) return "Dopuszczający";
    if (percent <= 70) return "Dostateczny";
    if (percent <= 80) return "Dobry";
    if (percent <= 90) return "Bardzo dobry";
    return "Celujący";
}

} // namespace kalkulin::drill
