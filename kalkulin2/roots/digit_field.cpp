#include "digit_field.h"

#include "common/logic/numtext.h"

namespace kalkulin::roots {

std::optional<std::int32_t> digitsValue(std::string_view text) {
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return tryStrToInt(text); // the empty text and values past 2^31 - 1 fail here
}

} // namespace kalkulin::roots
