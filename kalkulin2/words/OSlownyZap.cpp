#include "OSlownyZap.h"

#include "common/ui/ColorPanel.h"
#include "common/ui/Gauge.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"
#include "common/ui/jak.h"
#include "common/ui/qtext.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"
#include "kalkulin2/words/slownie.h"
#include "kalkulin2/words/words_working.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

namespace kalkulin::words {

using namespace kalkulin::ui;

TForm1::TForm1() {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Zapis słowny liczby naturalnej"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false); // only the main window ends the program
    buildControls();
    buildMenu();
    working_ = new ui::WorkingOffer(this);
    ui::addJakControl(answerPanel, *working_, {106, 30, 40, 21}); // right of the answer field

    connect(Sprawdz, &QPushButton::clicked, this, &TForm1::SprawdzClick);
    connect(Nastepny, &QPushButton::clicked, this, &TForm1::NastepnyClick);
    connect(ECyfra, &QLineEdit::textEdited, this, &TForm1::ECyfraChange);
    // Enter in the answer field presses "Sprawdź" while it is enabled.
    connect(ECyfra, &QLineEdit::returnPressed, this, [this] {
        if (Sprawdz->isEnabled()) Sprawdz->click();
    });
    ECyfra->installEventFilter(this);
    showScreen({quiz_.view(), {}});
}

// --- events --------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
    // Centred on the screen the first time; afterwards where the pupil left it.
    if (!placed_ && !event->spontaneous()) {
        centreOnScreen(this);
        placed_ = true;
    }
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Only hidden: the quiz keeps its numbers for the next showing. The main window
    // comes back, as from any trainer.
    recorder_.left();
    event->accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        helpPage(QStringLiteral("pisownia.html"));
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The answer field selects its whole text when it takes the keyboard from
    // anywhere but a mouse click, so the first digit typed replaces the last answer.
    if (watched == ECyfra && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        ECyfra->selectAll();
    return QMainWindow::eventFilter(watched, event);
}

// --- handlers --------------------------------------------------------------------

// Every step runs through the action guard: no exception ever leaves an event handler.
// Then the window shows the quiz's view and carries out its requests.
template <class Step> void TForm1::act(Step step) {
    guarded([&step] { step(); });
    showScreen({quiz_.view(), quiz_.takeRequests()});
}

void TForm1::FormShow() {
    act([this] { return quiz_.show(); });
    raise();
    activateWindow();
}

void TForm1::LevelClick(int level) {
    act([this, level] { return quiz_.chooseLevel(level); });
    working().withdraw();
}

void TForm1::Zawody2Click() {
    act([this] { return quiz_.toggleCompetition(); });
    working().withdraw();
}

void TForm1::NastepnyClick() {
    act([this] { return quiz_.next(); });
    working().withdraw();
    // The question is heard as it appears (also the same number twice); the focus stays on the answer.
    if (const QString words = esLOWNY->toPlainText(); !words.isEmpty())
        announceInstead(esLOWNY, QStringLiteral("Liczba słownie: ") + words);
    if (quiz_.view().checkEnabled) recorder_.questionOpened();
}

void TForm1::SprawdzClick() {
    const std::int32_t before = quiz_.questionCount();
    act([this] { return quiz_.check(); });
    if (quiz_.questionCount() != before) working().offer([n = quiz_.target()] { return wordsWorking(n); });
    announceAgain(Grat); // "Wpisz liczbę!" again is heard again
    recordCheck(before);
}

void TForm1::ECyfraChange(const QString& text) {
    act([this, &text] { return quiz_.editAnswer(toStd(text)); });
}

void TForm1::Wyjcie1Click() {
    close();
}

void TForm1::MojeWyniki1Click() {
    records::showHistory(this);
}

void TForm1::Powtorkabledow1Click() {
    std::vector<std::int32_t> numbers;
    for (const records::Mistake& mistake : records::mistakesToPractise(records::kQuiz, this))
        if (const std::int64_t number = answerValue(mistake.task); number >= 0 && number < kLargestSpelled)
            numbers.push_back(static_cast<std::int32_t>(number));
    if (numbers.empty()) return;
    act([this, &numbers] { return quiz_.startGivenSeries(std::move(numbers)); });
    working().withdraw();
}

// --- the records -----------------------------------------------------------------

void TForm1::recordCheck(std::int32_t countBefore) {
    if (quiz_.questionCount() == countBefore) return; // not counted: nothing was checked
    static const char* const levels[] = {"Setki", "Tysiące", "Miliony"};
    const ViewState& v = quiz_.view();
    const bool given = quiz_.targetGiven();
    const std::string kind = given           ? records::kReview
                             : v.competition ? records::kCompetition
                                             : records::kTraining;
    const std::string topic = given ? "Zeszyt błędów" : levels[(v.level + 2) % 3];
    std::optional<std::string> grade;
    if (v.competition && quiz_.questionCount() == kSeriesLength) grade = v.grade;
    const std::string target = std::to_string(quiz_.target());
    recorder_.answered(quiz_.questionCount() == 1, kind, topic, target, target, v.answer, v.verdict == kRight,
                       grade, this);
}

// --- the screen ------------------------------------------------------------------

void TForm1::showScreen(const Screen& screen) {
    const ViewState& v = screen.view;
    Setki1->setChecked(v.level == 1);
    Tysice1->setChecked(v.level == 2);
    Miliony1->setChecked(v.level == 3);
    Zawody2->setChecked(v.competition);
    if (const QString words = toQt(v.words); esLOWNY->toPlainText() != words) {
        esLOWNY->setPlainText(words);
        if (!words.isEmpty()) fitWords();
        if (!words.isEmpty()) announceInstead(esLOWNY, QStringLiteral("Liczba słownie: ") + words);
    }
    if (const QString answer = toQt(v.answer); ECyfra->text() != answer) ECyfra->setText(answer);
    Grat->setText(toQt(v.verdict));
    NapisWyn->setText(toQt(v.grade));
    // The red grade stands on a black plate: red on the panel's green is too faint to read.
    NapisWyn->setAutoFillBackground(!v.grade.empty());
    Listwa->setProgress(v.questionsBar);
    ListwaDb->setProgress(v.correctBar);
    Listwa->setVisible(v.competition);
    ListwaDb->setVisible(v.competition);
    Sprawdz->setEnabled(v.checkEnabled);
    Nastepny->setEnabled(v.nextEnabled);

    switch (screen.requests.focus) {
    case Focus::Next: Nastepny->setFocus(); break;
    case Focus::Answer:
        ECyfra->setFocus();
        ECyfra->selectAll();
        break;
    case Focus::Stay: break;
    }
}

} // namespace kalkulin::words