#include "pi_text.h"

#include "digit_field.h"

namespace kalkulin::roots {

std::string piText(std::int32_t decimals) {
    if (decimals == 0) return "3";
    std::string text(kStoredPi.substr(0, static_cast<std::size_t>(decimals) + 2));
    if (kStoredPi[text.size()] >= '5') {
        // π's integer part is 3 and no run of nines reaches the comma, so the carry
        // always ends among the decimals.
        std::size_t i = text.size() - 1;
        while (text[i] == '9') text[i--] = '0';
        ++text[i];
    }
    return text;
}

Outcome<std::string> piAction(const std::string& prec) {
    const std::optional<std::int32_t> decimals = digitsValue(prec);
    if (!decimals || *decimals > kMaxDecimals) return Notice{kEnterDataNotice};
    return "Pi=" + piText(*decimals);
}

} // namespace kalkulin::roots
