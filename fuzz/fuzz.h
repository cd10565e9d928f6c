#pragma once
// Helpers shared by the fuzz targets: split the input into field texts, and stop
// with a message when a property does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

[[noreturn]] inline void broken(const char* property, const std::string& detail) {
    std::fprintf(stderr, "property broken: %s: %s\n", property, detail.c_str());
    std::abort();
}

#define KALKULIN_CHECK(condition, detail)                                                                   \
    do {                                                                                                    \
        if (!(condition)) ::kalkulin::fuzz::broken(#condition, (detail));                                  \
    } while (0)

} // namespace kalkulin::fuzz
