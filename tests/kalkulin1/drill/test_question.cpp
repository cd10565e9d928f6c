/*
 * Tests how questions are made and graded. newQuestion is given a ScriptedRandom, whose script
 * sets the raw draws and which records the bound of each draw and each seed, and a FixedClock,
 * whose time supplies the seed. The tests pin single draws to exact questions, then sweep every
 * raw draw of every level for sound arithmetic and operand ranges. They also check that an asked
 * text is read back by questionOfText and that bad texts are rejected. The grade tests check bar
 * steps, percent thresholds and the top grade.
 */
#include "kalkulin1/drill/grade.h"
#include "kalkulin1/drill/question.h"
#include "scripted.h"

#include <gtest/gtest.h>

#include <set>

using namespace kalkulin::drill;
using kalkulin::drill::test::FixedClock;
using kalkulin::drill::test::ScriptedRandom;

namespace {

// The order here matches the topic and placeholder arrays further down, which are indexed in step
// with it.
constexpr Operation kOperations[] = {Operation::Addition, Operation::Subtraction, Operation::Multiplication,
                                     Operation::Division};

} // namespace

TEST(Question, ChosenDrawsGiveTheseQuestions) {
    struct Row {
        Operation operation;
        int level;
        std::int32_t rawX, rawY;
        std::int32_t bound; // the n of both draws
        const char* text;
        std::int32_t r;
    };
    // The raw draws are shifted into each level's range. For multiplication at level 3, raw 6 and
    // 2 become 3+6 = 9 and 4+2 = 6, giving "9*6". Division is asked as (x·y):y, so raw 2 and 3 at
    // level 1 give x = 3, y = 4 and the text "12:4". Subtraction is asked as (x+y)−y, so raw 5 and
    // 7 give "12-7".
    const Row rows[] = {
        {Operation::Division, 1, 2, 3, 4, "12:4", 3},       // x = 3, y = 4
        {Operation::Multiplication, 3, 6, 2, 7, "9*6", 54}, // x = 9, y = 6
        {Operation::Subtraction, 1, 5, 7, 10, "12-7", 5},
        {Operation::Addition, 1, 0, 9, 10, "0+9", 9},
        {Operation::Addition, 2, 49, 49, 50, "49+49", 98},
        {Operation::Addition, 3, 99, 99, 100, "99+99", 198},
        {Operation::Subtraction, 3, 0, 99, 100, "99-99", 0},
        {Operation::Multiplication, 1, 3, 0, 4, "3*0", 0},
        {Operation::Multiplication, 2, 6, 6, 7, "6*6", 36},
        {Operation::Division, 2, 6, 6, 7, "49:7", 7},
        {Operation::Division, 3, 0, 0, 7, "12:4", 3},
        {Operation::Division, 3, 6, 6, 7, "90:10", 9},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        random.script = {row.rawX, row.rawY};
        const FixedClock clock;
        const Question q = newQuestion(row.operation, row.level, random, clock);
        EXPECT_EQ(q.text, row.text);
        EXPECT_EQ(q.r, row.r) << row.text;
        // Both draws of a question use the same bound n, recorded in call order.
        EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{row.bound, row.bound})) << row.text;
    }
}

TEST(Question, EveryDrawStaysInTheRangesOfItsLevel) {
    // All raw draws of every level and operation: the answer is a whole number not
    // below 0, no divisor is 0, the third class multiplies 3..9 by 4..10, and the
    // largest answer anywhere is 198.
    const FixedClock clock;
    std::int32_t largest = 0;
    for (Operation operation : kOperations) {
        for (int level = 1; level <= 3; ++level) {
            ScriptedRandom probe;
            // A first call only finds the level's bound n; its question is not checked.
            newQuestion(operation, level, probe, clock);
            const std::int32_t n = probe.bounds.at(0);
            std::set<std::int32_t> firsts, seconds;
            for (std::int32_t x = 0; x < n; ++x) {
                for (std::int32_t y = 0; y < n; ++y) {
                    ScriptedRandom random;
                    random.script = {x, y};
                    const Question q = newQuestion(operation, level, random, clock);
                    // ASSERT stops the test at the first negative answer, before the answer can
                    // feed into largest.
                    ASSERT_GE(q.r, 0);
                    largest = std::max(largest, q.r);
                    firsts.insert(q.a);
                    seconds.insert(q.b);
                    switch (operation) {
                    case Operation::Addition: EXPECT_EQ(q.a + q.b, q.r); break;
                    case Operation::Subtraction: EXPECT_EQ(q.a - q.b, q.r); break;
                    case Operation::Multiplication: EXPECT_EQ(q.a * q.b, q.r); break;
                    case Operation::Division:
                        ASSERT_NE(q.b, 0);
                        // Division is checked as r·b = a, so a quotient with a remainder would
                        // fail.
                        EXPECT_EQ(q.r * q.b, q.a);
                        break;
                    }
                }
            }
            if (operation == Operation::Multiplication) {
                // The expected smallest and largest operands of multiplication at levels 1, 2 and
                // 3: 0..3 by 0..3, 0..6 by 0..6, and 3..9 by 4..10.
                const std::int32_t lowA[] = {0, 0, 3}, highA[] = {3, 6, 9}, lowB[] = {0, 0, 4},
                                   highB[] = {3, 6, 10};
                EXPECT_EQ(*firsts.begin(), lowA[level - 1]);
                EXPECT_EQ(*firsts.rbegin(), highA[level - 1]);
                EXPECT_EQ(*seconds.begin(), lowB[level - 1]);
                EXPECT_EQ(*seconds.rbegin(), highB[level - 1]);
            }
            if (operation == Operation::Division) {
                // The divisors run over 1..4, 1..7 and 4..10, so none is 0.
                const std::int32_t lowB[] = {1, 1, 4}, highB[] = {4, 7, 10};
                EXPECT_EQ(*seconds.begin(), lowB[level - 1]);
                EXPECT_EQ(*seconds.rbegin(), highB[level - 1]);
            }
        }
    }
    // 198 is 99+99, the largest addition at level 3.
    EXPECT_EQ(largest, 198);
}

TEST(Question, ReseedsFromTheTimeOfDayBeforeDrawing) {
    struct Row {
        kalkulin::TimeOfDay time;
        std::uint32_t seed;
    };
    // The seed is the time of day in milliseconds. For 13:45:12.345 that is (13·3600 + 45·60 +
    // 12)·1000 + 345 = 49512345.
    const Row rows[] = {
        {{0, 0, 0, 0}, 0},
        {{13, 45, 12, 345}, 49512345},
        {{23, 59, 59, 999}, 86399999},
    };
    for (const Row& row : rows) {
        ScriptedRandom random;
        FixedClock clock;
        clock.time = row.time;
        newQuestion(Operation::Addition, 1, random, clock);
        // Two calls at the same time give two equal seeds, so the generator is reseeded on every
        // call, not once.
        newQuestion(Operation::Addition, 1, random, clock);
        EXPECT_EQ(random.seeds, (std::vector<std::uint32_t>{row.seed, row.seed}));
    }
}

TEST(Question, TopicsAndPlaceholders) {
    const char* topics[] = {"Temat: Dodawanie", "Temat: Odejmowanie", "Temat: Mnożenie", "Temat: Dzielenie"};
    const char* placeholders[] = {"0+0", "0-0", "0*0", "0:0"};
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        EXPECT_EQ(topicText(kOperations[i]), topics[i]);
        EXPECT_EQ(placeholder(kOperations[i]), placeholders[i]);
    }
}

TEST(Grade, StepsOfTheBars) {
    // Each row pairs a question count with its bar step, which is 100 divided by the count: 20
    // questions give a step of 5, and 5 questions give a step of 20.
    const std::int32_t rows[][2] = {{10, 10}, {20, 5}, {50, 2}, {100, 1}, {5, 20}};
    for (const auto& row : rows) EXPECT_EQ(barStep(row[0]), row[1]);
}

TEST(Grade, ThresholdsOfTheSchoolGrades) {
    struct Row {
        std::int32_t count, good;
        const char* grade;
        bool top;
    };
    // Taken together, the rows give these bands: up to 60% is Niedostateczny, 61–64%
    // Dopuszczający, 65–70% Dostateczny, 71–80% Dobry, 81–90% Bardzo dobry, and above 90%
    // Celujący, the only top grade. For example, 13 of 20 is 65%, which is Dostateczny. 12 of 10
    // is 120% and still Celujący.
    const Row rows[] = {
        {20, 13, "Dostateczny", false},     {20, 12, "Niedostateczny", false},
        {50, 32, "Dopuszczający", false},   {100, 91, "Celujący", true},
        {100, 90, "Bardzo dobry", false},   {100, 80, "Dobry", false},
        {100, 60, "Niedostateczny", false}, {100, 61, "Dopuszczający", false},
        {100, 64, "Dopuszczający", false},  {100, 65, "Dostateczny", false},
        {100, 70, "Dostateczny", false},    {100, 71, "Dobry", false},
        {100, 81, "Bardzo dobry", false},   {10, 10, "Celujący", true},
        {10, 0, "Niedostateczny", false},   {10, 9, "Bardzo dobry", false},
        {10, 12, "Celujący", true}, // count lowered during the round
    };
    for (const Row& row : rows) {
        const std::int32_t p = percentRight(row.good, row.count);
        EXPECT_EQ(gradeText(p), row.grade) << row.good << " of " << row.count;
        EXPECT_EQ(isTopGrade(p), row.top) << row.good << " of " << row.count;
    }
}

TEST(Question, TextOfAnAskedQuestionGivesItBack) {
    // Every question the drill can ask is read back as itself.
    for (const Operation operation :
         {Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division})
        for (int level = 1; level <= 3; ++level)
            for (std::int32_t x = 0; x < 12; ++x) {
                ScriptedRandom random;
                FixedClock clock;
                // Twelve scripted pairs of raw draws for each operation and level.
                random.script = {x % 10, (x * 7) % 10};
                const Question asked = newQuestion(operation, level, random, clock);
                const std::optional<GivenQuestion> back = questionOfText(asked.text);
                ASSERT_TRUE(back) << asked.text;
                // The whole question read back must equal the asked one, not just its answer.
                EXPECT_EQ(*back, (GivenQuestion{operation, asked})) << asked.text;
            }
    // The rejected texts are: empty, no operator, a missing operand, an operand of four digits, a
    // division with a remainder, a division by 0, a negative difference, a letter, a space, and an
    // unknown operator.
    for (const char* text : {"", "12", "+7", "12+", "1000+1", "12:5", "12:0", "5-7", "1a+2", "3 +4", "12/4"})
        EXPECT_FALSE(questionOfText(text)) << text;
}
