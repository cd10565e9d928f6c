// The drill engine driven by any sequence of what the pupil and the timers do,
// each only where the window offers it, with the draws of every question taken
// from the input. Every question is the one its draws make; every answer judged
// is right exactly when it is a whole number equal to that question's result,
// and any other answer stops the check with the conversion failure naming it;
// and after every step the counters and flags fit together.
//
// Input: a script of steps, "\n", the raw draws, "\n", then the texts typed into
// the answer field, separated by "\n".
#include "fuzz.h"

#include "kalkulin1/drill/drill.h"

#include "common/logic/failure.h"

using namespace kalkulin;
using namespace kalkulin::drill;

namespace {

// Draws from the input, recording what was asked for.
class InputRandom : public RandomSource {
public:
    explicit InputRandom(std::string draws) : draws_(std::move(draws)) {}
    void seed(std::uint32_t) override {}
    std::int32_t below(std::int32_t n) override {
        bounds.push_back(n);
        const int raw = draws_.empty() ? 0 : static_cast<unsigned char>(draws_[next_++ % draws_.size()]);
        values.push_back(raw % n);
        return raw % n;
    }
    std::vector<std::int32_t> bounds; // the n of every R(n)
    std::vector<std::int32_t> values; // what was drawn

private:
    std::string draws_;
    std::size_t next_ = 0;
};

class NoonClock : public Clock {
public:
    TimeOfDay now() const override { return {12, 0, 0, 0}; }
};

// The question the two draws make for an operation and level, worked out here.
Question expectedQuestion(Operation op, int level, std::int32_t d1, std::int32_t d2, std::int32_t& bound) {
    std::int32_t x = d1, y = d2;
    const bool sums = op == Operation::Addition || op == Operation::Subtraction;
    if (sums) {
        bound = level == 1 ? 10 : level == 2 ? 50 : 100;
    } else if (level == 3) {
        bound = 7;
        x += 3;
        y += 4;
    } else {
        bound = level == 1 ? 4 : 7;
        if (op == Operation::Division) ++x, ++y;
    }
    switch (op) {
    case Operation::Addition: return {x, y, x + y, std::to_string(x) + "+" + std::to_string(y)};
    case Operation::Subtraction: return {x + y, y, x, std::to_string(x + y) + "-" + std::to_string(y)};
    case Operation::Multiplication: return {x, y, x * y, std::to_string(x) + "*" + std::to_string(y)};
    case Operation::Division: break;
    }
    return {x * y, y, x, std::to_string(x * y) + ":" + std::to_string(y)};
}

struct Run {
    InputRandom random;
    NoonClock clock;
    Drill drill{random, clock};
    Settings settings; // the settings as the steps chose them
    std::int32_t expectedR = 0;
    std::int32_t roundMaxCount = 10; // the largest question count since the counters were zeroed
    std::string shown;               // the steps so far, for the report

    explicit Run(std::string draws) : random(std::move(draws)) {}

    void countersZeroed() {
        KALKULIN_CHECK(drill.counters() == Counters{}, shown);
        roundMaxCount = settings.questionCount;
    }

    void checkState() {
        const Counters& c = drill.counters();
        const ViewState& v = drill.view();
        KALKULIN_CHECK(drill.settings() == settings, shown);
        KALKULIN_CHECK(c.good >= 0 && c.bad >= 0 && c.asked >= 0, shown);
        if (settings.mode == Mode::Training) {
            KALKULIN_CHECK(c.asked == 0, shown);
        } else {
            // Every verdict is on a question asked; a round gives at most as many
            // verdicts as its largest count, since the verdict that reaches the
            // count ends the round.
            KALKULIN_CHECK(c.good + c.bad <= c.asked, shown);
            KALKULIN_CHECK(c.good + c.bad <= roundMaxCount, shown);
        }
        switch (drill.phase()) {
        case Phase::Open: KALKULIN_CHECK(v.checkEnabled && v.answerEnabled && !v.nextEnabled, shown); break;
        case Phase::Waiting: KALKULIN_CHECK(!v.checkEnabled && !v.answerEnabled, shown); break;
        case Phase::Graded:
            KALKULIN_CHECK(settings.mode == Mode::Competition && v.gradeShown && !v.settingsEnabled, shown);
            KALKULIN_CHECK(!v.nextEnabled && !v.checkEnabled && c.asked >= settings.questionCount, shown);
            break;
        }
        if (drill.questionTimerRunning()) {
            KALKULIN_CHECK(drill.phase() == Phase::Open && settings.mode == Mode::Competition, shown);
            KALKULIN_CHECK(
                drill.secondsRemaining() >= 1 && drill.secondsRemaining() <= settings.timePerQuestion, shown);
        }
        KALKULIN_CHECK(v.timeBar >= 0 && v.timeBar <= 100, shown);
    }

    void next() {
        random.bounds.clear();
        random.values.clear();
        drill.next();
        KALKULIN_CHECK(random.bounds.size() == 2 && random.values.size() == 2, shown);
        std::int32_t bound = 0;
        const Question expected =
            expectedQuestion(settings.operation, settings.level, random.values[0], random.values[1], bound);
        KALKULIN_CHECK(random.bounds[0] == bound && random.bounds[1] == bound, shown);
        KALKULIN_CHECK(drill.question() == expected, shown + ": " + drill.question().text);
        KALKULIN_CHECK(drill.view().problem == expected.text && expected.r >= 0 && expected.r <= 198, shown);
        expectedR = expected.r;
    }

    // A check, by the button or by the last tick of the question time.
    void check(bool byTick) {
        const Counters before = drill.counters();
        const std::string answer = drill.view().answer;
        const bool timesOut = !byTick || drill.secondsRemaining() == 1;
        drill.takeRequests();
        const auto value = fuzz::wholeNumber(answer);
        try {
            byTick ? drill.tick() : drill.check();
        } catch (const Failure& f) {
            KALKULIN_CHECK(timesOut && !answer.empty() && !value, shown + " judged " + answer);
            KALKULIN_CHECK(f.message() == "'" + answer + "' is not a valid integer value", f.message());
            KALKULIN_CHECK(drill.counters() == before, shown);
            KALKULIN_CHECK(drill.phase() == Phase::Waiting && !drill.view().nextEnabled, shown);
            KALKULIN_CHECK(!drill.questionTimerRunning(), shown);
            return;
        }
        if (!timesOut) {
            KALKULIN_CHECK(drill.counters() == before && drill.phase() == Phase::Open, shown);
            return;
        }
        if (answer.empty()) {
            KALKULIN_CHECK(drill.view().feedback2 == "WPISZ WYNIK", shown);
            KALKULIN_CHECK(drill.counters() == before && drill.phase() == Phase::Open, shown);
            KALKULIN_CHECK(!byTick || !drill.questionTimerRunning(), shown);
            return;
        }
        KALKULIN_CHECK(value.has_value(), shown + " judged " + answer);
        const bool right = *value == expectedR;
        Counters after = before;
        (right ? after.good : after.bad) += 1;
        KALKULIN_CHECK(drill.counters() == after, shown + " judged " + answer);
        KALKULIN_CHECK(drill.view().feedback1 == (right ? "Dobrze !!!" : "Źle!"), shown);
        KALKULIN_CHECK(drill.view().feedback2 ==
                           (right ? "" : "Poprawna odpowiedź: " + std::to_string(expectedR)),
                       shown);
        const auto sounds = drill.takeRequests().sounds;
        if (settings.sound) {
            KALKULIN_CHECK(sounds == std::vector<std::string>{right ? "Jaaa" : "Waaahaha"}, shown);
        } else {
            KALKULIN_CHECK(sounds.empty(), shown);
        }
        if (settings.mode == Mode::Competition) {
            const std::int32_t step = 100 / settings.questionCount;
            const ViewState& v = drill.view();
            KALKULIN_CHECK(v.goodBar == after.good * step && v.badBar == after.bad * step &&
                               v.totalBar == after.asked * step,
                           shown);
            KALKULIN_CHECK((drill.phase() == Phase::Graded) == (after.asked >= settings.questionCount),
                           shown);
        } else {
            KALKULIN_CHECK(drill.phase() == Phase::Waiting, shown);
        }
    }

    void show() {
        drill.leave();
        drill.show();
        settings = Settings{};
        countersZeroed();
    }
};

constexpr std::int32_t kCounts[] = {10, 20, 50, 100};
constexpr std::int32_t kTimes[] = {5, 10, 20};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 2000) return 0;
    const auto texts = fuzz::fields(data, size, 12);
    const std::string& script = texts[0];
    std::size_t typed = 2; // the next answer text

    Run run(texts[1]);
    run.show();
    run.checkState();
    for (std::size_t i = 0; i < script.size(); ++i) {
        const int command = static_cast<unsigned char>(script[i]) % 16;
        const int param = i + 1 < script.size() ? static_cast<unsigned char>(script[i + 1]) : 0;
        const ViewState& v = run.drill.view();
        run.shown += static_cast<char>('a' + command);
        switch (command) {
        case 0:
            if (v.nextEnabled) run.next();
            break;
        case 1:
            if (v.checkEnabled) run.check(false);
            break;
        case 2:
            run.drill.keyDigit(param % 10);
            ++i;
            break;
        case 3: run.drill.undo(); break;
        case 4:
            if (v.answerEnabled)
                run.drill.editAnswer(texts[typed < texts.size() ? typed++ : texts.size() - 1]);
            break;
        case 5:
            if (run.drill.questionTimerRunning()) run.check(true);
            break;
        case 6:
            if (run.drill.topGradeTimerRunning()) run.drill.topGradeTick();
            break;
        case 7:
            if (v.gradeShown) {
                run.drill.closeGrade();
                run.countersZeroed();
            }
            break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            ++i;
            if (!v.settingsEnabled) break;
            if (command == 8) {
                run.settings.operation = static_cast<Operation>(param % 4);
                run.drill.chooseOperation(run.settings.operation);
                run.countersZeroed();
            } else if (command == 9) {
                run.settings.level = param % 3 + 1;
                run.drill.chooseLevel(run.settings.level);
            } else if (command == 10) {
                run.settings.mode = param % 2 ? Mode::Competition : Mode::Training;
                run.drill.chooseMode(run.settings.mode);
                run.countersZeroed();
            } else if (command == 11) {
                run.settings.questionCount = kCounts[param % 4];
                run.drill.chooseQuestionCount(run.settings.questionCount);
                run.roundMaxCount = std::max(run.roundMaxCount, run.settings.questionCount);
            } else if (command == 12) {
                run.settings.timePerQuestion = kTimes[param % 3];
                run.drill.chooseTime(run.settings.timePerQuestion);
                run.countersZeroed();
            } else {
                run.settings.sound = param % 2 == 0;
                run.drill.chooseSound(run.settings.sound);
            }
            break;
        case 14: run.show(); break;
        case 15: // the right answer on the keypad
            if (run.drill.phase() == Phase::Open)
                for (char c : std::to_string(run.expectedR)) run.drill.keyDigit(c - '0');
            break;
        }
        run.checkState();
    }
    return 0;
}
