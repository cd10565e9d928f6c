#pragma once
// The drill "Zliczanki" without a window: its settings, its counters and timers,
// and the view state — every text, number and flag the drill window shows. It has
// the trainers' shape (trainer.h): each operation is one thing the pupil or a timer
// does; the window calls it, then shows the view and carries out the requests
// (focus, sounds), and runs the timers as the engine says.
#include "question.h"

#include "common/logic/trainer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kalkulin::drill {

enum class Mode { Training, Competition };

// The time per question that sets no limit: a competition question waits for the
// answer however long it takes (for a pupil who listens to the task, or needs more time).
inline constexpr std::int32_t kNoTimeLimit = 0;

struct Settings {
    Operation operation = Operation::Addition;
    int level = 1; // school class I to III
    Mode mode = Mode::Training;
    std::int32_t questionCount = 10;   // 10, 20, 50 or 100 questions in a competition round
    std::int32_t timePerQuestion = 10; // 5, 10 or 20 seconds, or kNoTimeLimit
    bool sound = true;
    bool operator==(const Settings&) const = default;
};

struct Counters {
    std::int32_t good = 0;  // answers judged right
    std::int32_t bad = 0;   // answers judged wrong
    std::int32_t asked = 0; // questions started in competition mode
    bool operator==(const Counters&) const = default;
};

// What the window shows. The start values are those before the first showing.
struct ViewState {
    std::string topic;
    std::string problem;
    std::string feedback1; // the verdict
    std::string feedback2; // the right answer, or a prompt
    std::string answer;    // what the pupil has keyed
    bool answerEnabled = false;
    bool digitsShown = true;
    bool digitsEnabled = true;
    bool checkEnabled = false;
    bool nextEnabled = true;
    bool undoEnabled = false;
    std::int32_t goodBar = 0; // bars in percent; the window clamps them to 0 to 100
    std::int32_t badBar = 0;
    std::int32_t totalBar = 0;
    std::int32_t timeBar = 0;
    bool statisticsShown = false;
    bool gradeShown = false;
    std::string gradeText = "Bardzo dobry";
    bool settingsEnabled = true;
    bool operator==(const ViewState&) const = default;
};

// The four sounds, by the names the player knows them.
inline constexpr const char* kSoundRight = "Jaaa";
inline constexpr const char* kSoundWrong = "Waaahaha";
inline constexpr const char* kSoundOn = "Pop";
inline constexpr const char* kSoundTopGrade = "Trąbka";

// One-off requests of the operations since the last `takeRequests()`.
struct Requests {
    bool focusToNext = false;        // the keyboard focus to the "next" action
    std::vector<std::string> sounds; // to play, in order
    bool operator==(const Requests&) const = default;
};

enum class Phase {
    Waiting, // no question open: "next" and the settings are offered
    Open,    // a question can be answered
    Graded,  // a competition round is over and its grade is shown
};

class Drill : public Trainer<ViewState, Requests> {
public:
    Drill(RandomSource& random, const Clock& clock) : random_(&random), clock_(&clock) {}

    // Where the next questions take their draws and their seeds from.
    void useSources(RandomSource& random, const Clock& clock) {
        random_ = &random;
        clock_ = &clock;
    }

    // The window is shown: every setting back to its default, counters 0.
    void show();
    void chooseOperation(Operation operation);
    void chooseLevel(int level);
    void chooseMode(Mode mode);
    void chooseQuestionCount(std::int32_t count);
    void chooseTime(std::int32_t seconds);
    void chooseSound(bool on);
    void next();
    void keyDigit(int digit);
    void undo();
    // Judges the answer. Throws the conversion failure for an answer that is not a
    // whole number; what the check did before judging stays done.
    void check();
    void tick();
    void topGradeTick();
    void closeGrade();
    // The pupil typed into the answer field itself.
    void editAnswer(const std::string& text);
    // The window is closed: both timers stop, so nothing runs behind the pupil's back.
    void leave();
    // A training series of given questions (the notebook's mistakes): training mode
    // as its menu item chooses it, then the next questions are these, in order, each
    // under its own operation's topic. After the last one questions are drawn again;
    // any choice of a setting but the sound ends the given series.
    void startGivenSeries(std::vector<GivenQuestion> questions);
    // The open or last question came from a given series.
    bool questionGiven() const { return questionGiven_; }
    // Given questions not asked yet.
    std::size_t givenLeft() const { return given_.size(); }

    const Settings& settings() const { return settings_; }
    const Counters& counters() const { return counters_; }
    const Question& question() const { return question_; }
    Phase phase() const { return phase_; }
    std::int32_t secondsRemaining() const { return secondsRemaining_; }
    bool questionTimerRunning() const { return questionTimer_; }
    bool topGradeTimerRunning() const { return topGradeTimer_; }

private:
    void clearQuestionState();
    void resetCounters();
    void openQuestion();
    void closeQuestion();
    void judge();
    void updateBars();
    void grade();
    void newRound();
    void askNewQuestion();
    void requestSound(const char* name);

    RandomSource* random_;
    const Clock* clock_;
    Settings settings_;
    Counters counters_;
    Question question_;
    Phase phase_ = Phase::Waiting;
    std::int32_t secondsRemaining_ = 10;
    bool questionTimer_ = false;
    bool topGradeTimer_ = false;
    std::deque<GivenQuestion> given_;
    bool questionGiven_ = false;
};

} // namespace kalkulin::drill
