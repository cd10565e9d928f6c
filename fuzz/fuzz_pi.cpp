// The pi action on any text: the notice exactly when the text is not digits only
// or asks for more than 99 decimals; otherwise "Pi=" and π with exactly that many
// decimals, and read back that number is the stored digits rounded half up on the
// next one: ten times it less the stored digits to one more decimal lies in [-4, 5].
#include "fuzz.h"

#include "kalkulin2/roots/pi_text.h"

#include <string>

using namespace kalkulin;
using namespace kalkulin::roots;

namespace {

// a - b for digit strings of one length with a >= b.
std::string minus(const std::string& a, const std::string& b) {
    std::string d(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        int v = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = v < 0;
        d[i] = static_cast<char>('0' + (v + 10) % 10);
    }
    return d;
}

// The value of a digit string that must be small: nothing when it is not.
std::optional<int> small(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (first + 1 < digits.size()) return std::nullopt;
    return digits[first] - '0';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Outcome<std::string> outcome = piAction(text);

    const bool digits = text.find_first_not_of("0123456789") == std::string::npos;
    const auto a = digits ? fuzz::wholeNumber(text) : std::nullopt;
    const bool refused = !a || *a > 99;
    KALKULIN_CHECK(std::holds_alternative<Notice>(outcome) == refused, "'" + text + "'");
    if (refused) {
        KALKULIN_CHECK(std::get<Notice>(outcome).text == "Podaj poprawnie dane!", text);
        return 0;
    }

    const std::string& shown = std::get<std::string>(outcome);
    if (*a == 0) {
        KALKULIN_CHECK(shown == "Pi=3", text);
        return 0;
    }
    const auto decimals = static_cast<std::size_t>(*a);
    KALKULIN_CHECK(shown.size() == 5 + decimals && shown.compare(0, 5, "Pi=3,") == 0, text + ": " + shown);
    KALKULIN_CHECK(shown.find_first_not_of("0123456789", 5) == std::string::npos, shown);

    // Ten times the number shown and the stored digits to one decimal more, as whole numbers.
    const std::string tenTimes = "3" + shown.substr(5) + "0";
    std::string stored = "3" + std::string(kStoredPi.substr(2, decimals + 1));
    const auto up = tenTimes >= stored ? small(minus(tenTimes, stored)) : std::nullopt;
    const auto down = tenTimes < stored ? small(minus(stored, tenTimes)) : std::nullopt;
    KALKULIN_CHECK((up && *up <= 5) || (down && *down <= 4), text + ": " + shown);
    // Half up on the next digit alone: rounded up exactly when that digit is 5 or more.
    KALKULIN_CHECK((stored.back() >= '5') == (up && *up > 0), text + ": " + shown);
    return 0;
}
