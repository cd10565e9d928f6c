// The GCD/LCM action on any two texts: a notice, the conversion failure, or two
// lines whose numbers really are the greatest common divisor and least common
// multiple of the texts' values.
#include "fuzz.h"

#include "kalkulin1/natural/nwd.h"

#include "common/logic/failure.h"
#include "common/logic/numtext.h"

using namespace kalkulin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto texts = fuzz::fields(data, size, 2);
    try {
        const auto outcome = natural::nwdAction(texts[0], texts[1]);
        if (std::holds_alternative<Notice>(outcome)) return 0;
        const auto& lines = std::get<natural::NwdLines>(outcome);
        for (const std::string& text : texts) // the fields read digits only: a pasted sign is refused
            KALKULIN_CHECK(text.find_first_not_of("0123456789") == std::string::npos, text);
        const std::int64_t a = strToInt(texts[0]), b = strToInt(texts[1]);
        KALKULIN_CHECK(a > 0 && b > 0, texts[0] + "|" + texts[1]);
        const std::string pair = "(" + texts[0] + "," + texts[1] + ")=";
        const std::string g = lines.nwd.substr(("NWD" + pair).size());
        const std::string m = lines.nww.substr(("NWW" + pair).size());
        const std::int64_t gv = std::stoll(g);
        KALKULIN_CHECK(gv > 0 && a % gv == 0 && b % gv == 0, lines.nwd);
        const __int128 lcm = static_cast<__int128>(a / gv) * b;
        KALKULIN_CHECK(lcm < static_cast<__int128>(1e15) ? m == std::to_string(static_cast<long long>(lcm))
                                                         : m.find('E') != std::string::npos,
                       lines.nww);
        for (std::int64_t d = gv + 1; d <= std::min<std::int64_t>(a, gv + 1000); ++d)
            KALKULIN_CHECK(a % d != 0 || b % d != 0, lines.nwd);
    } catch (const Failure& f) {
        const bool named =
            f.message() == invalidIntegerMessage(texts[0]) || f.message() == invalidIntegerMessage(texts[1]);
        KALKULIN_CHECK(named, f.message());
    }
    return 0;
}
