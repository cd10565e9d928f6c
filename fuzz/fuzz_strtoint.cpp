// Strict integer conversion: accepted exactly when the text is a sign and digits
// within the 32-bit range; an accepted text prints back to the same value, a
// refused one fails with the conversion failure report naming it.
#include "fuzz.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

using namespace kalkulin;

namespace {

// The value of a sign-and-digits text by another route: decimal string comparison.
bool wellFormedInRange(const std::string& text) {
    std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9') return false;
    std::string digits = text.substr(i);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const std::string limit = text[0] == '-' ? "2147483648" : "2147483647";
    return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = tryStrToInt(text);
    KALKULIN_CHECK(value.has_value() == (!text.empty() && wellFormedInRange(text)), text);
    if (value) {
        KALKULIN_CHECK(strToInt(text) == *value, text);
        KALKULIN_CHECK(tryStrToInt(intToStr(*value)) == value, text);
    } else {
        try {
            strToInt(text);
            fuzz::broken("refused text throws", text);
        } catch (const Failure& f) {
            KALKULIN_CHECK(f.message() == "'" + text + "' is not a valid integer value", text);
        }
    }
    return 0;
}
