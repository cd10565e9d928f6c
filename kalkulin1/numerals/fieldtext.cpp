#include "fieldtext.h"

namespace kalkulin::numerals {

namespace {

// The length of the UTF-8 sequence a lead byte opens; 1 for a byte that opens none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if (!isContinuation(static_cast<unsigned char>(text[i + k]))) length = 1;
        result.push_back(text.substr(i, length));
        i += length;
    }
    return result;
}

} // namespace kalkulin::numerals
