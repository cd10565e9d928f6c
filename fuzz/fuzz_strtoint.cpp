// Strict integer conversion: accepted exactly when the text is a sign and digits
// within the 32-bit range; an accepted text prints back to the same value, a
// refused one fails with the conversion failure report naming it.
#include "fuzz.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

using namespace kalkulin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = tryStrToInt(text);
    KALKULIN_CHECK(value == fuzz::wholeNumber(text), text);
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
