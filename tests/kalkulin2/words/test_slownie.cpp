// Natural numbers in Polish words, and the same words read back by the grammar's
// own parser.
#include "kalkulin2/words/slownie.h"
#include "reference/words.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace kalkulin::words;
using kalkulin::words::reference::numberFromWords;

namespace {

struct Row {
    std::int32_t n;
    const char* words;
};

// Blanks only between words: one each, none at either end.
bool singleBlanks(const std::string& text) {
    if (text.empty()) return true;
    if (text.front() == ' ' || text.back() == ' ') return false;
    return text.find("  ") == std::string::npos;
}

// Every group boundary: each group at 0, 1, its teens, 20 to 25, 99 to 102, 110 to
// 125, 999, and their neighbours, in each of the three groups and together.
std::vector<std::int32_t> boundaries() {
    std::vector<std::int32_t> groups;
    for (std::int32_t v : {0, 1, 2, 4, 5, 9, 10, 11, 99, 100, 101, 109, 199, 200, 201, 998, 999})
        groups.push_back(v);
    for (std::int32_t v = 10; v <= 25; ++v) groups.push_back(v);
    for (std::int32_t h = 0; h <= 9; ++h)
        for (std::int32_t rest : {10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 32, 92, 94})
            groups.push_back(100 * h + rest);
    std::vector<std::int32_t> values;
    for (std::int32_t g : groups) {
        values.push_back(g);
        values.push_back(g * 1000);
        values.push_back(g * 1'000'000);
        values.push_back(g * 1'000'000 + g * 1000 + g);
        values.push_back(g * 1'000'000 + 1);
        values.push_back(g * 1000 + 1'000'000);
    }
    for (std::int32_t edge : {999, 1000, 1001, 999'999, 1'000'000, 1'000'001, 999'999'998, 999'999'999})
        values.push_back(edge);
    return values;
}

} // namespace

TEST(NaSlowa, WorkedExamplesAndEdgeCases) {
    const Row rows[] = {
        {0, ""},
        {1, "jeden"},
        {12, "dwanaście"},
        {21, "dwadzieścia jeden"},
        {110, "sto dziesięć"},
        {305, "trzysta pięć"},
        {1000, "tysiąc"},
        {1001, "tysiąc jeden"},
        {1012, "tysiąc dwanaście"},
        {2002, "dwa tysiące dwa"},
        {5000, "pięć tysięcy"},
        {12'000, "dwanaście tysięcy"},
        {21'000, "dwadzieścia jeden tysięcy"},
        {22'000, "dwadzieścia dwa tysiące"},
        {40'500, "czterdzieści tysięcy pięćset"},
        {101'000, "sto jeden tysięcy"},
        {112'000, "sto dwanaście tysięcy"}, // not "tysiące": the tens digit 1 takes the many-word
        {122'000, "sto dwadzieścia dwa tysiące"},
        {1'000'000, "milion"},
        {1'001'000, "milion tysiąc"},
        {2'000'000, "dwa miliony"},
        {12'000'000, "dwanaście milionów"},
        {112'000'000, "sto dwanaście milionów"}, // not "miliony"
        {7'001'234, "siedem milionów tysiąc dwieście trzydzieści cztery"},
        {999'999'999, "dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt "
                      "dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć"},
        {1'000'001, "milion jeden"}, // an empty group between others adds nothing
        // Group values whose tens digit is 1 take the many-word, whatever their units digit.
        {212'000'000, "dwieście dwanaście milionów"},
        {114'000, "sto czternaście tysięcy"},
        {913'013'000, "dziewięćset trzynaście milionów trzynaście tysięcy"},
        {313'000, "trzysta trzynaście tysięcy"},
        // Other endings in 2, 3 or 4 keep the few-word.
        {102'000, "sto dwa tysiące"},
        {234'000'000, "dwieście trzydzieści cztery miliony"},
        {3'004'003, "trzy miliony cztery tysiące trzy"},
        {911'000, "dziewięćset jedenaście tysięcy"},
        {15'000'015, "piętnaście milionów piętnaście"},
    };
    for (const Row& row : rows) EXPECT_EQ(NaSlowa(row.n), row.words) << row.n;
}

TEST(NaSlowa, NoWordsOutsideItsRange) {
    for (std::int32_t n : {-1, -999'999'999, 1'000'000'000, 2'147'483'647}) EXPECT_EQ(NaSlowa(n), "") << n;
}

// Every value has words with single blanks, and they read back as the value — by a
// parser that knows which group word agrees with which number. Random values and
// every group boundary.
TEST(NaSlowa, EveryValueReadsBackAsItself) {
    std::vector<std::int32_t> values = boundaries();
    std::mt19937 engine(20'261'217);
    std::uniform_int_distribution<std::int32_t> any(0, kLargestSpelled);
    for (int i = 0; i < 100'000; ++i) values.push_back(any(engine));
    for (std::int32_t n : values) {
        const std::string words = NaSlowa(n);
        ASSERT_EQ(words.empty(), n == 0) << n;
        ASSERT_TRUE(singleBlanks(words)) << n << " \"" << words << "\"";
        ASSERT_EQ(numberFromWords(words), n) << n << " \"" << words << "\"";
    }
}

// The parser is the judge of the property above, so it must refuse what is wrong.
TEST(NumberFromWords, RefusesWhatIsNotGoodPolish) {
    for (const char* wrong :
         {"sto dwanaście tysiące", "dwieście dwanaście miliony", "jeden tysiąc", "jeden milion", "dwa tysiąc",
          "pięć tysiące", "dwa tysięcy", "tysiące", "tysiąc milion", "dwadzieścia sto", "sto sto",
          "dwadzieścia dwanaście", "dwa  tysiące", " jeden", "jeden ", "zero", "tysiąc tysiąc",
          "dziesięć jeden", "milion miliony"})
        EXPECT_EQ(numberFromWords(wrong), std::nullopt) << wrong;
    EXPECT_EQ(numberFromWords(""), 0);
    EXPECT_EQ(numberFromWords("dwadzieścia jeden tysięcy"), 21'000);
}
