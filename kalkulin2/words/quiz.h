#pragma once
// The spelling quiz without a window: a number is shown in Polish words and the
// pupil writes it in digits. Three levels (numbers of up to three, six or nine
// digits) and two modes: training, where every answer is only judged, and
// competition, where ten answers make a series scored on two bars and graded.
//
// It has the trainers' shape (trainer.h): every operation is one thing the pupil
// does; the window shows the view after it (the texts, the enabled and checked
// states, the bars) and carries out its requests (where the keyboard goes). Each
// operation also returns that step's screen: the view and the step's own requests.
#include "common/logic/random.h"
#include "common/logic/trainer.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kalkulin::words {

inline constexpr std::int32_t kSeriesLength = 10;

// The numbers drawn at a level (1 to 3) are 0 to bound − 1: 999, 999 999, 999 999 999.
std::int32_t levelBound(int level);

// The grade of a competition series by its right answers out of ten:
// "Niedostateczny" up to 5, "Mierny", "Dostateczny", "Dobry", "Bardzo dobry", "Celujący".
std::string gradeOf(std::int32_t correct);

// The words the quiz shows for a number: its words, and "zero" for 0, which has none.
std::string shownWords(std::int32_t target);

// The verdicts.
inline constexpr const char* kRight = "Bardzo dobrze!";
inline constexpr const char* kWrong = "Pomyłka!";
inline constexpr const char* kNoNumber = "Wpisz liczbę!";

// Where the keyboard goes after an operation.
enum class Focus { Stay, Next, Answer };

struct Requests {
    Focus focus = Focus::Stay; // Answer also selects the whole answer, so typing replaces it
    bool operator==(const Requests&) const = default;
};

// What the window shows. The start values are those before the first showing.
struct ViewState {
    int level = 1;            // the checked level item
    bool competition = false; // "Zawody" checked, both bars shown
    std::string words;        // the number in words
    std::string answer;       // the answer field
    std::string verdict;      // the verdict on the last answer
    std::string grade;        // the grade of a finished competition series
    bool checkEnabled = false;
    bool nextEnabled = true;
    std::int32_t questionsBar = 0; // answers of the series, 10 per answer
    std::int32_t correctBar = 0;   // right answers of the series, 10 per answer
    bool operator==(const ViewState&) const = default;
};

// One step's outcome: the whole view, and the requests of that step.
using Screen = TrainerScreen<ViewState, Requests>;

class Quiz : public Trainer<ViewState, Requests> {
public:
    Quiz(RandomSource& random, const Clock& clock) : random_(&random), clock_(&clock) {}

    // Where the next draws take their numbers and their seeds from.
    void useSources(RandomSource& random, const Clock& clock) {
        random_ = &random;
        clock_ = &clock;
    }

    // The window is shown: level 1, training, "Następny" offered. The words, the
    // answer, the verdict, the grade, the counts and the bars stay as they were.
    Screen show();
    // A level item chosen (1 to 3): a new count at that level. The bars keep their
    // lengths until the next answer is checked.
    Screen chooseLevel(int level);
    // "Zawody" chosen: competition mode on or off; switched on, it starts with empty bars.
    Screen toggleCompetition();
    // "Następny": a new number at the level, drawn after reseeding from the time of
    // day. After the tenth answer it starts a new series first. Nothing while
    // "Następny" is disabled.
    Screen next();
    // The pupil changed the answer field (typed, deleted or pasted).
    Screen editAnswer(const std::string& text);
    // "Sprawdź": the answer judged and counted. An answer that is not a plain run of
    // digits (empty, or pasted) is not judged: "Wpisz liczbę!", nothing counted, and
    // the keyboard goes back to the answer. Nothing while "Sprawdź" is disabled.
    Screen check();
    // A training series of given numbers (the notebook's mistakes): competition mode
    // off as its item switches it off, a new count, and the next numbers asked are
    // these, in order, whatever the level; then numbers are drawn again. Choosing a
    // level, "Zawody" or showing the window ends the given series.
    Screen startGivenSeries(std::vector<std::int32_t> numbers);
    // The number asked now, or last, came from a given series.
    bool targetGiven() const { return targetGiven_; }
    // Given numbers not asked yet.
    std::size_t givenLeft() const { return given_.size(); }

    int level() const { return view_.level; }
    bool competition() const { return view_.competition; }
    std::int32_t questionCount() const { return questions_; }
    std::int32_t correctCount() const { return correct_; }
    std::int32_t target() const { return target_; }

private:
    void reset();
    void zeroSeries();
    // The step's screen; its request waits for the window in `takeRequests()`.
    Screen screen(Focus focus) {
        if (focus != Focus::Stay) requests_.focus = focus;
        return {view_, {focus}};
    }

    RandomSource* random_;
    const Clock* clock_;
    std::int32_t questions_ = 0; // answers checked since the last reset, 0 to 10
    std::int32_t correct_ = 0;   // right answers of the competition series
    std::int32_t target_ = 0;    // the number shown in words
    std::deque<std::int32_t> given_;
    bool targetGiven_ = false;
};

// The value of an answer that is a plain run of ASCII digits (leading zeros
// allowed), or −1 for any other text. A run too long for a 32-bit value gives
// a value above every number the quiz asks.
std::int64_t answerValue(const std::string& text);

} // namespace kalkulin::words
