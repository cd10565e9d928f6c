// The spelling quiz without its window: the draw by level, the checking, the
// counting and the grade of a competition series, with chosen draws and time.
#include "kalkulin2/words/quiz.h"
#include "kalkulin2/words/slownie.h"
#include "scripted.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kalkulin;
using namespace kalkulin::words;
using kalkulin::test::FixedClock;
using kalkulin::test::ScriptedRandom;

namespace kalkulin::words {
// Google Test calls this PrintTo for ViewState values, so a failed EXPECT_EQ on views prints every
// field by name.
void PrintTo(const ViewState& v, std::ostream* os) {
    *os << "{level " << v.level << ", competition " << v.competition << ", words \"" << v.words
        << "\", answer \"" << v.answer << "\", verdict \"" << v.verdict << "\", grade \"" << v.grade
        << "\", check " << v.checkEnabled << ", next " << v.nextEnabled << ", bars " << v.questionsBar << "/"
        << v.correctBar << "}";
}
} // namespace kalkulin::words

namespace {

class QuizTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    FixedClock clock;
    // random and clock are declared before quiz, so they are constructed first and already exist
    // when quiz is built on them. Numbers pushed onto random.script later still reach the quiz's
    // draws.
    Quiz quiz{random, clock};

    // Each test starts from the state the window shows on opening.
    void SetUp() override { quiz.show(); }

    const ViewState& view() const { return quiz.view(); }

    // "Następny" with the number drawn, then the answer typed and checked.
    Screen ask(std::int32_t drawn) {
        // Pushed before next(), so the draw next() makes returns this number.
        random.script.push_back(drawn);
        return quiz.next();
    }
    Screen answer(const std::string& typed) {
        // editAnswer and then check, as typing in the field and pressing Enter do.
        quiz.editAnswer(typed);
        return quiz.check();
    }
    void answerRight() {
        // The script returns 4711 even at level 1, whose bound is 999, so these helpers work at
        // any level.
        ask(4711);
        answer("4711");
    }
    void answerWrong() {
        ask(4711);
        answer("4712");
    }
};

} // namespace

TEST_F(QuizTest, ShowingOffersOnlyNext) {
    // A default-constructed ViewState is the expected view, so its defaults are the opening state.
    // That state is training, level 1, with only "Następny" enabled.
    ViewState expected;
    const Screen shown = quiz.show();
    EXPECT_EQ(shown.view, expected);
    EXPECT_EQ(shown.requests.focus, Focus::Next);
    EXPECT_EQ(quiz.questionCount(), 0);
    EXPECT_EQ(quiz.correctCount(), 0);
}

// Each level draws from 0 to its bound − 1, reseeded from the time of day before
// every draw.
TEST_F(QuizTest, DrawsByLevelReseededEachTime) {
    // Each level's bound is exclusive, so bound − 1 is the largest number it can ask: 998, 999,998
    // and 999,999,998.
    const std::int32_t bounds[] = {999, 999'999, 999'999'999};
    for (int level = 1; level <= 3; ++level) {
        quiz.chooseLevel(level);
        random.bounds.clear();
        random.seeds.clear();
        // Each level gets its own time, so the expected seed differs from level to level.
        clock.time = {8, 30, 15, level * 100};
        ask(bounds[level - 1] - 1);
        // Exactly one draw with the level's bound, and exactly one reseed from seedOf of the fixed
        // time.
        EXPECT_EQ(random.bounds, std::vector<std::int32_t>{bounds[level - 1]});
        EXPECT_EQ(random.seeds, std::vector<std::uint32_t>{seedOf(clock.time)});
        EXPECT_EQ(quiz.target(), bounds[level - 1] - 1);
        EXPECT_EQ(view().words, NaSlowa(bounds[level - 1] - 1));
        // A wrong answer closes the question before the next level is chosen.
        answer("1");
    }
    EXPECT_EQ(levelBound(1), 999); // 999 itself is never asked at level 1
}

TEST_F(QuizTest, NextShowsTheWordsAndOffersTheAnswer) {
    // The answer is edited before any question exists, and next() keeps it.
    quiz.editAnswer("123");
    const Screen s = ask(2002);
    EXPECT_EQ(s.view.words, "dwa tysiące dwa");
    EXPECT_EQ(s.view.answer, "123"); // kept, and selected as the keyboard arrives
    EXPECT_EQ(s.view.verdict, "");
    EXPECT_TRUE(s.view.checkEnabled);
    EXPECT_FALSE(s.view.nextEnabled);
    EXPECT_EQ(s.requests.focus, Focus::Answer);
}

TEST_F(QuizTest, ZeroIsShownAsAWord) {
    const Screen s = ask(0);
    // NaSlowa gives nothing for 0, so the quiz supplies "zero" itself.
    EXPECT_EQ(NaSlowa(0), "");
    EXPECT_EQ(s.view.words, "zero");
    EXPECT_EQ(answer("0").view.verdict, kRight);
}

// Rows: the number asked, the answer typed, the verdict, and whether it counts.
TEST_F(QuizTest, Verdicts) {
    // One row per answer: each row is checked against a fresh question.
    struct Row {
        std::int32_t target;
        const char* typed;
        const char* verdict;
        bool counted;
    };
    const Row rows[] = {
        {42, "42", kRight, true},
        {42, "0042", kRight, true}, // leading zeros
        {42, "000000042", kRight, true},
        {42, "43", kWrong, true},
        {0, "0", kRight, true},
        {0, "000", kRight, true},
        {998, "998", kRight, true},
        {999'999'998, "999999998", kRight, true},
        {7, "99999999999999999999", kWrong, true}, // too long for any number asked
        // Not a plain run of digits: not judged, not counted.
        {1000, "", kNoNumber, false}, // not taken for 1000
        {42, " 42", kNoNumber, false},
        {42, "42 ", kNoNumber, false},
        {42, "+42", kNoNumber, false},
        {42, "-42", kNoNumber, false},
        {42, "4a2", kNoNumber, false},
        {42, "0x2A", kNoNumber, false},
        {42, "٤٢", kNoNumber, false}, // other scripts' digits
        {42, "4\n2", kNoNumber, false},
    };
    for (const Row& row : rows) {
        // Choosing level 3 before each row resets the count to 0 and allows nine-digit targets.
        // Each row therefore sees one question, and questionCount is 1 or 0.
        quiz.chooseLevel(3);
        ask(row.target);
        const Screen s = answer(row.typed);
        EXPECT_EQ(s.view.verdict, row.verdict) << row.typed;
        EXPECT_EQ(quiz.questionCount(), row.counted ? 1 : 0) << row.typed;
        // A counted answer closes the question: "Sprawdź" off, "Następny" on, focus to Next. An
        // uncounted one keeps the question open with the focus in the field.
        EXPECT_EQ(s.view.checkEnabled, !row.counted) << row.typed;
        EXPECT_EQ(s.view.nextEnabled, row.counted) << row.typed;
        EXPECT_EQ(s.requests.focus, row.counted ? Focus::Next : Focus::Answer) << row.typed;
    }
}

TEST_F(QuizTest, AnAnswerAfterTheNoNumberMessageCountsOnce) {
    quiz.toggleCompetition();
    ask(42);
    answer("");
    EXPECT_EQ(view().verdict, kNoNumber);
    // The rejected empty answer leaves the questions bar at 0.
    EXPECT_EQ(view().questionsBar, 0);
    answer("42");
    EXPECT_EQ(view().verdict, kRight);
    EXPECT_EQ(quiz.questionCount(), 1);
    // One question with one right answer puts both bars at 10.
    EXPECT_EQ(view().questionsBar, 10);
    EXPECT_EQ(view().correctBar, 10);
}

TEST_F(QuizTest, GradeTable) {
    const char* grades[] = {"Niedostateczny", "Niedostateczny", "Niedostateczny", "Niedostateczny",
                            "Niedostateczny", "Niedostateczny", "Mierny",         "Dostateczny",
                            "Dobry",          "Bardzo dobry",   "Celujący"};
    // The index is the count of right answers. Counts 0 to 5 give "Niedostateczny", 6 "Mierny", 7
    // "Dostateczny", 8 "Dobry", 9 "Bardzo dobry" and 10 "Celujący". gradeOf and a played series
    // must agree.
    for (std::int32_t right = 0; right <= 10; ++right) {
        EXPECT_EQ(gradeOf(right), grades[right]);
        // Switching competition on empties the bars, so each round starts a fresh series.
        quiz.toggleCompetition(); // on, with empty bars
        // The first `right` questions are answered right and the rest wrong.
        for (std::int32_t i = 0; i < 10; ++i) i < right ? answerRight() : answerWrong();
        EXPECT_EQ(view().grade, grades[right]) << right;
        EXPECT_EQ(view().correctBar, 10 * right);
        quiz.toggleCompetition(); // off
    }
}

TEST_F(QuizTest, CompetitionSeriesOfTenWithSevenRight) {
    const Screen on = quiz.toggleCompetition();
    EXPECT_TRUE(on.view.competition);
    EXPECT_EQ(on.requests.focus, Focus::Next);
    for (int i = 0; i < 10; ++i) {
        // For i below 10, i % 10 < 7 is the same as i < 7.
        i % 10 < 7 ? answerRight() : answerWrong();
        EXPECT_EQ(view().questionsBar, 10 * (i + 1));
        // The grade appears only with the tenth answer.
        EXPECT_EQ(view().grade, i < 9 ? "" : "Dostateczny");
    }
    EXPECT_EQ(view().questionsBar, 100);
    EXPECT_EQ(view().correctBar, 70);
    EXPECT_EQ(quiz.questionCount(), 10);
    EXPECT_EQ(quiz.correctCount(), 7);
    EXPECT_TRUE(view().nextEnabled);

    // The next "Następny" clears the grade and both bars and starts a new series with that question.
    ask(5);
    EXPECT_EQ(view().grade, "");
    EXPECT_EQ(view().questionsBar, 0);
    EXPECT_EQ(view().correctBar, 0);
    answer("5");
    EXPECT_EQ(view().questionsBar, 10);
    EXPECT_EQ(view().correctBar, 10);
}

TEST_F(QuizTest, TrainingCountsTenAndResetsSilently) {
    for (int i = 0; i < 10; ++i) answerRight();
    EXPECT_EQ(quiz.questionCount(), 10);
    EXPECT_EQ(view().grade, "");
    // In training the tenth question empties the bars and gives no grade. questionCount stays 10
    // until the next ask resets it.
    EXPECT_EQ(view().questionsBar, 0);
    EXPECT_EQ(view().correctBar, 0);
    EXPECT_EQ(quiz.correctCount(), 0); // right answers count only in competition
    // The next question starts a new round of ten: the count goes to 0 and the verdict is cleared.
    ask(1);
    EXPECT_EQ(quiz.questionCount(), 0);
    EXPECT_EQ(view().grade, "");
    EXPECT_EQ(view().verdict, "");
    answer("1");
    EXPECT_EQ(quiz.questionCount(), 1);
}

// A level chosen in the middle of a series counts anew; the bars keep their lengths
// until the next check sets the questions bar, and the right-answers bar only on a
// right answer.
TEST_F(QuizTest, LevelChangeInTheMiddleOfASeries) {
    quiz.toggleCompetition();
    // Four right and then one wrong leave the bars at 50 and 40.
    for (int i = 0; i < 4; ++i) answerRight();
    answerWrong();
    const Screen s = quiz.chooseLevel(2);
    EXPECT_EQ(s.view.level, 2);
    EXPECT_EQ(quiz.questionCount(), 0);
    EXPECT_EQ(quiz.correctCount(), 0);
    EXPECT_EQ(s.view.words, "");
    EXPECT_EQ(s.view.answer, "");
    EXPECT_EQ(s.view.verdict, "");
    EXPECT_TRUE(s.view.competition);
    EXPECT_EQ(s.view.questionsBar, 50);
    EXPECT_EQ(s.view.correctBar, 40);
    EXPECT_TRUE(s.view.nextEnabled);
    EXPECT_FALSE(s.view.checkEnabled);

    answerWrong();
    // One question since the change puts the questions bar at 10. The right-answers bar keeps 40,
    // because a wrong answer does not set it.
    EXPECT_EQ(view().questionsBar, 10);
    EXPECT_EQ(view().correctBar, 40);
    answerRight();
    EXPECT_EQ(view().questionsBar, 20);
    // Two questions with one right: 20 and 10.
    EXPECT_EQ(view().correctBar, 10);
}

TEST_F(QuizTest, LeavingAndReenteringCompetition) {
    quiz.toggleCompetition();
    for (int i = 0; i < 3; ++i) answerRight();
    // A question left open when competition is switched off.
    ask(77);
    const Screen off = quiz.toggleCompetition();
    EXPECT_FALSE(off.view.competition);
    EXPECT_EQ(off.view.words, "");
    EXPECT_FALSE(off.view.checkEnabled);
    EXPECT_TRUE(off.view.nextEnabled);
    // Switching off drops the question and the count, and hides the bars without emptying them.
    EXPECT_EQ(off.view.questionsBar, 30); // hidden, with their lengths
    EXPECT_EQ(quiz.questionCount(), 0);

    const Screen on = quiz.toggleCompetition();
    EXPECT_TRUE(on.view.competition);
    // Switching on again starts from empty bars.
    EXPECT_EQ(on.view.questionsBar, 0);
    EXPECT_EQ(on.view.correctBar, 0);
    EXPECT_EQ(quiz.questionCount(), 0);
}

// Showing again, as after closing in competition mode: training at level 1, the
// rest as it was left.
TEST_F(QuizTest, ShowingAgainAfterClosingInCompetition) {
    // Level 3 in competition, with two counted answers and then an open question holding a partial
    // answer.
    quiz.chooseLevel(3);
    quiz.toggleCompetition();
    answerRight();
    answerWrong();
    ask(31);
    quiz.editAnswer("3");
    // show reverts only the level and the mode. The open question stays in view, but "Sprawdź" is
    // off, so only "Następny" can move on.
    const Screen s = quiz.show();
    EXPECT_EQ(s.view.level, 1);
    EXPECT_FALSE(s.view.competition);
    EXPECT_TRUE(s.view.nextEnabled);
    EXPECT_FALSE(s.view.checkEnabled);
    EXPECT_EQ(s.view.words, "trzydzieści jeden");
    EXPECT_EQ(s.view.answer, "3");
    EXPECT_EQ(s.view.questionsBar, 20);
    EXPECT_EQ(s.view.correctBar, 10);
    EXPECT_EQ(quiz.questionCount(), 2);
    EXPECT_EQ(s.requests.focus, Focus::Next);
}

TEST_F(QuizTest, DisabledButtonsDoNothing) {
    const ViewState before = view();
    EXPECT_EQ(quiz.check().requests.focus, Focus::Stay); // "Sprawdź" is disabled at start
    EXPECT_EQ(view(), before);
    ask(8);
    const ViewState open = view();
    // A second number is scripted while the question is still open.
    random.script.push_back(9);
    // next() while "Następny" is disabled reports Stay and leaves the view and the target at 8.
    EXPECT_EQ(quiz.next().requests.focus, Focus::Stay);
    EXPECT_EQ(view(), open);
    EXPECT_EQ(quiz.target(), 8);
}

TEST(AnswerValue, PlainRunsOfDigitsOnly) {
    EXPECT_EQ(answerValue("0"), 0);
    EXPECT_EQ(answerValue("000000042"), 42);
    EXPECT_EQ(answerValue("999999999"), 999'999'999);
    // 2147483648 is one past the int32 maximum, and 400 nines are far past it. Both come back
    // above the largest number asked, so an overlong answer is judged wrong.
    EXPECT_GT(answerValue("2147483648"), 999'999'999);
    EXPECT_GT(answerValue(std::string(400, '9')), 999'999'999);
    // Anything but a plain run of the digits 0 to 9 gives −1.
    for (const char* bad : {"", " ", "1 2", "-1", "+1", "1e3", "1,0", "½"})
        EXPECT_EQ(answerValue(bad), -1) << bad;
}

TEST_F(QuizTest, GivenSeriesAsksItsNumbersInTrainingThenDrawsAgain) {
    // Competition is on with one counted answer, so the test can show that starting the series
    // switches it off and resets the count.
    quiz.toggleCompetition();
    answerRight();
    // 305 and then 1012 are asked, in that order, on the next two "Następny".
    const Screen started = quiz.startGivenSeries({305, 1012});
    EXPECT_FALSE(started.view.competition);
    EXPECT_EQ(started.requests.focus, Focus::Next);
    EXPECT_TRUE(started.view.nextEnabled);
    EXPECT_EQ(quiz.questionCount(), 0);
    // Seeds are cleared so that any reseed during the given numbers would show.
    random.seeds.clear();

    quiz.next();
    EXPECT_TRUE(quiz.targetGiven());
    EXPECT_EQ(view().words, "trzysta pięć");
    answer("305");
    EXPECT_EQ(view().verdict, kRight);
    quiz.next();
    // 1012 is above level 1's bound of 999, yet it is asked.
    EXPECT_EQ(view().words, "tysiąc dwanaście") << "a given number is asked whatever the level";
    // "112" for 1012 is wrong, and it is still counted.
    answer("112");
    EXPECT_EQ(view().verdict, kWrong);
    EXPECT_EQ(quiz.questionCount(), 2);
    EXPECT_TRUE(random.seeds.empty()) << "given numbers draw nothing";

    // With the list used up, the next question is drawn from the script again.
    ask(7);
    EXPECT_FALSE(quiz.targetGiven());
    EXPECT_EQ(quiz.target(), 7);
}

TEST_F(QuizTest, LevelZawodyOrShowingEndAGivenSeries) {
    // Three actions, each of which ends a given series.
    const std::vector<std::function<void()>> choices = {
        [this] { quiz.chooseLevel(2); },
        [this] { quiz.toggleCompetition(); },
        [this] { quiz.show(); },
    };
    for (const auto& choose : choices) {
        // A fresh one-number series before each action.
        quiz.startGivenSeries({305});
        choose();
        // With nothing left, the next question is drawn, so the target is 7, not 305.
        EXPECT_EQ(quiz.givenLeft(), 0u);
        ask(7);
        EXPECT_EQ(quiz.target(), 7);
    }
}
