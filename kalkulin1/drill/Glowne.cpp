/*
 * Carries the drill window's traffic to the Drill engine and back. Clicks, keys, menu choices and
 * timer ticks each go through act, which runs one engine operation under the action guard and then
 * showView. showView copies the engine's view onto the controls, keeps the two one-second timers
 * in step with the engine, and carries out its focus and sound requests. For the operations that
 * can judge an answer, the counters taken before are compared with those after; this decides
 * whether the working is offered and whether a record is written. Keys reach FormKeyPress through
 * an event filter on the window and its controls.
 */
#include "Glowne.h"

#include "drill_working.h"

#include "common/ui/ColorPanel.h"
#include "common/ui/Gauge.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/controls.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"
#include "common/ui/jak.h"
#include "common/ui/qtext.h"
#include "common/ui/sound.h"
#include "common/ui/spoken.h"
#include "common/ui/working_offer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

namespace kalkulin::drill {

using namespace kalkulin::ui;

// The ShowAfter object lives inside the guarded lambda, so its destructor runs showView when
// operation returns. It also runs while an exception unwinds out of the operation, so the view
// matches whatever state the engine reached.
template <class Operation> void TMenue::act(Operation operation) {
    struct ShowAfter {
        TMenue* window;
        ~ShowAfter() { window->showView(); }
    };
    guarded([this, &operation] {
        const ShowAfter after{this};
        operation();
    });
}

TMenue::TMenue() {
    setObjectName(QStringLiteral("TMenue"));
    setWindowTitle(QStringLiteral("Zliczanki"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_QuitOnClose, false); // the main window ends the program, not the drill
    buildControls();
    buildMenu();
    // Made after buildControls, because the Jak control is placed on the central widget that
    // buildControls sets.
    working_ = new ui::WorkingOffer(this);
    ui::addJakControl(centralWidget(), *working_, {236, 86, 40, 20}); // right of the answer

    for (int digit = 0; digit <= 9; ++digit) onClick(key(digit), [this, digit] { KeyClick(digit); });
    onClick(Cof, [this] { CofClick(); });
    onClick(Nast, [this] { NastClick(); });
    onClick(Sprawdz, [this] { SprawdzClick(); });
    onClick(LCloseOcena, [this] { LCloseOcenaClick(); });
    connect(Wynik, &QLineEdit::textEdited, this, &TMenue::WynikChange);
    connect(Oautorze1, &QAction::triggered, this, &TMenue::Oautorze1Click);
    connect(Wyjcie1, &QAction::triggered, this, &TMenue::Wyjcie1Click);
    connect(MojeWyniki1, &QAction::triggered, this, &TMenue::MojeWyniki1Click);
    connect(Powtorkabledow1, &QAction::triggered, this, &TMenue::Powtorkabledow1Click);

    // Both timers exist before the first showView, which starts or stops them to match the engine.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMenue::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TMenue::Timer2Timer);

    showView();

    // Digits and Backspace reach the drill whichever control has the focus.
    installEventFilter(this);
    // Only the widgets that exist at this point get the filter. That is why it is installed after
    // every control, the Jak one included, has been made.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) control->installEventFilter(this);
    centralWidget()->installEventFilter(this);
}

// --- events --------------------------------------------------------------------

void TMenue::showEvent(QShowEvent* event) {
    applyFontsOnShow();
    QMainWindow::showEvent(event);
    // A show the window system makes on its own, such as restoring a minimised window, does not
    // restart the drill. Only a show the program asks for runs FormShow.
    if (!event->spontaneous()) FormShow();
}

void TMenue::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

bool TMenue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyPress(key->key(), key->text(), key->modifiers())) return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMenue::FormShow() {
    centreOnScreen(this);
    for (QAction* item : defaults_) item->setChecked(true);
    act([this] { drill_.show(); });
    working_->withdraw();
    // Left through its menu, the drill kept the keyboard in the menu bar; it comes back
    // on the control the pupil starts with.
    if (QWidget* focused = focusWidget(); !focused || focused == menuBar() || !focused->isVisibleTo(this))
        Nast->setFocus();
}

void TMenue::FormClose() {
    // The engine leaves first, through act so the view and timers follow. Only then is the series
    // recorder told that the drill was left.
    act([this] { drill_.leave(); });
    recorder_.left();
}

bool TMenue::FormKeyPress(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // With Ctrl, Alt or Meta held, the key is passed on to the normal handling.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key == Qt::Key_F1) {
        helpPage(QStringLiteral("zliczanki.html"));
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter presses "Sprawdź" while it is enabled, else the button that has the focus.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // Enter is swallowed even when no button ends up pressed, so it never reaches the focused
        // control by itself.
        QPushButton* pressed = Sprawdz->isEnabled() ? Sprawdz : focused;
        if (pressed && pressed->isEnabled() && pressed->isVisible()) pressed->click();
        return true;
    }
    if (focusWidget() == Wynik) return false; // typing into the answer field itself
    // The test against 128 keeps this to ASCII '0' to '9', since isDigit also accepts digits of
    // other scripts.
    if (text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128) {
        KeyClick(text[0].digitValue());
        return true;
    }
    if (key == Qt::Key_Backspace) {
        CofClick();
        return true;
    }
    return false;
}

void TMenue::MenuClick(const std::function<void(Drill&)>& choose) {
    act([this, &choose] { choose(drill_); });
    if (drill_.view().feedback1.empty()) working_->withdraw();
    // A setting opens no task: what it puts in the task field ("0", "0+0") is a
    // placeholder, and is not announced as a task.
    if (drill_.phase() != Phase::Open) announceInstead(Pierwsza, QString());
}

void TMenue::WynikChange(const QString& text) {
    act([this, &text] { drill_.editAnswer(toStd(text)); });
}

void TMenue::KeyClick(int digit) {
    act([this, digit] { drill_.keyDigit(digit); });
}

void TMenue::CofClick() {
    act([this] { drill_.undo(); });
}

void TMenue::NastClick() {
    act([this] { drill_.next(); });
    working_->withdraw();
    announceAgain(Pierwsza); // a task may come again, and is heard again
    if (drill_.phase() == Phase::Open) recorder_.questionOpened();
}

void TMenue::SprawdzClick() {
    // The counters taken before the check show, by comparison, whether this click judged an
    // answer. Only then is the working offered, for a copy of the current question.
    const Counters before = drill_.counters();
    act([this] { drill_.check(); });
    if (!(drill_.counters() == before)) working_->offer([q = drill_.question()] { return drillWorking(q); });
    for (QLabel* verdict : {Label2, Label5}) announceAgain(verdict); // "WPISZ WYNIK" again is heard again
    recordCheck(before);
}

void TMenue::LCloseOcenaClick() {
    act([this] { drill_.closeGrade(); });
}

// A tick can end a question by running out its time, so it is handled like a check: the same
// counter comparison decides the offer and the record.
void TMenue::Timer1Timer() {
    const Counters before = drill_.counters();
    act([this] { drill_.tick(); });
    if (!(drill_.counters() == before)) working_->offer([q = drill_.question()] { return drillWorking(q); });
    recordCheck(before);
}

void TMenue::Timer2Timer() {
    act([this] { drill_.topGradeTick(); });
}

void TMenue::Oautorze1Click() {
    if (about_) about_->exec();
}

void TMenue::Wyjcie1Click() {
    close();
}

void TMenue::MojeWyniki1Click() {
    records::showHistory(this);
}

void TMenue::Powtorkabledow1Click() {
    std::vector<GivenQuestion> given;
    // Mistakes whose task text questionOfText cannot read back are skipped. When none is left, the
    // drill is not touched.
    for (const records::Mistake& mistake : records::mistakesToPractise(records::kDrill, this))
        if (const std::optional<GivenQuestion> question = questionOfText(mistake.task))
            given.push_back(*question);
    if (given.empty()) return;
    // Only the menu tick moves to Trening. setChecked does not emit triggered, so this line does
    // not change the engine's mode.
    Trening1->setChecked(true);
    act([this, &given] { drill_.startGivenSeries(std::move(given)); });
}

// --- the records -----------------------------------------------------------------

void TMenue::recordCheck(const Counters& before) {
    const Counters& after = drill_.counters();
    // right is true only when the good count rose; a rise in bad alone is a wrong answer.
    const bool right = after.good > before.good;
    if (!right && after.bad == before.bad) return; // no verdict: nothing was checked
    // Levels 1, 2 and 3 map through (level + 2) % 3 to indices 0, 1 and 2. For example, level 2
    // gives (2 + 2) % 3 = 1, so "II".
    static const char* const levels[] = {"I", "II", "III"};
    const Settings& settings = drill_.settings();
    const bool competition = settings.mode == Mode::Competition;
    // A question from the mistake series is filed as review whatever the mode is.
    const std::string kind = drill_.questionGiven() ? records::kReview
                             : competition          ? records::kCompetition
                                                    : records::kTraining;
    // Outside review, the topic is the operation's topic text without its first seven characters,
    // followed by the class.
    const std::string topic = drill_.questionGiven() ? "Zeszyt błędów"
                                                     : topicText(settings.operation).substr(7) + ", klasa " +
                                                           levels[(settings.level + 2) % 3];
    // In a regular competition, the first answer of a round is the one where asked is 1. Otherwise
    // a new series starts at each answer whose count of good plus bad leaves remainder 1 after
    // division by kTrainingSeriesLength.
    const bool first = competition && !drill_.questionGiven()
                           ? after.asked == 1
                           : (after.good + after.bad) % records::kTrainingSeriesLength == 1;
    std::optional<std::string> grade;
    if (drill_.phase() == Phase::Graded) grade = drill_.view().gradeText;
    recorder_.answered(first, kind, topic, drill_.question().text, std::to_string(drill_.question().r),
                       drill_.view().answer, right, grade, this);
}

// --- the view ------------------------------------------------------------------

void TMenue::showView() {
    const ViewState& v = drill_.view();
    Temat->setText(toQt(v.topic));
    Pierwsza->setText(toQt(v.problem));
    Label2->setText(toQt(v.feedback1));
    Label5->setText(toQt(v.feedback2));
    // The text is rewritten only when it differs, so the pupil's own typing, already passed to the
    // engine, is left as it stands.
    if (const QString answer = toQt(v.answer); Wynik->text() != answer) {
        // A keyed answer may be longer than the three characters that can be typed.
        const QValidator* typingLimit = Wynik->validator();
        Wynik->setValidator(nullptr);
        Wynik->setText(answer);
        Wynik->setValidator(typingLimit);
    }
    Wynik->setEnabled(v.answerEnabled);
    for (QPushButton* key : keys_) {
        key->setEnabled(v.digitsEnabled);
        key->setHidden(!v.digitsShown);
    }
    Sprawdz->setEnabled(v.checkEnabled);
    Cof->setEnabled(v.undoEnabled);
    Nast->setEnabled(v.nextEnabled); // last: when it loses the focus, the focus moves on to "Sprawdź"
    Dob->setProgress(v.goodBar);
    Zle->setProgress(v.badBar);
    Cal->setProgress(v.totalBar);
    ListwaCzas->setProgress(v.timeBar);
    Panel2->setHidden(!v.statisticsShown);
    // Read before Panel6 changes, so it is true only on the refresh that makes a hidden grade
    // panel appear.
    const bool gradeAppears = v.gradeShown && Panel6->isHidden();
    Panel6->setHidden(!v.gradeShown);
    Ocenki->setText(toQt(v.gradeText));
    for (QAction* entry : settingsEntries_) entry->setEnabled(v.settingsEnabled);

    // A timer is started or stopped only when its state differs from the engine's. Calling start()
    // on a running QTimer restarts its interval, so restarting at every refresh would keep putting
    // the tick off.
    if (drill_.questionTimerRunning() != Timer1->isActive())
        drill_.questionTimerRunning() ? Timer1->start() : Timer1->stop();
    if (drill_.topGradeTimerRunning() != Timer2->isActive())
        drill_.topGradeTimerRunning() ? Timer2->start() : Timer2->stop();

    const Requests requests = drill_.takeRequests();
    if (requests.focusToNext) Nast->setFocus();
    // A finished round hands the keyboard to the grade's "[X]": Enter closes the grade.
    if (gradeAppears) {
        LCloseOcena->setFocus();
        announceInstead(Ocenki,
                        spokenText(QStringLiteral("Ocena"), Ocenki->text())); // also the same grade again
    }
    for (const std::string& sound : requests.sounds) playSound(toQt(sound));
}

} // namespace kalkulin::drill
