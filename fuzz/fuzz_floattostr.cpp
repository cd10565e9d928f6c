// General number text: for every finite real, the text has the documented form
// and reads back within the 15 significant digits it keeps; non-finite values
// are refused with a failure, never printed.
#include "fuzz.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <cmath>
#include <cstring>
#include <regex>

using namespace kalkulin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    Real v = 0;
    std::memcpy(&v, data, 10);
    if (!std::isfinite(v)) {
        try {
            floatToStr(v);
            fuzz::broken("non-finite value printed", "");
        } catch (const Failure&) {
        }
        return 0;
    }
    const std::string text = floatToStr(v);
    static const std::regex form("^0$|^-?[1-9](,[0-9]*[1-9])?E-?[1-9][0-9]*$|^-?[0-9]+(,[0-9]*[1-9])?$");
    KALKULIN_CHECK(std::regex_match(text, form), text);
    const auto back = readDecimal(text);
    // Values below the smallest normal may print a number that no longer fits.
    if (std::fabs(v) < 1e-4930L) return 0;
    KALKULIN_CHECK(back.has_value(), text);
    const Real error = std::fabs(*back - v) / std::fabs(v);
    KALKULIN_CHECK(v == 0 ? *back == 0 : error <= 5.1e-15L, text);
    // At most 15 significant digits, unless trailing zeros fill a whole number.
    std::string digits;
    for (char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    KALKULIN_CHECK(digits.size() <= 15, text);
    return 0;
}
