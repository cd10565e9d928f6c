/*
 * Refuses any non-digit character before strToInt converts the text. An empty text passes this
 * check and goes straight to strToInt.
 */
#include "natural_text.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

#include <algorithm>

namespace kalkulin::natural {

std::int32_t naturalFieldValue(std::string_view text) {
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly) throw Failure(invalidIntegerMessage(text));
    return strToInt(text);
}

} // namespace kalkulin::natural
