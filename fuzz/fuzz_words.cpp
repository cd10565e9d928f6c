// The words of any 32-bit value: in 0 to 999 999 999 every value has words with
// single blanks, every word known and in its place, read back as the value by a
// parser that knows which group word agrees with which number (so "sto dwanaście
// tysiące" is refused); 0 and every value outside the range have none.
//
// Input: four bytes a value, little-endian; each value is also taken within the
// range (modulo 10^9), so both the range edge and the whole range are reached.
#include "fuzz.h"

#include "kalkulin2/words/slownie.h"
#include "reference/words.h"

#include <cstring>

using namespace kalkulin;
using namespace kalkulin::words;

namespace {

void checkValue(std::int32_t n) {
    const std::string words = NaSlowa(n);
    const std::string detail = std::to_string(n) + " \"" + words + "\"";
    if (n <= 0 || n > kLargestSpelled) {
        KALKULIN_CHECK(words.empty(), detail);
        return;
    }
    KALKULIN_CHECK(!words.empty() && words.front() != ' ' && words.back() != ' ', detail);
    KALKULIN_CHECK(words.find("  ") == std::string::npos, detail);
    KALKULIN_CHECK(reference::numberFromWords(words) == n, detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at + 4 <= size && at < 4096; at += 4) {
        std::uint32_t raw = 0;
        std::memcpy(&raw, data + at, 4);
        const auto value = static_cast<std::int32_t>(raw);
        checkValue(value);
        checkValue(static_cast<std::int32_t>(raw % 1'000'000'000U));
    }
    return 0;
}
