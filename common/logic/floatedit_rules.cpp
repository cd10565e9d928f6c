/*
 * Judges the numeric field's text: which typed character may go in, from the text on both sides of
 * the selection, and, when the focus leaves, whether readDecimal's value lies in min..max.
 */
#include "floatedit_rules.h"

#include "numtext.h"

namespace kalkulin {

bool floatEditAdmits(const FloatEditRules& rules, std::string_view text, std::size_t cursor,
                     std::size_t selected, int code) {
    if (code >= 0 && code < 32) return true;
    if (code >= '0' && code <= '9') return true;
    const std::string_view before = text.substr(0, std::min(cursor, text.size()));
    // For "1,5" with the cursor at 1 and one character selected, the text before is "1" and the
    // text after is "5", so a comma typed over the old one passes.
    const std::string_view after = text.substr(std::min(cursor + selected, text.size()));
    if (code == '-') return rules.min < 0 && before.empty() && after.find('-') == std::string_view::npos;
    if (code == ',') {
        return rules.digits > 0 && before.find(',') == std::string_view::npos &&
               after.find(',') == std::string_view::npos;
    }
    return false;
}

std::optional<std::string> floatEditRangeHint(const FloatEditRules& rules, std::string_view text) {
    if (text.empty() || (rules.min == 0 && rules.max == 0)) return std::nullopt;
    const auto value = readDecimal(text);
    // A text that readDecimal cannot read also falls through to the hint.
    if (value && *value >= rules.min && *value <= rules.max) return std::nullopt;
    return "Wpisz liczbę od " + floatToStr(rules.min) + " do " + floatToStr(rules.max);
}

} // namespace kalkulin
