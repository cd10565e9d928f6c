/*
 * Keeps the spelling quiz's state apart from any window: each public operation changes the view
 * and the counts, then returns the step's screen through screen(), which also leaves the focus
 * request for takeRequests. next takes the following given number, or draws one from the random
 * source after reseeding it from the clock; check judges the answer through answerValue and, in
 * competition, moves the bars and grades the tenth answer. reset clears the question and the
 * counts; zeroSeries clears the counts and the bars.
 */
#include "quiz.h"

#include "slownie.h"

namespace kalkulin::words {

// Level 3, and any other value, gives kLargestSpelled; chooseLevel only ever stores 1 to 3.
std::int32_t levelBound(int level) {
    switch (level) {
    case 1: return 999;
    case 2: return 999'999;
    default: return kLargestSpelled;
    }
}

// Five or fewer right answers, negatives included, give "Niedostateczny"; more than ten gives
// "Celujący".
std::string gradeOf(std::int32_t correct) {
    switch (correct) {
    case 6: return "Mierny";
    case 7: return "Dostateczny";
    case 8: return "Dobry";
    case 9: return "Bardzo dobry";
    case 10: return "Celujący";
    default: return correct > 10 ? "Celujący" : "Niedostateczny";
    }
}

// NaSlowa gives no words for 0, so "zero" is supplied here.
std::string shownWords(std::int32_t target) {
    return target == 0 ? "zero" : NaSlowa(target);
}

std::int64_t answerValue(const std::string& text) {
    if (text.empty()) return -1;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        // Past ten significant digits the value is above every number asked; it stays there.
        if (value <= 9'999'999'999) value = value * 10 + (c - '0');
    }
    return value;
}

// --- steps -------------------------------------------------------------------

void Quiz::reset() {
    // The level, nextEnabled and the bars are left as they were; the bars keep their lengths until
    // the next answer is checked.
    view_.words.clear();
    view_.answer.clear();
    view_.checkEnabled = false;
    correct_ = 0;
    questions_ = 0;
    view_.grade.clear();
    view_.verdict.clear();
}

// The grade is not cleared here; next clears it when a new series starts.
void Quiz::zeroSeries() {
    correct_ = 0;
    questions_ = 0;
    view_.questionsBar = 0;
    view_.correctBar = 0;
}

// --- operations --------------------------------------------------------------

Screen Quiz::show() {
    given_.clear();
    view_.level = 1;
    view_.competition = false;
    view_.nextEnabled = true;
    view_.checkEnabled = false;
    return screen(Focus::Next);
}

Screen Quiz::chooseLevel(int level) {
    // Out-of-range levels are clamped: 0 becomes 1 and 5 becomes 3.
    view_.level = level < 1 ? 1 : level > 3 ? 3 : level;
    given_.clear();
    view_.nextEnabled = true;
    reset();
    return screen(Focus::Next);
}

Screen Quiz::toggleCompetition() {
    view_.competition = !view_.competition;
    given_.clear();
    // Switching competition off leaves the bars' lengths, but showScreen hides the bars then.
    if (view_.competition) zeroSeries();
    reset();
    view_.nextEnabled = true;
    view_.checkEnabled = false;
    return screen(Focus::Next);
}

Screen Quiz::next() {
    if (!view_.nextEnabled) return screen(Focus::Stay);
    // The count also grows in training, so the tenth answer starts a new series of counts there
    // too; recordCheck's "first answer" test depends on this.
    if (questions_ == kSeriesLength) {
        zeroSeries();
        view_.grade.clear();
    }
    targetGiven_ = !given_.empty();
    if (targetGiven_) {
        target_ = given_.front();
        given_.pop_front();
    } else {
        // Reseeding before each draw makes the number depend on the clock's time.
        random_->seed(seedOf(clock_->now()));
        target_ = random_->below(levelBound(view_.level));
    }
    view_.words = shownWords(target_);
    view_.verdict.clear();
    view_.checkEnabled = true;
    view_.nextEnabled = false;
    return screen(Focus::Answer);
}

Screen Quiz::editAnswer(const std::string& text) {
    view_.answer = text;
    return screen(Focus::Stay);
}

Screen Quiz::check() {
    if (!view_.checkEnabled) return screen(Focus::Stay);
    const std::int64_t answer = answerValue(view_.answer);
    // A text that is not a number counts nothing and leaves "Sprawdź" enabled, so the pupil can
    // try again on the same number.
    if (answer < 0) {
        view_.verdict = kNoNumber;
        return screen(Focus::Answer);
    }
    ++questions_;
    if (answer == target_) {
        view_.verdict = kRight;
        if (view_.competition) {
            ++correct_;
            // Ten per right answer: seven right answers give a bar of 70.
            view_.correctBar = 10 * correct_;
        }
    } else {
        view_.verdict = kWrong;
    }
    if (view_.competition) {
        view_.questionsBar = 10 * questions_;
        if (questions_ == kSeriesLength) view_.grade = gradeOf(correct_);
    }
    view_.checkEnabled = false;
    view_.nextEnabled = true;
    return screen(Focus::Next);
}

Screen Quiz::startGivenSeries(std::vector<std::int32_t> numbers) {
    // Runs before given_ is filled, because toggleCompetition clears given_.
    if (view_.competition) toggleCompetition();
    reset();
    zeroSeries();
    view_.nextEnabled = true;
    view_.checkEnabled = false;
    given_.assign(numbers.begin(), numbers.end());
    return screen(Focus::Next);
}

} // namespace kalkulin::words
