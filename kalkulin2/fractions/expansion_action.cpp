/*
 * Reads the two fields of the decimal expansion window and returns either the notices to show or
 * the view: the factor texts, their layout and the expansion.
 */
#include "expansion_action.h"

#include "expansion.h"

#include "common/logic/numtext.h"

namespace kalkulin::fractions {

std::optional<std::int32_t> fieldValue(const std::string& text) {
    // The length cap and the digits-only test come before parsing, so tryStrToInt never sees a
    // sign, a blank or a fifth character.
    if (text.empty() || text.size() > kFractionFieldLength) return std::nullopt;
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return tryStrToInt(text);
}

bool zeroDenominator(const std::string& text) {
    // This reads the raw text, so a zero denominator is caught even when fieldValue refused the
    // text.
    return tryStrToInt(text) == 0; // zeros only read as 0 too, however many
}

ExpansionReport expansionAction(const std::string& licznik, const std::string& mianownik) {
    ExpansionReport report;
    const std::optional<std::int32_t> a = fieldValue(licznik);
    const std::optional<std::int32_t> b = a ? fieldValue(mianownik) : std::nullopt;
    if (!a || !b) report.notices.emplace_back(kEnterDataCorrectly);
    // Numerator "x" with denominator "0" gives both notices. Numerator "5" with "0" gives only the
    // zero notice, so expansionText never receives 0.
    if (zeroDenominator(mianownik)) report.notices.emplace_back(kZeroDenominator);
    if (!report.notices.empty()) return report;

    ExpansionView view;
    view.lLicznik = primeFactorText(licznik);
    view.lMian = primeFactorText(mianownik);
    view.layout = echoLayout(view.lLicznik, view.lMian);
    view.wynik = expansionText(*a, *b);
    report.view = std::move(view);
    return report;
}

} // namespace kalkulin::fractions
