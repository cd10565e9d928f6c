/*
 * Checks the step-by-step working the drill shows under a question. Each question text is read by
 * questionOfText into an operation and a question, drillWorking builds the working from them, and
 * rendered turns it into lines. A few fixed questions are compared line by line, and a sweep over
 * operands of every level checks, through reference::checkWorking, that every line is true and
 * that the last line states the answer.
 */
#include "kalkulin1/drill/drill_working.h"
#include "kalkulin1/drill/question.h"

#include "../working_lines.h"

#include <string>

using namespace kalkulin;
using namespace kalkulin::drill;

namespace {

// The questions of a text the drill asks, "47+38" or "56:7".
GivenQuestion asked(const std::string& text) {
    // A text that cannot be read fails the test with that text, and a default question is handed
    // back so the loop goes on to the other texts.
    const auto given = questionOfText(text);
    EXPECT_TRUE(given.has_value()) << text;
    return given.value_or(GivenQuestion{});
}

} // namespace

TEST(DrillWorking, OneMentalWayToTheRightResult) {
    struct Row {
        const char* question;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"47+38",
         {"E Zaokrąglamy 38 do 40 i odejmujemy to, co dodaliśmy za dużo: |47 + 38 = 47 + 40 − 2 = 87 − 2 = "
          "85",
          "E Poprawna odpowiedź: |47 + 38 = 85"}},
        {"56:8",
         {"T Szukamy liczby, która pomnożona przez 8 da 56.", "E 56 : 8 to 7, bo |7 · 8 = 56",
          "E Poprawna odpowiedź: |56 : 8 = 7"}},
        {"15-8",
         {"E Schodzimy do pełnej dziesiątki: |15 − 8 = 15 − 5 − 3 = 10 − 3 = 7",
          "E Sprawdzenie dodawaniem: |7 + 8 = 15", "E Poprawna odpowiedź: |15 − 8 = 7"}},
        {"6*9",
         {"E Razy 9 to razy 10 bez jednego razu: |6 · 9 = 6 · 10 − 6 = 60 − 6 = 54",
          "E Poprawna odpowiedź: |6 · 9 = 54"}},
    };
    for (const Row& row : rows) {
        const GivenQuestion q = asked(row.question);
        EXPECT_EQ(rendered(drillWorking(q.operation, q.question)), row.lines) << row.question;
    }
}

TEST(DrillWorking, EveryQuestionOfEveryLevelTrueAndEndingWithItsAnswer) {
    // The operands the three levels draw (x, y up to 99 and 10): all small ones,
    // a spread of the larger ones.
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            // All pairs with both operands up to 11 are kept; of the larger ones, only those where
            // x·100+y is a multiple of 17 are kept. For example, 12 and 7 give 1207 = 17·71, so
            // that pair is tested.
            if ((x > 11 || y > 11) && (x * 100 + y) % 17 != 0) continue;
            // Subtraction is built as (x+y)−y, so its answer is x and never below 0.
            std::vector<std::string> texts{std::to_string(x) + "+" + std::to_string(y),
                                           std::to_string(x + y) + "-" + std::to_string(y)};
            // Only operands up to 10 are multiplied. Division is built as (x·y):y, so it comes out
            // whole with answer x, and y = 0 is skipped.
            if (x <= 10 && y <= 10) {
                texts.push_back(std::to_string(x) + "*" + std::to_string(y));
                if (y > 0) texts.push_back(std::to_string(x * y) + ":" + std::to_string(y));
            }
            for (const std::string& text : texts) {
                const GivenQuestion q = asked(text);
                const Working w = drillWorking(q.operation, q.question);
                // An empty list of complaints from the reference check means every line of the
                // working holds.
                EXPECT_EQ(reference::checkWorking(w), std::vector<std::string>{}) << text;
                EXPECT_EQ(lastLine(w), "Poprawna odpowiedź: " + w.lines.back().text) << text;
                const std::string& last = w.lines.back().text;
                // The text after the last space of the last line is the result. For "47 + 38 = 85"
                // that is "85", which must equal the question's r.
                EXPECT_EQ(last.substr(last.rfind(' ') + 1), std::to_string(q.question.r)) << text;
            }
        }
    }
}
