// Decimal reading: accepted exactly when the text has the documented form and
// its magnitude fits; the value is the one the C library reads from the same
// number written with a point.
#include "fuzz.h"

#include "common/logic/numtext.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <regex>

using namespace kalkulin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 200) return 0; // the regex below is the slow part, not the reader
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const std::regex form("^ *([+-]?)([0-9]*)(,([0-9]*))?([eE]([+-]?[0-9]*))? *$");
    std::smatch m;
    const bool wellFormed = std::regex_match(text, m, form) && (!m[2].str().empty() || m[3].matched);
    const auto value = readDecimal(text);
    if (!wellFormed) {
        KALKULIN_CHECK(!value.has_value(), text);
        return 0;
    }
    std::string c = m[1].str() + (m[2].str().empty() ? "0" : m[2].str()) + "." + m[4].str() + "0";
    const std::string exponent = m[6].str();
    if (!exponent.empty() && exponent != "+" && exponent != "-") c += "e" + exponent;
    errno = 0;
    const long double expected = std::strtold(c.c_str(), nullptr);
    const bool fits = errno != ERANGE && std::isfinite(expected);
    if (!fits) {
        KALKULIN_CHECK(!value.has_value(), text);
        return 0;
    }
    KALKULIN_CHECK(value.has_value() && *value == expected, text);
    return 0;
}
