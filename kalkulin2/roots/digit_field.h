#pragma once
// The fields of the root and pi windows hold digits only: their key filter lets
// nothing else in. A sign, a blank or a hexadecimal prefix can only have been
// pasted, and such a text is refused like an empty one.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalkulin::roots {

// The one notice of both windows.
inline constexpr const char* kEnterDataNotice = "Podaj poprawnie dane!";

// The field's number: one or more decimal digits and nothing else, within the
// signed 32-bit range; nothing for any other text.
std::optional<std::int32_t> digitsValue(std::string_view text);

} // namespace kalkulin::roots
