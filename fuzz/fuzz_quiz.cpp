// The spelling quiz driven by any sequence of what the pupil does — levels,
// "Zawody", "Następny", "Sprawdź", typing or pasting, closing and opening again —
// with the draws taken from the input. After every step the quiz agrees with a
// model kept here: the counts, the bars (0 to 100, in tens), the grade, the words
// of the number asked (in range for the level), the verdict on the answer, and
// exactly one of "Sprawdź" and "Następny" enabled.
//
// Input: a script of steps, "\n", the raw draws, "\n", then the texts typed into
// the answer field, separated by "\n".
#include "fuzz.h"

#include "kalkulin2/words/quiz.h"
#include "kalkulin2/words/slownie.h"

using namespace kalkulin;
using namespace kalkulin::words;

namespace {

class InputRandom : public RandomSource {
public:
    explicit InputRandom(std::string draws) : draws_(std::move(draws)) {}
    void seed(std::uint32_t s) override { seeds.push_back(s); }
    std::int32_t below(std::int32_t n) override {
        bound = n;
        std::uint32_t raw = 0;
        for (int i = 0; i < 4 && !draws_.empty(); ++i)
            raw = raw << 8 | static_cast<unsigned char>(draws_[next_++ % draws_.size()]);
        return static_cast<std::int32_t>(raw % static_cast<std::uint32_t>(n));
    }
    std::vector<std::uint32_t> seeds;
    std::int32_t bound = 0;

private:
    std::string draws_;
    std::size_t next_ = 0;
};

class TickingClock : public Clock {
public:
    TimeOfDay now() const override { return {10, 15, 30, static_cast<int>(++calls % 1000)}; }
    mutable std::uint32_t calls = 0;
};

// Whether a text is a plain run of ASCII digits, and its value against the target.
bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}
bool equals(const std::string& text, std::int32_t target) {
    const std::size_t first = text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : text.substr(first);
    return digits == std::to_string(target);
}

// What the quiz should be, worked out step by step.
struct Model {
    int level = 1;
    bool competition = false;
    std::int32_t questions = 0;
    std::int32_t correct = 0;
    std::int32_t questionsBar = 0;
    std::int32_t correctBar = 0;
    bool open = false; // a number is asked and "Sprawdź" is offered
    std::string grade;
};

struct Run {
    InputRandom random;
    TickingClock clock;
    Quiz quiz{random, clock};
    Model m;
    std::string shown; // the steps so far, for the report

    explicit Run(std::string draws) : random(std::move(draws)) {}

    void agree(const Screen& s) {
        const ViewState& v = quiz.view();
        KALKULIN_CHECK(s.view == v, shown);
        KALKULIN_CHECK(v.level == m.level && v.competition == m.competition, shown);
        KALKULIN_CHECK(quiz.questionCount() == m.questions && quiz.correctCount() == m.correct, shown);
        KALKULIN_CHECK(m.questions >= 0 && m.questions <= kSeriesLength, shown);
        KALKULIN_CHECK(m.correct >= 0 && m.correct <= m.questions, shown);
        KALKULIN_CHECK(v.questionsBar == m.questionsBar && v.correctBar == m.correctBar, shown);
        for (std::int32_t bar : {v.questionsBar, v.correctBar})
            KALKULIN_CHECK(bar >= 0 && bar <= 100 && bar % 10 == 0, shown);
        KALKULIN_CHECK(v.checkEnabled == m.open && v.nextEnabled == !m.open, shown);
        KALKULIN_CHECK(v.grade == m.grade, shown);
        if (!v.grade.empty())
            KALKULIN_CHECK(m.questions == kSeriesLength && v.grade == gradeOf(m.correct), shown);
        if (m.open) {
            const std::int32_t t = quiz.target();
            KALKULIN_CHECK(t >= 0 && t < levelBound(m.level) && random.bound == levelBound(m.level), shown);
            KALKULIN_CHECK(v.words == (t == 0 ? "zero" : NaSlowa(t)) && !v.words.empty(), shown);
        }
    }

    void show() {
        m.level = 1;
        m.competition = false;
        m.open = false;
        const Screen s = quiz.show();
        KALKULIN_CHECK(s.requests.focus == Focus::Next, shown);
        agree(s);
    }
    void reset() {
        m.questions = m.correct = 0;
        m.open = false;
        m.grade.clear();
    }
    void level(int chosen) {
        m.level = chosen;
        reset();
        const Screen s = quiz.chooseLevel(chosen);
        KALKULIN_CHECK(s.view.words.empty() && s.view.answer.empty() && s.view.verdict.empty(), shown);
        agree(s);
    }
    void zawody() {
        m.competition = !m.competition;
        if (m.competition) m.questionsBar = m.correctBar = 0;
        reset();
        const Screen s = quiz.toggleCompetition();
        KALKULIN_CHECK(s.requests.focus == Focus::Next && s.view.words.empty(), shown);
        agree(s);
    }
    void next() {
        const bool offered = !m.open;
        const std::size_t seeds = random.seeds.size();
        if (offered) {
            if (m.questions == kSeriesLength) {
                m.questions = m.correct = m.questionsBar = m.correctBar = 0;
                m.grade.clear();
            }
            m.open = true;
        }
        const Screen s = quiz.next();
        KALKULIN_CHECK(random.seeds.size() == seeds + (offered ? 1 : 0), shown); // reseeded before each draw
        KALKULIN_CHECK(s.requests.focus == (offered ? Focus::Answer : Focus::Stay), shown);
        if (offered) KALKULIN_CHECK(s.view.verdict.empty(), shown);
        agree(s);
    }
    void check() {
        const bool offered = m.open;
        const std::string answer = quiz.view().answer;
        const std::string verdictBefore = quiz.view().verdict;
        bool right = false;
        if (offered && isNumber(answer)) {
            right = equals(answer, quiz.target());
            ++m.questions;
            if (right && m.competition) m.correctBar = 10 * ++m.correct;
            if (m.competition) {
                m.questionsBar = 10 * m.questions;
                if (m.questions == kSeriesLength) m.grade = gradeOf(m.correct);
            }
            m.open = false;
        }
        const Screen s = quiz.check();
        if (!offered) {
            KALKULIN_CHECK(s.requests.focus == Focus::Stay && s.view.verdict == verdictBefore, shown);
        } else if (!isNumber(answer)) {
            KALKULIN_CHECK(s.view.verdict == kNoNumber && s.requests.focus == Focus::Answer, shown);
        } else {
            KALKULIN_CHECK(s.view.verdict == (right ? kRight : kWrong), shown + " judged " + answer);
            KALKULIN_CHECK(s.requests.focus == Focus::Next, shown);
        }
        agree(s);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4000) return 0;
    const auto texts = fuzz::fields(data, size, 24);
    const std::string& script = texts[0];
    std::size_t typed = 2;

    Run run(texts[1]);
    run.show();
    for (std::size_t i = 0; i < script.size(); ++i) {
        const int command = static_cast<unsigned char>(script[i]) % 8;
        const int param = i + 1 < script.size() ? static_cast<unsigned char>(script[i + 1]) : 0;
        run.shown += static_cast<char>('a' + command);
        switch (command) {
        case 0: run.next(); break;
        case 1: run.check(); break;
        case 2: // the pupil types or pastes a text
            run.agree(run.quiz.editAnswer(texts[typed < texts.size() ? typed++ : texts.size() - 1]));
            break;
        case 3: // the right answer, sometimes with leading zeros
            run.agree(run.quiz.editAnswer(std::string(static_cast<std::size_t>(param % 3), '0') +
                                          std::to_string(run.quiz.target())));
            ++i;
            break;
        case 4:
            run.level(param % 3 + 1);
            ++i;
            break;
        case 5: run.zawody(); break;
        case 6: run.show(); break; // closed and opened again
        case 7:                    // a wrong answer
            run.agree(run.quiz.editAnswer(std::to_string(run.quiz.target() + 1 + param)));
            ++i;
            break;
        }
    }
    return 0;
}
