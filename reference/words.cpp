/*
 * Reads Polish number words back into a number. numberFromWords cuts the text at single blanks,
 * and a Reader then walks the words once with a cursor, taking a millions group, a thousands group
 * and a last group in that order. Each scaled group is read by group and checked against the form
 * of its group word. When no group word follows, the cursor is rewound so the same words can be
 * read as the next group. Any word left over after the last group makes the text fail.
 */
#include "words.h"

#include <array>
#include <string>
#include <vector>

namespace kalkulin::words::reference {

namespace {

// The position of `word` in a list of ten, or −1.
int indexIn(const std::array<std::string_view, 10>& list, std::string_view word) {
    // Empty entries are skipped, so index 0 of kHundreds, kTens and kUnits never matches, and
    // neither does index 1 of kTens, where 10 to 19 are the teens.
    for (int i = 0; i < 10; ++i)
        if (!list[static_cast<std::size_t>(i)].empty() && list[static_cast<std::size_t>(i)] == word) return i;
    return -1;
}

constexpr std::array<std::string_view, 10> kHundreds = {"",          "sto",        "dwieście", "trzysta",
                                                        "czterysta", "pięćset",    "sześćset", "siedemset",
                                                        "osiemset",  "dziewięćset"};
constexpr std::array<std::string_view, 10> kTens = {"",
                                                    "",
                                                    "dwadzieścia",
                                                    "trzydzieści",
                                                    "czterdzieści",
                                                    "pięćdziesiąt",
                                                    "sześćdziesiąt",
                                                    "siedemdziesiąt",
                                                    "osiemdziesiąt",
                                                    "dziewięćdziesiąt"};
constexpr std::array<std::string_view, 10> kTeens = {
    "dziesięć",   "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
    "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr std::array<std::string_view, 10> kUnits = {"",     "jeden", "dwa",    "trzy",  "cztery",
                                                     "pięć", "sześć", "siedem", "osiem", "dziewięć"};

// The order matches Scale::words: One, Few, Many, so a word's index among the three is its Form.
enum class Form { One, Few, Many };

struct Scale {
    std::array<std::string_view, 3> words; // one, few, many
    std::int32_t value;
};
constexpr Scale kMillion{{"milion", "miliony", "milionów"}, 1'000'000};
constexpr Scale kThousand{{"tysiąc", "tysiące", "tysięcy"}, 1000};

class Reader {
public:
    explicit Reader(std::vector<std::string_view> words) : words_(std::move(words)) {}

    bool done() const { return at_ == words_.size(); }

    // The number words of one group, 0 to 999, and whether there were any.
    std::int32_t group(bool& any) {
        std::int32_t v = 0;
        any = false;
        // Hundreds come first, then either tens with an optional unit, a teen, or a unit alone:
        // "sto dwadzieścia trzy" is 123 and "dwanaście" is 12. A unit after a teen is left for the
        // caller, which then fails on it.
        if (int h = indexIn(kHundreds, peek()); h > 0) v += 100 * h, ++at_, any = true;
        if (int t = indexIn(kTens, peek()); t > 0) {
            v += 10 * t, ++at_, any = true;
            if (int u = indexIn(kUnits, peek()); u > 0) v += u, ++at_;
        } else if (int teen = indexIn(kTeens, peek()); teen >= 0) {
            v += 10 + teen, ++at_, any = true;
        } else if (int u = indexIn(kUnits, peek()); u > 0) {
            v += u, ++at_, any = true;
        }
        return v;
    }

    // The group word of `scale` standing next, if any, and its form.
    std::optional<Form> scaleWord(const Scale& scale) {
        // The three forms are tried in order, and the index of the one that matches is cast
        // straight to Form.
        for (int f = 0; f < 3; ++f)
            if (peek() == scale.words[static_cast<std::size_t>(f)]) {
                ++at_;
                return static_cast<Form>(f);
            }
        return std::nullopt;
    }

    std::size_t position() const { return at_; }
    void rewind(std::size_t to) { at_ = to; }

private:
    // Past the end this is the empty view, which matches no group word and, since empty entries
    // are skipped, no table word.
    std::string_view peek() const { return done() ? std::string_view() : words_[at_]; }

    std::vector<std::string_view> words_;
    std::size_t at_ = 0;
};

// Few for a last digit of 2 to 4 outside the teens, Many for the rest: 22 is Few, while 12 and 25
// are Many. 1 gives Many, but scaled handles a bare 1 before it asks.
Form formOf(std::int32_t v) {
    const std::int32_t t = v / 10 % 10, u = v % 10;
    return t != 1 && u >= 2 && u <= 4 ? Form::Few : Form::Many;
}

// A group of `scale` standing next: its value times the scale, 0 when the next
// words are not such a group (the reader is left where it was), nothing when
// they are but break the grammar.
std::optional<std::int32_t> scaled(Reader& reader, const Scale& scale) {
    const std::size_t start = reader.position();
    bool any = false;
    const std::int32_t v = reader.group(any);
    const std::optional<Form> form = reader.scaleWord(scale);
    // Without a group word the same words belong to a smaller scale or to the last group, so the
    // cursor goes back to where the group began.
    if (!form) {
        reader.rewind(start);
        return 0;
    }
    // A group word alone means exactly one of it, and only the singular may stand alone: "tysiąc"
    // is 1000, while "tysiące" on its own fails.
    if (!any) {
        if (*form != Form::One) return std::nullopt;
        return scale.value;
    }
    // With number words, "jeden" and the singular both fail, and the form must agree with formOf:
    // "dwa tysiące" is 2000, "pięć tysiące" fails. The largest product, 999·10⁶, fits in 32 bits.
    if (v == 1 || *form == Form::One || *form != formOf(v)) return std::nullopt;
    return v * scale.value;
}

} // namespace

std::optional<std::int32_t> numberFromWords(std::string_view words) {
    if (words.empty()) return 0;
    std::vector<std::string_view> split;
    std::size_t from = 0;
    while (true) {
        const std::size_t blank = words.find(' ', from);
        const std::string_view word =
            words.substr(from, blank == std::string_view::npos ? blank : blank - from);
        if (word.empty()) return std::nullopt; // a blank at an end, or two in a row
        split.push_back(word);
        if (blank == std::string_view::npos) break;
        from = blank + 1;
    }
    Reader reader(std::move(split));
    // Millions, then thousands, then the last group. A scale word that stands out of order is left
    // unread and makes done() false, so "tysiąc milion" fails. The total is at most 999 999 999.
    const auto millions = scaled(reader, kMillion);
    if (!millions) return std::nullopt;
    const auto thousands = scaled(reader, kThousand);
    if (!thousands) return std::nullopt;
    bool any = false;
    const std::int32_t units = reader.group(any);
    if (!reader.done()) return std::nullopt;
    return *millions + *thousands + units;
}

} // namespace kalkulin::words::reference
