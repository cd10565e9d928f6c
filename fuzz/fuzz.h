#pragma once
// Helpers shared by the fuzz targets: split the input into field texts, and stop
// with a message when a property does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kalkulin::fuzz {

// The input as `count` texts, split at the byte '\n' (missing texts are empty).
inline std::vector<std::string> fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::string> out(count);
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && field + 1 < count) {
            ++field;
        } else {
            out[field] += static_cast<char>(data[i]);
        }
    }
    return out;
}

// The value of a text the strict integer conversion should accept — a sign, then
// decimal digits, within the signed 32-bit range — worked out digit by digit in
// a wider type; nothing for any other text.
inline std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t j = i; j < text.size(); ++j) {
        if (text[j] < '0' || text[j] > '9') return std::nullopt;
        value = value * 10 + (text[j] - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (text[0] == '-') value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return value;
}

[[noreturn]] inline void broken(const char* property, const std::string& detail) {
    std::fprintf(stderr, "property broken: %s: %s\n", property, detail.c_str());
    std::abort();
}

#define KALKULIN_CHECK(condition, detail)                                                                    \
    do {                                                                                                     \
        if (!(condition)) ::kalkulin::fuzz::broken(#condition, (detail));                                    \
    } while (0)

} // namespace kalkulin::fuzz
