/*
 * Runs the drill as a state machine with no window: each public operation changes the settings,
 * counters, phase, timer flags and view state, and queues focus and sound requests. A round goes
 * show, then the choose operations, then next and check in turns. In competition each check judges
 * the answer and updates the bars, then either offers next or grades, while tick counts the
 * question time down and checks by itself at zero. closeGrade starts a fresh round. Questions come
 * from the given queue first, then are drawn with the random source and clock, whose pointers must
 * stay valid.
 */
#include "drill.h"

#include "grade.h"

#include "common/logic/numtext.h"

#include <utility>

namespace kalkulin::drill {

// --- steps -------------------------------------------------------------------

void Drill::clearQuestionState() {
    // Also empties the given queue, which is how every setting choice but the sound ends a given
    // series.
    view_.feedback1.clear();
    view_.feedback2.clear();
    view_.answerEnabled = false;
    questionTimer_ = false;
    view_.nextEnabled = true;
    view_.checkEnabled = false;
    view_.undoEnabled = false;
    view_.badBar = view_.goodBar = view_.totalBar = 0;
    phase_ = Phase::Waiting;
    given_.clear();
}

void Drill::resetCounters() {
    counters_ = {};
    view_.answer.clear();
    view_.feedback1.clear();
    view_.nextEnabled = true;
    view_.digitsEnabled = false;
    view_.checkEnabled = false;
    view_.undoEnabled = false;
}

void Drill::openQuestion() {
    view_.digitsShown = view_.digitsEnabled = true;
    view_.checkEnabled = true;
    view_.nextEnabled = false;
    view_.answer.clear();
    view_.feedback1.clear();
    view_.answerEnabled = true;
    phase_ = Phase::Open;
}

void Drill::closeQuestion() {
    view_.checkEnabled = false;
    view_.answerEnabled = false;
    view_.undoEnabled = false;
    view_.digitsShown = false;
    phase_ = Phase::Waiting;
}

void Drill::judge() {
    // strToInt may throw for text that is not a whole number; check has already closed the
    // question by then.
    const std::int32_t answer = strToInt(view_.answer);
    if (answer == question_.r) {
        view_.feedback1 = "Dobrze !!!";
        view_.feedback2.clear();
        ++counters_.good;
        requestSound(kSoundRight);
    } else {
        view_.feedback1 = "Źle!";
        view_.feedback2 = "Poprawna odpowiedź: " + intToStr(question_.r);
        ++counters_.bad;
        requestSound(kSoundWrong);
    }
}

void Drill::updateBars() {
    // All three bars share one step derived from the round length, so each bar is its counter
    // scaled by the same factor.
    const std::int32_t step = barStep(settings_.questionCount);
    view_.badBar = counters_.bad * step;
    view_.totalBar = counters_.asked * step;
    view_.goodBar = counters_.good * step;
}

void Drill::grade() {
    view_.settingsEnabled = false;
    view_.gradeShown = true;
    // Right answers are counted against the planned question count, not against the questions
    // asked so far.
    const std::int32_t p = percentRight(counters_.good, settings_.questionCount);
    view_.gradeText = gradeText(p);
    // This only raises the flag; the window runs the timer, and topGradeTick requests the fanfare
    // later.
    if (isTopGrade(p)) topGradeTimer_ = true;
    phase_ = Phase::Graded;
}

void Drill::newRound() {
    view_.settingsEnabled = true;
    view_.feedback1.clear();
    view_.gradeText.clear();
    view_.goodBar = view_.totalBar = view_.badBar = 0;
    view_.nextEnabled = true;
    view_.problem = placeholder(settings_.operation);
    view_.answer.clear();
    view_.feedback2.clear();
    requests_.focusToNext = true;
    counters_ = {};
    phase_ = Phase::Waiting;
}

void Drill::askNewQuestion() {
    // The given queue wins over drawing; the flag records where the current question came from,
    // for questionGiven().
    questionGiven_ = !given_.empty();
    if (questionGiven_) {
        view_.topic = topicText(given_.front().operation);
        question_ = given_.front().question;
        given_.pop_front();
        view_.problem = question_.text;
        return;
    }
    view_.topic = topicText(settings_.operation);
    // Draws with the current operation and level, through random_ and clock_.
    question_ = newQuestion(settings_.operation, settings_.level, *random_, *clock_);
    view_.problem = question_.text;
}

void Drill::requestSound(const char* name) {
    // Sounds are queued only while sound is on, so turning it off drops both the verdict and the
    // fanfare requests.
    if (settings_.sound) requests_.sounds.emplace_back(name);
}

// --- operations --------------------------------------------------------------

void Drill::show() {
    settings_.sound = true;
    settings_.timePerQuestion = 10;
    secondsRemaining_ = 10;
    view_.feedback2.clear();
    settings_.mode = Mode::Training;
    settings_.operation = Operation::Addition;
    counters_ = {};
    settings_.questionCount = 10;
    settings_.level = 1;
    view_.statisticsShown = false;
    view_.gradeShown = false;
    view_.settingsEnabled = true;
    // Ends with the same reset as picking addition from the menu: question state, counters, topic
    // and placeholder problem.
    chooseOperation(Operation::Addition);
}

void Drill::chooseOperation(Operation operation) {
    clearQuestionState();
    resetCounters();
    view_.topic = topicText(operation);
    if (operation == Operation::Division) view_.topic += '.';
    view_.problem = placeholder(operation);
    settings_.operation = operation;
}

void Drill::chooseLevel(int level) {
    clearQuestionState();
    settings_.level = level;
}

void Drill::chooseMode(Mode mode) {
    view_.statisticsShown = mode == Mode::Competition;
    view_.feedback1.clear();
    view_.answer.clear();
    resetCounters();
    clearQuestionState();
    settings_.mode = mode;
}

void Drill::chooseQuestionCount(std::int32_t count) {
    clearQuestionState();
    settings_.questionCount = count;
}

void Drill::chooseTime(std::int32_t seconds) {
    clearQuestionState();
    view_.problem = seconds == 5 ? "0+0" : "0";
    view_.answer.clear();
    resetCounters();
    questionTimer_ = false;
    settings_.timePerQuestion = seconds;
    secondsRemaining_ = seconds;
}

void Drill::chooseSound(bool on) {
    // Queued directly rather than through requestSound, so the pop plays even though the setting
    // is still off until the next line.
    if (on) requests_.sounds.emplace_back(kSoundOn);
    settings_.sound = on;
}

void Drill::next() {
    view_.feedback2.clear();
    view_.answer.clear();
    if (settings_.mode == Mode::Competition) {
        // Each competition question restarts the countdown from the chosen time; with kNoTimeLimit
        // the timer flag stays off.
        secondsRemaining_ = settings_.timePerQuestion;
        openQuestion();
        askNewQuestion();
        questionTimer_ = settings_.timePerQuestion != kNoTimeLimit;
        // Counted when asked, so the comparison with questionCount in check already includes this
        // question.
        ++counters_.asked;
    } else {
        openQuestion();
        askNewQuestion();
    }
}

void Drill::keyDigit(int digit) {
    view_.undoEnabled = true;
    // Expects a digit from 0 to 9, since the character is formed as an offset from '0'.
    view_.answer += static_cast<char>('0' + digit);
}

void Drill::undo() {
    // Clears the whole answer, not just the last digit.
    view_.answer.clear();
}

void Drill::editAnswer(const std::string& text) {
    view_.answer = text;
}

void Drill::check() {
    // An empty answer leaves the question open and only shows a prompt; nothing is judged or
    // counted.
    if (view_.answer.empty()) {
        view_.feedback2 = "WPISZ WYNIK";
        return;
    }
    // Closed before judging, so if the conversion throws, the question stays closed.
    closeQuestion();
    if (settings_.mode == Mode::Competition) {
        questionTimer_ = false;
        view_.timeBar = 0;
        judge();
        updateBars();
        // Example: with questionCount 10, the tenth check sees asked equal to 10 and grades
        // instead of offering next.
        if (counters_.asked < settings_.questionCount) {
            view_.nextEnabled = true;
            requests_.focusToNext = true;
        } else {
            grade();
        }
    } else {
        judge();
        view_.nextEnabled = true;
        requests_.focusToNext = true;
    }
}

void Drill::tick() {
    --secondsRemaining_;
    // Computed as 100 minus the barStep of the question time for each second still left.
    view_.timeBar = 100 - barStep(settings_.timePerQuestion) * secondsRemaining_;
    if (secondsRemaining_ == 0) {
        questionTimer_ = false;
        // A timeout checks whatever has been keyed, just as if the pupil had pressed check.
        check();
        view_.timeBar = 0;
    }
}

void Drill::topGradeTick() {
    topGradeTimer_ = false;
    // The fanfare is requested only in competition mode, and then only if sound is on.
    if (settings_.mode == Mode::Competition) requestSound(kSoundTopGrade);
}

void Drill::closeGrade() {
    view_.gradeShown = false;
    newRound();
}

void Drill::leave() {
    questionTimer_ = false;
    topGradeTimer_ = false;
}

void Drill::startGivenSeries(std::vector<GivenQuestion> questions) {
    // chooseMode clears the given queue, so it must run before the assign or the new series would
    // be wiped; any earlier series is replaced.
    chooseMode(Mode::Training);
    given_.assign(questions.begin(), questions.end());
}

} // namespace kalkulin::drill
