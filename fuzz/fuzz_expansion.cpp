// The decimal expansion action on any two texts: the notices exactly when the
// texts are not one to four digits or the denominator reads as zero, in their
// order; otherwise the echo as the schoolbook factor loop writes it and the expansion
// as the 1000-digit procedure writes it — over its 1000 digits where they find the
// period, over enough digits where they do not.
#include "fuzz.h"

#include "kalkulin2/fractions/expansion_action.h"
#include "reference/fractions.h"

using namespace kalkulin;
using namespace kalkulin::fractions;

namespace {

bool fourDigitsAtMost(const std::string& text) {
    return !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = fuzz::fields(data, size, 2);
    const std::string detail = "'" + texts[0] + "' / '" + texts[1] + "'";
    const ExpansionReport report = expansionAction(texts[0], texts[1]);

    std::vector<std::string> notices;
    if (!fourDigitsAtMost(texts[0]) || !fourDigitsAtMost(texts[1])) notices.emplace_back(kEnterDataCorrectly);
    if (fuzz::wholeNumber(texts[1]) == 0) notices.emplace_back(kZeroDenominator);
    KALKULIN_CHECK(report.notices == notices, detail);
    KALKULIN_CHECK(report.view.has_value() == notices.empty(), detail);
    if (!report.view) return 0;

    const auto a = static_cast<std::int32_t>(std::stoi(texts[0])),
               b = static_cast<std::int32_t>(std::stoi(texts[1]));
    KALKULIN_CHECK(report.view->lLicznik == reference::primeFactorText(texts[0]), detail);
    KALKULIN_CHECK(report.view->lMian == reference::primeFactorText(texts[1]), detail);
    auto part = reference::expansionText(a, b);
    if (!part) part = reference::expansionText(a, b, 2 * b + 64);
    KALKULIN_CHECK(part && report.view->wynik == *part, detail + " gives " + report.view->wynik);
    return 0;
}
