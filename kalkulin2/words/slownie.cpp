/*
 * Spells a number from 0 to kLargestSpelled in Polish words. The number is cut into groups of
 * three digits for millions, thousands and units; each group is spelled from four word tables, and
 * the millions and thousands groups also take the form of their noun that the group's last two
 * digits call for. Every word carries a leading blank, which NaSlowa drops from the joined text;
 * 0, or a number out of range, gives an empty string.
 */
#include "slownie.h"

namespace kalkulin::words {

namespace {

// Each word carries the blank that separates it from the word before it.
constexpr const char* TabJednosci[10] = {"",      " jeden", " dwa",    " trzy",  " cztery",
                                         " pięć", " sześć", " siedem", " osiem", " dziewięć"};
// Used when the tens digit is 1, indexed by the units digit: 10 to 19.
constexpr const char* TabNastki[10] = {" dziesięć",    " jedenaście",    " dwanaście",  " trzynaście",
                                       " czternaście", " piętnaście",    " szesnaście", " siedemnaście",
                                       " osiemnaście", " dziewiętnaście"};
// Tens 0 and 1 have no word here; the teens come from TabNastki.
constexpr const char* TabDziesiatki[10] = {"",
                                           "",
                                           " dwadzieścia",
                                           " trzydzieści",
                                           " czterdzieści",
                                           " pięćdziesiąt",
                                           " sześćdziesiąt",
                                           " siedemdziesiąt",
                                           " osiemdziesiąt",
                                           " dziewięćdziesiąt"};
constexpr const char* TabSetki[10] = {"",         " sto",      " dwieście",  " trzysta",  " czterysta",
                                      " pięćset", " sześćset", " siedemset", " osiemset", " dziewięćset"};

struct GroupWords {
    const char* one;  // " tysiąc"
    const char* few;  // " tysiące"
    const char* many; // " tysięcy"
};
constexpr GroupWords kMillions{" milion", " miliony", " milionów"};
constexpr GroupWords kThousands{" tysiąc", " tysiące", " tysięcy"};

// The words of a group of three digits, 0 to 999; 0 has none.
std::string groupText(std::int32_t v) {
    // For 215: h = 2, t = 1 and u = 5 give " dwieście" followed by TabNastki[5], " piętnaście".
    const std::int32_t h = v / 100, t = v / 10 % 10, u = v % 10;
    std::string text = TabSetki[h];
    text += TabDziesiatki[t];
    text += t == 1 ? TabNastki[u] : TabJednosci[u];
    return text;
}

// A group of millions or thousands with its word.
std::string namedGroup(std::int32_t v, const GroupWords& words) {
    if (v == 0) return {};
    // One alone is just the noun: " tysiąc", not " jeden tysiąc".
    if (v == 1) return words.one;
    const std::int32_t t = v / 10 % 10, u = v % 10;
    // Units 2 to 4, outside the teens, take the "few" form: 23 gives " tysiące", while 12, 21 and
    // 25 give " tysięcy".
    const bool few = t != 1 && u >= 2 && u <= 4;
    return groupText(v) + (few ? words.few : words.many);
}

} // namespace

std::string NaSlowa(std::int32_t n) {
    if (n < 0 || n > kLargestSpelled) return {};
    const std::string joined =
        namedGroup(n / 1'000'000, kMillions) + namedGroup(n / 1000 % 1000, kThousands) + groupText(n % 1000);
    return joined.empty() ? joined : joined.substr(1);
}

} // namespace kalkulin::words
