/*
 * These tests drive the Drill state machine through its public calls. A ScriptedRandom supplies
 * the operands from its script and records every seed it is asked for, and a FixedClock stands in
 * for the time source. The fixture shows the drill before each test. Tests then combine the choose
 * calls, next, the keypad or typed answer, check and the timer ticks. They read the results
 * through view(), counters(), phase() and takeRequests(), which hands back the pending focus and
 * sound requests and empties them, so each expectation sees only what followed the previous call.
 */
#include "kalkulin1/drill/drill.h"
#include "scripted.h"

#include "common/logic/failure.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace kalkulin;
using namespace kalkulin::drill;
using kalkulin::drill::test::FixedClock;
using kalkulin::drill::test::ScriptedRandom;

namespace kalkulin::drill {
// Lets gtest print a Requests value readably when an expectation fails. It sits in the drill
// namespace so argument-dependent lookup finds it.
void PrintTo(const Requests& r, std::ostream* os) {
    *os << "{focusToNext " << r.focusToNext << ", sounds";
    for (const auto& s : r.sounds) *os << " " << s;
    *os << "}";
}
// Prints the counters in the same order as the aggregate initialisers used below: good, bad,
// asked.
void PrintTo(const Counters& c, std::ostream* os) {
    *os << "{good " << c.good << ", bad " << c.bad << ", asked " << c.asked << "}";
}
} // namespace kalkulin::drill

namespace {

class DrillTest : public ::testing::Test {
protected:
    ScriptedRandom random;
    FixedClock clock;
    // Members are initialised in declaration order, so random and clock must stay declared above
    // drill, which is built from references to them.
    Drill drill{random, clock};

    // Every test starts from the state that show() produces, not from a freshly constructed Drill.
    void SetUp() override { drill.show(); }

    const ViewState& view() const { return drill.view(); }

    void key(const std::string& digits) {
        // Each character becomes a digit by subtracting '0', so only digit characters may be
        // passed. A long string such as "2147483648" is keyed one digit at a time.
        for (char c : digits) drill.keyDigit(c - '0');
    }
    // Opens a question and answers it, right or wrong, on the keypad.
    void answer(bool right) {
        drill.next();
        // A wrong answer is the result plus one, which can never equal the result. For example,
        // with a result of 5 the keys are "6".
        key(std::to_string(drill.question().r + (right ? 0 : 1)));
        drill.check();
    }
    // Returns how many seeds were drawn since the last call and empties the record with
    // std::exchange, so successive calls count only the new draws.
    std::size_t seedsAsked() { return std::exchange(random.seeds, {}).size(); }
    // Selects competition mode and a round length, then discards whatever requests these choices
    // queued, so later takeRequests checks see only what follows.
    void competition(std::int32_t count) {
        drill.chooseMode(Mode::Competition);
        drill.chooseQuestionCount(count);
        drill.takeRequests();
    }
};

} // namespace

// The state straight after show(): addition at its zero problem, the keypad shown but disabled,
// and only next available.
TEST_F(DrillTest, ShowingStartsFromTheDefaults) {
    ViewState expected;
    expected.topic = "Temat: Dodawanie";
    expected.problem = "0+0";
    expected.digitsShown = true;
    expected.digitsEnabled = false;
    expected.nextEnabled = true;
    expected.gradeText = "Bardzo dobry"; // held until the first grade or new round
    EXPECT_EQ(view(), expected);
    EXPECT_EQ(drill.settings(), Settings{});
    EXPECT_EQ(drill.counters(), Counters{});
    EXPECT_EQ(drill.phase(), Phase::Waiting);
    // The question time defaults to ten seconds, and nothing is timed until a competition question
    // opens.
    EXPECT_EQ(drill.secondsRemaining(), 10);
    EXPECT_FALSE(drill.questionTimerRunning());
    EXPECT_EQ(drill.takeRequests(), Requests{});
}

TEST_F(DrillTest, ShowingAgainForgetsEverySetting) {
    drill.chooseOperation(Operation::Division);
    drill.chooseLevel(3);
    drill.chooseTime(5);
    drill.chooseSound(false);
    competition(20);
    answer(true);
    drill.show();
    EXPECT_EQ(drill.settings(), Settings{});
    EXPECT_EQ(drill.counters(), Counters{});
    EXPECT_FALSE(view().statisticsShown);
    EXPECT_EQ(view().problem, "0+0");
    EXPECT_EQ(view().goodBar, 0);
}

// The division topic carries a trailing full stop only while no question has been drawn. Drawing
// one removes it.
TEST_F(DrillTest, DivisionTopicHasAFullStopUntilTheFirstQuestion) {
    drill.chooseOperation(Operation::Division);
    EXPECT_EQ(view().topic, "Temat: Dzielenie.");
    EXPECT_EQ(view().problem, "0:0");
    random.script = {2, 3};
    drill.next();
    EXPECT_EQ(view().topic, "Temat: Dzielenie");
    EXPECT_EQ(view().problem, "12:4");
    EXPECT_EQ(drill.question().r, 3);
    // One draw asks for exactly one seed. The expected value is checked as it stands.
    EXPECT_EQ(random.seeds, (std::vector<std::uint32_t>{49512345}));
}

TEST_F(DrillTest, NextOpensAQuestionAndCheckJudgesIt) {
    // With subtraction, the script 5, 7 shows as "12-7" and has the result 5.
    random.script = {5, 7};
    drill.chooseOperation(Operation::Subtraction);
    drill.next();
    EXPECT_EQ(drill.phase(), Phase::Open);
    EXPECT_EQ(view().problem, "12-7");
    EXPECT_TRUE(view().digitsShown && view().digitsEnabled && view().checkEnabled && view().answerEnabled);
    EXPECT_FALSE(view().nextEnabled);
    EXPECT_FALSE(view().undoEnabled);

    key("5");
    EXPECT_TRUE(view().undoEnabled);
    drill.check();
    EXPECT_EQ(drill.phase(), Phase::Waiting);
    EXPECT_EQ(view().feedback1, "Dobrze !!!");
    EXPECT_EQ(view().feedback2, "");
    EXPECT_FALSE(view().digitsShown || view().checkEnabled || view().answerEnabled || view().undoEnabled);
    EXPECT_TRUE(view().nextEnabled);
    // Each check requests focus on next and one sound, which depends on whether the answer was
    // right.
    EXPECT_EQ(drill.takeRequests(), (Requests{true, {"Jaaa"}}));

    random.script = {5, 7};
    drill.next();
    EXPECT_EQ(view().feedback1, "");
    EXPECT_EQ(view().answer, "");
    key("6");
    drill.check();
    EXPECT_EQ(view().feedback1, "Źle!");
    EXPECT_EQ(view().feedback2, "Poprawna odpowiedź: 5");
    // In training mode asked stays zero; only competition questions count as asked.
    EXPECT_EQ(drill.counters(), (Counters{1, 1, 0}));
    EXPECT_EQ(drill.takeRequests(), (Requests{true, {"Waaahaha"}}));
}

TEST_F(DrillTest, AnswersAreReadAsWholeNumbers) {
    // Leading zeros are ignored because the answer is compared as a number. "007" matches 7, while
    // "77" and "70" do not.
    const std::tuple<const char*, bool> rows[] = {{"007", true}, {"77", false}, {"7", true}, {"70", false}};
    for (const auto& [keys, right] : rows) {
        random.script = {7, 0}; // 7+0
        drill.next();
        key(keys);
        drill.check();
        EXPECT_EQ(view().feedback1, right ? "Dobrze !!!" : "Źle!") << keys;
    }
}

// Undo clears the whole answer rather than the last digit, and it remains enabled afterwards.
TEST_F(DrillTest, UndoEmptiesTheWholeAnswerAndStaysEnabled) {
    drill.next();
    key("123");
    EXPECT_EQ(view().answer, "123");
    drill.undo();
    EXPECT_EQ(view().answer, "");
    EXPECT_TRUE(view().undoEnabled);
}

// Keying while no question is open changes nothing but the answer and the undo button; the phase
// stays Waiting.
TEST_F(DrillTest, KeysOutsideAQuestionOnlyChangeTheAnswer) {
    ViewState expected = view();
    key("42");
    expected.answer = "42";
    expected.undoEnabled = true;
    EXPECT_EQ(view(), expected);
    EXPECT_EQ(drill.phase(), Phase::Waiting);
}

// Only keypad input enables undo. Typing into the field fills the answer but leaves undo disabled.
TEST_F(DrillTest, TypingIntoTheFieldDoesNotEnableUndo) {
    drill.next();
    drill.editAnswer("12");
    EXPECT_EQ(view().answer, "12");
    EXPECT_FALSE(view().undoEnabled);
}

// A competition question is already counted as asked when it opens. Checking with an empty answer
// only sets the prompt in feedback2, keeps the question and its timer running, and queues no
// requests.
TEST_F(DrillTest, CheckWithoutAnAnswerOnlyAsksForOne) {
    competition(10);
    drill.next();
    drill.tick();
    const ViewState before = view();
    drill.check();
    ViewState expected = before;
    expected.feedback2 = "WPISZ WYNIK";
    EXPECT_EQ(view(), expected);
    EXPECT_EQ(drill.phase(), Phase::Open);
    EXPECT_TRUE(drill.questionTimerRunning());
    EXPECT_EQ(drill.counters(), (Counters{0, 0, 1}));
    EXPECT_EQ(drill.takeRequests(), Requests{});
}

TEST_F(DrillTest, TrainingCountsButNeverMovesBarsOrGrades) {
    // i % 3 is zero for i = 0, 3, 6 and 9, so four of the twelve answers are wrong and eight are
    // right.
    for (int i = 0; i < 12; ++i) answer(i % 3 != 0);
    EXPECT_EQ(drill.counters(), (Counters{8, 4, 0}));
    EXPECT_EQ(view().goodBar + view().badBar + view().totalBar + view().timeBar, 0);
    EXPECT_FALSE(view().gradeShown);
    EXPECT_FALSE(drill.questionTimerRunning());
    EXPECT_TRUE(view().nextEnabled);
}

// In a round of ten, each competition check adds 10 to the total bar.
TEST_F(DrillTest, CompetitionOfTenAllRightEndsWithTheTopGradeAndTheTrumpet) {
    competition(10);
    for (int i = 0; i < 10; ++i) {
        answer(true);
        EXPECT_EQ(drill.counters().asked, i + 1);
        EXPECT_EQ(view().totalBar, 10 * (i + 1));
        // the focus goes to "next" until the last answer, which brings the grade
        EXPECT_EQ(drill.takeRequests(), (Requests{i < 9, {"Jaaa"}}));
    }
    EXPECT_EQ(drill.counters(), (Counters{10, 0, 10}));
    EXPECT_EQ(view().goodBar, 100);
    EXPECT_EQ(view().totalBar, 100);
    EXPECT_EQ(view().badBar, 0);
    EXPECT_TRUE(view().gradeShown);
    EXPECT_EQ(view().gradeText, "Celujący");
    EXPECT_FALSE(view().settingsEnabled);
    EXPECT_FALSE(view().nextEnabled);
    EXPECT_EQ(drill.phase(), Phase::Graded);
    // The top grade starts a separate timer. Its tick, one second later, queues the trumpet sound
    // and then stops the timer.
    EXPECT_TRUE(drill.topGradeTimerRunning());

    drill.topGradeTick(); // one second later
    EXPECT_FALSE(drill.topGradeTimerRunning());
    EXPECT_EQ(drill.takeRequests(), (Requests{false, {"Trąbka"}}));
}

// With sound off, the top-grade timer still runs, but its tick queues nothing.
TEST_F(DrillTest, NoTrumpetWithoutSound) {
    drill.chooseSound(false);
    competition(10);
    for (int i = 0; i < 10; ++i) answer(true);
    EXPECT_TRUE(drill.topGradeTimerRunning());
    drill.takeRequests();
    drill.topGradeTick();
    EXPECT_EQ(drill.takeRequests(), Requests{});
}

// The first two rows sit on either side of a grade boundary at 13 of 20. The last row shows that
// 19 of 20 still earns the top grade and the trumpet.
TEST_F(DrillTest, GradeOfARoundDependsOnTheRightAnswers) {
    struct Row {
        std::int32_t count, right;
        const char* grade;
        bool trumpet;
    };
    const Row rows[] = {
        {20, 13, "Dostateczny", false},
        {20, 12, "Niedostateczny", false},
        {50, 32, "Dopuszczający", false},
        {20, 19, "Celujący", true},
    };
    for (const Row& row : rows) {
        // show() resets the settings and counters between rows, so each round starts afresh.
        drill.show();
        competition(row.count);
        for (std::int32_t i = 0; i < row.count; ++i) answer(i < row.right);
        EXPECT_EQ(view().gradeText, row.grade) << row.right << " of " << row.count;
        EXPECT_EQ(drill.topGradeTimerRunning(), row.trumpet) << row.right << " of " << row.count;
        // Each question moves a bar by 100 / count: 5 for 20 questions and 2 for 50. For example,
        // 13 right of 20 gives a good bar of 65 and a bad bar of 35.
        const std::int32_t step = 100 / row.count;
        EXPECT_EQ(view().goodBar, row.right * step);
        EXPECT_EQ(view().badBar, (row.count - row.right) * step);
        EXPECT_EQ(view().totalBar, 100);
    }
}

// Closing the grade starts a new round and keeps the chosen operation, so the idle problem becomes
// "0*0". Counters, bars, feedback and the answer are all cleared.
TEST_F(DrillTest, ClosingTheGradeStartsANewRound) {
    drill.chooseOperation(Operation::Multiplication);
    competition(10);
    for (int i = 0; i < 10; ++i) answer(i < 5);
    EXPECT_EQ(view().gradeText, "Niedostateczny");
    drill.takeRequests();
    drill.closeGrade();
    EXPECT_FALSE(view().gradeShown);
    EXPECT_TRUE(view().settingsEnabled);
    EXPECT_TRUE(view().nextEnabled);
    EXPECT_EQ(view().gradeText, "");
    EXPECT_EQ(view().problem, "0*0");
    EXPECT_EQ(view().feedback1 + view().feedback2 + view().answer, "");
    EXPECT_EQ(view().goodBar + view().badBar + view().totalBar, 0);
    EXPECT_EQ(drill.counters(), Counters{});
    EXPECT_EQ(drill.phase(), Phase::Waiting);
    EXPECT_TRUE(view().statisticsShown);
    // Closing the grade asks for focus on next and queues no sound.
    EXPECT_EQ(drill.takeRequests(), (Requests{true, {}}));
}

// The time bar grows by 100 / seconds per tick: 10 for ten seconds, 20 for five and 5 for twenty.
// The tick that reaches the limit judges the keyed answer instead and empties the bar.
TEST_F(DrillTest, TicksFillTheTimeBarUntilTheAnswerIsChecked) {
    struct Row {
        std::int32_t seconds, step;
    };
    // The drill is reused without show(), and the choices at the start of each row reset the
    // counters, so every row expects a single right answer.
    for (const Row row : {Row{10, 10}, Row{5, 20}, Row{20, 5}}) {
        drill.chooseTime(row.seconds);
        competition(10);
        random.script = {3, 4}; // 3+4
        drill.next();
        drill.keyDigit(7);
        for (std::int32_t t = 1; t < row.seconds; ++t) {
            drill.tick();
            ASSERT_EQ(view().timeBar, row.step * t);
            ASSERT_EQ(drill.phase(), Phase::Open);
        }
        drill.tick(); // time is up: the keyed answer is judged
        EXPECT_EQ(view().timeBar, 0);
        EXPECT_FALSE(drill.questionTimerRunning());
        EXPECT_EQ(view().feedback1, "Dobrze !!!");
        EXPECT_EQ(drill.counters(), (Counters{1, 0, 1}));
        EXPECT_TRUE(view().nextEnabled);
    }
}

// With no time limit, nothing is timed, but a full round still ends in a grade.
TEST_F(DrillTest, WithoutATimeLimitACompetitionQuestionWaitsForItsAnswer) {
    drill.chooseTime(kNoTimeLimit);
    competition(10);
    for (std::int32_t asked = 1; asked <= 10; ++asked) {
        random.script = {3, 4}; // 3+4
        drill.next();
        EXPECT_FALSE(drill.questionTimerRunning());
        EXPECT_EQ(view().timeBar, 0);
        EXPECT_EQ(drill.phase(), Phase::Open);
        drill.keyDigit(7);
        drill.check();
        EXPECT_EQ(view().feedback1, "Dobrze !!!");
        EXPECT_EQ(drill.counters(), (Counters{asked, 0, asked}));
    }
    EXPECT_TRUE(view().gradeShown); // the series ends with its grade, as with a limit
    EXPECT_EQ(view().gradeText, "Celujący");
}

// When time runs out on an empty answer, the drill prompts for one, stops the timer and empties
// the bar. The question stays open and counted, and a later check is still judged and moves the
// bars.
TEST_F(DrillTest, TimeOutWithoutAnAnswerLeavesTheQuestionOpenWithoutALimit) {
    competition(10);
    random.script = {3, 4};
    drill.next();
    for (int t = 0; t < 10; ++t) drill.tick();
    EXPECT_EQ(view().feedback2, "WPISZ WYNIK");
    EXPECT_EQ(view().timeBar, 0);
    EXPECT_FALSE(drill.questionTimerRunning());
    EXPECT_EQ(drill.phase(), Phase::Open);
    EXPECT_TRUE(view().checkEnabled);
    EXPECT_EQ(drill.counters(), (Counters{0, 0, 1}));
    EXPECT_EQ(drill.takeRequests(), Requests{});

    drill.keyDigit(7);
    drill.check();
    EXPECT_EQ(drill.counters(), (Counters{1, 0, 1}));
    // One right answer in a round of ten sets both the good bar and the total bar to 10.
    EXPECT_EQ(view().goodBar, 10);
    EXPECT_EQ(view().totalBar, 10);
}

// Two ticks leave the time bar at 20. None of the setting changes that follow, nor show() or a
// training check, change it.
TEST_F(DrillTest, TimeBarMovesOnlyByTicksAndCompetitionChecks) {
    competition(10);
    drill.next();
    drill.tick();
    drill.tick();
    ASSERT_EQ(view().timeBar, 20);
    drill.chooseLevel(2);
    drill.chooseQuestionCount(20);
    drill.chooseOperation(Operation::Division);
    drill.chooseSound(false);
    drill.chooseTime(20);
    drill.chooseMode(Mode::Training);
    drill.show();
    answer(true); // training
    EXPECT_EQ(view().timeBar, 20);
}

// Choosing a level closes the open question but keeps its keyed answer and the keypad. The bars
// are emptied, while the counters keep the dropped question as asked.
TEST_F(DrillTest, ChoosingALevelDropsAnOpenCompetitionQuestion) {
    competition(10);
    answer(true);
    answer(false);
    drill.next();
    key("1");
    drill.chooseLevel(2);
    EXPECT_EQ(drill.phase(), Phase::Waiting);
    EXPECT_EQ(drill.settings().level, 2);
    EXPECT_EQ(drill.counters(), (Counters{1, 1, 3})); // the dropped question still counts as asked
    EXPECT_EQ(view().goodBar + view().badBar + view().totalBar, 0);
    EXPECT_TRUE(view().nextEnabled);
    EXPECT_FALSE(view().checkEnabled || view().answerEnabled || view().undoEnabled);
    EXPECT_TRUE(view().digitsShown && view().digitsEnabled);
    EXPECT_EQ(view().answer, "1");
    EXPECT_FALSE(drill.questionTimerRunning());

    // The next check has 2 right, 1 wrong and 4 asked in a round of ten, so the bars come to 20,
    // 10 and 40.
    answer(true); // the bars come back from the counters
    EXPECT_EQ(view().goodBar, 20);
    EXPECT_EQ(view().badBar, 10);
    EXPECT_EQ(view().totalBar, 40);
}

// The count can be lowered below the number already asked. The next check then ends the round,
// because asked has passed the count.
TEST_F(DrillTest, LoweringTheCountBelowAskedEndsTheRoundAtTheNextCheck) {
    competition(20);
    for (int i = 0; i < 12; ++i) answer(true);
    drill.chooseQuestionCount(10);
    answer(true);
    // 13 right of 10: more than the whole round, the top grade.
    EXPECT_TRUE(view().gradeShown);
    EXPECT_EQ(view().gradeText, "Celujący");
    // Thirteen right at 10 per question gives 130; the value is not clamped at 100.
    EXPECT_EQ(view().goodBar, 130); // the bar widget shows it full
}

// Each row first answers one question right, so good is 1, then opens "1+2", keys "3" and applies
// its choice.
TEST_F(DrillTest, EachSettingLeavesTheStateItsOwnWay) {
    // Every choice but sound drops an open question; these also empty the answer
    // and the counters.
    struct Row {
        const char* name;
        std::function<void(Drill&)> choose;
        bool resetsCounters;
        // The expected problem after the choice. A null pointer means the open question stays
        // shown.
        const char* problem; // nullptr: the open question stays shown
    };
    const Row rows[] = {
        {"operation", [](Drill& d) { d.chooseOperation(Operation::Multiplication); }, true, "0*0"},
        {"level", [](Drill& d) { d.chooseLevel(3); }, false, nullptr},
        {"mode", [](Drill& d) { d.chooseMode(Mode::Competition); }, true, nullptr},
        {"count", [](Drill& d) { d.chooseQuestionCount(50); }, false, nullptr},
        {"time 5", [](Drill& d) { d.chooseTime(5); }, true, "0+0"},
        {"time 20", [](Drill& d) { d.chooseTime(20); }, true, "0"},
    };
    for (const Row& row : rows) {
        drill.show();
        answer(true);
        random.script = {1, 2};
        drill.next();
        key("3");
        row.choose(drill);
        EXPECT_EQ(drill.phase(), Phase::Waiting) << row.name;
        EXPECT_TRUE(view().nextEnabled) << row.name;
        EXPECT_FALSE(view().checkEnabled || view().answerEnabled) << row.name;
        EXPECT_EQ(view().feedback1, "") << row.name;
        EXPECT_EQ(view().problem, row.problem ? row.problem : "1+2") << row.name;
        EXPECT_EQ(drill.counters().good, row.resetsCounters ? 0 : 1) << row.name;
        // The rows that reset the counters also empty the answer and disable the keypad.
        EXPECT_EQ(view().answer, row.resetsCounters ? "" : "3") << row.name;
        EXPECT_EQ(view().digitsEnabled, !row.resetsCounters) << row.name;
    }
    // The last row leaves twenty seconds chosen, and the remaining time follows that setting.
    EXPECT_EQ(drill.settings().timePerQuestion, 20);
    EXPECT_EQ(drill.secondsRemaining(), 20);
}

// A pop is queued each time sound is chosen on, even if it was already on; switching sound off
// queues nothing. The open question survives all of these choices.
TEST_F(DrillTest, SoundChoiceKeepsTheQuestionAndPops) {
    random.script = {1, 2};
    drill.next();
    drill.chooseSound(true); // already on: still a pop
    drill.chooseSound(false);
    drill.chooseSound(true);
    EXPECT_EQ(drill.phase(), Phase::Open);
    EXPECT_EQ(drill.takeRequests(), (Requests{false, {"Pop", "Pop"}}));
    drill.chooseSound(false);
    key("3");
    drill.check();
    EXPECT_EQ(view().feedback1, "Dobrze !!!");
    // With sound off, a right answer queues only the focus request.
    EXPECT_EQ(drill.takeRequests(), (Requests{true, {}}));
}

// Each row is an answer that cannot be read as a whole number: one with a letter, one with a
// leading space, and 2147483648, which is one above the largest 32-bit signed value. Check throws
// a Failure after it has already closed the question.
TEST_F(DrillTest, AnswerThatIsNotAWholeNumberStopsTheCheckAfterClosingTheQuestion) {
    struct Row {
        Mode mode;
        bool typed; // typed into the field, or keyed on the keypad
        const char* answer;
    };
    const Row rows[] = {
        {Mode::Training, true, "1a"},
        {Mode::Competition, true, " 7"},
        {Mode::Competition, false, "2147483648"},
    };
    for (const Row& row : rows) {
        drill.show();
        drill.chooseMode(row.mode);
        drill.next();
        // In competition mode a tick runs first, so the test can show that the failed check stops
        // the timer and empties the bar.
        if (row.mode == Mode::Competition) drill.tick();
        drill.takeRequests();
        if (row.typed)
            drill.editAnswer(row.answer);
        else
            key(row.answer);
        try {
            drill.check();
            ADD_FAILURE() << "no failure for " << row.answer;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), std::string("'") + row.answer + "' is not a valid integer value");
        }
        // Nothing is judged and next stays disabled. Choosing sound does not re-enable it, but
        // choosing a level does.
        EXPECT_EQ(drill.counters().good + drill.counters().bad, 0) << row.answer;
        EXPECT_EQ(view().feedback1, "") << row.answer;
        EXPECT_FALSE(view().nextEnabled || view().checkEnabled || view().answerEnabled || view().digitsShown)
            << row.answer;
        EXPECT_FALSE(drill.questionTimerRunning());
        EXPECT_EQ(view().timeBar, 0);
        EXPECT_EQ(drill.takeRequests(), Requests{});

        drill.chooseSound(false); // sound alone does not help
        EXPECT_FALSE(view().nextEnabled);
        drill.chooseLevel(1);
        EXPECT_TRUE(view().nextEnabled);
    }
}

// leave() stops the question timer during a round and the top-grade timer after one.
TEST_F(DrillTest, LeavingStopsBothTimers) {
    competition(10);
    for (int i = 0; i < 9; ++i) answer(true);
    drill.next();
    EXPECT_TRUE(drill.questionTimerRunning());
    drill.leave();
    EXPECT_FALSE(drill.questionTimerRunning());

    drill.show();
    competition(10);
    for (int i = 0; i < 10; ++i) answer(true);
    EXPECT_TRUE(drill.topGradeTimerRunning());
    drill.leave();
    EXPECT_FALSE(drill.topGradeTimerRunning());
}

// Starting a given series switches to training, hides the statistics and clears the counters. The
// call to seedsAsked discards the seeds drawn so far.
TEST_F(DrillTest, GivenSeriesAsksItsQuestionsAsTrainingThenDrawsAgain) {
    competition(10);
    answer(true);
    const std::vector<GivenQuestion> given = {*questionOfText("12:4"), *questionOfText("3+4")};
    drill.startGivenSeries(given);
    EXPECT_EQ(drill.settings().mode, Mode::Training);
    EXPECT_FALSE(view().statisticsShown);
    EXPECT_EQ(drill.counters(), Counters{});
    seedsAsked();

    // A given question takes its topic from its own operation and draws no seed.
    drill.next();
    EXPECT_TRUE(drill.questionGiven());
    EXPECT_EQ(view().topic, "Temat: Dzielenie");
    EXPECT_EQ(view().problem, "12:4");
    key("3");
    drill.check();
    EXPECT_EQ(view().feedback1, "Dobrze !!!");
    drill.next();
    EXPECT_EQ(view().topic, "Temat: Dodawanie");
    EXPECT_EQ(view().problem, "3+4");
    key("8");
    drill.check();
    EXPECT_EQ(view().feedback2, "Poprawna odpowiedź: 7");
    EXPECT_EQ(drill.counters(), (Counters{1, 1, 0}));
    EXPECT_EQ(seedsAsked(), 0u) << "given questions draw nothing";

    // Once the given questions are used up, next draws again with the operation from the settings,
    // at one seed per draw.
    random.script = {5, 7};
    drill.next();
    EXPECT_FALSE(drill.questionGiven());
    EXPECT_EQ(view().problem, "5+7") << "the settings' operation again";
    EXPECT_EQ(seedsAsked(), 1u);
}

// Every setting choice and show() clears the rest of a given series, but choosing the sound leaves
// it in place.
TEST_F(DrillTest, AnySettingEndsAGivenSeries) {
    const std::vector<std::function<void()>> choices = {
        [this] { drill.chooseLevel(2); },
        [this] { drill.chooseOperation(Operation::Multiplication); },
        [this] { drill.chooseMode(Mode::Training); },
        [this] { drill.chooseQuestionCount(20); },
        [this] { drill.chooseTime(5); },
        [this] { drill.show(); },
    };
    for (const auto& choose : choices) {
        drill.startGivenSeries({*questionOfText("9*6")});
        choose();
        EXPECT_EQ(drill.givenLeft(), 0u);
    }
    drill.startGivenSeries({*questionOfText("9*6")});
    drill.chooseSound(false);
    EXPECT_EQ(drill.givenLeft(), 1u) << "the sound is no setting of the series";
}
