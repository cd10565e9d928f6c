/*
 * Checks the two end texts and runs one RangeSearch over the range they give. It produces the list
 * lines, the notice for a rejected range and the gauge values. rangeCheck settles whether the
 * range is taken before hitsAmong is ever called.
 */
#include "range_search.h"

#include "common/logic/numtext.h"
#include "common/logic/rounded_quotient.h"

#include <algorithm>

namespace kalkulin::natural {

namespace {

bool emptyOrBelow2(const std::string& text) {
    if (text.empty()) return true;
    // A text that does not parse yields no value and so passes this test; it goes on to strToInt
    // below.
    const auto n = tryStrToInt(text);
    return n && *n < 2;
}

std::vector<std::string> nothingFound(const RangeTexts& texts) {
    return {texts.nothingFound, kInTheRange};
}

} // namespace

std::optional<Range> rangeCheck(const std::string& left, const std::string& right) {
    if (emptyOrBelow2(left) || emptyOrBelow2(right)) return std::nullopt;
    const Range range{strToInt(left), strToInt(right)};
    // Worked out in 64 bits so that right - left of two 32-bit ends cannot overflow.
    const std::int64_t width = std::int64_t{range.right} - range.left;
    if (width < 0 || width > kMaxRangeWidth) return std::nullopt;
    return range;
}

RangeReport rangeSearch(const std::string& left, const std::string& right, const RangeSearch& search) {
    const RangeTexts& texts = search.texts;
    const std::optional<Range> range = rangeCheck(left, right);
    if (!range) return {texts.rangeNotice, nothingFound(texts), {100}};

    const std::int64_t first = range->left;
    const std::int64_t last = std::int64_t{range->right} - search.reach;
    // Clamped at zero when reach exceeds the width: for 5..6 with reach 2, last is 4, there are no
    // passes and hitsAmong is not called.
    const std::int64_t passes = std::max<std::int64_t>(0, last - first + 1);
    // For width 1000, 1000 / 100 = 10 and the step is 11, so 1001 passes give 91 notches before
    // the final 100.
    const std::int64_t step = roundedQuotient(std::int64_t{range->right} - range->left, 100) + 1;

    RangeReport report;
    const std::vector<std::int64_t> hits =
        passes > 0 ? search.hitsAmong(first, last) : std::vector<std::int64_t>{};
    if (hits.empty()) {
        report.lines = nothingFound(texts);
    } else {
        report.lines.reserve(hits.size() + 4);
        report.lines.push_back(texts.header);
        report.lines.push_back(texts.dashes);
        for (std::int64_t hit : hits) report.lines.push_back(search.hitLine(hit));
        if (!texts.closingDashes.empty()) {
            report.lines.push_back(texts.closingDashes);
            report.lines.push_back("Razem - " + intToStr(static_cast<std::int64_t>(hits.size())) +
                                   texts.countSuffix);
        }
    }
    for (int g = 1; g <= passes / step; ++g) report.progress.push_back(g);
    report.progress.push_back(100);
    return report;
}

} // namespace kalkulin::natural
