// The spelling quiz window as the pupil uses it: opened by "Pisownia", driven by
// its menu, its two buttons and the keyboard, and left again — the main window
// comes back however the quiz is closed.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/OZamiana.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "kalkulin2/words/slownie.h"
#include "scripted.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/Gauge.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/help.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;
using kalkulin::words::TForm1;

// Qt Test runs the private slots below in the order written, with init before each, and all of
// them share one set of windows, so a slot can depend on what the slot before it left.
// closingInCompetitionAndReopening expects competition mode still on from
// competitionSeriesWithItsGrade, and firstShowingCentredOnTop sees the quiz's first showing only
// because it runs first.
class TestOSlownyZap : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    // Set from w.form1 in initTestCase and null before that, so no helper may run earlier.
    TForm1* f = nullptr;
    // Each number pushed onto script is what the quiz's next draw returns, and bounds collects the
    // upper bounds the quiz asked for. A test can therefore choose the question and still see
    // which range the level drew from.
    ScriptedRandom random;
    // Handed to the quiz together with random in initTestCase, so the reseed before each draw
    // reads a fixed time.
    FixedClock clock;

    void open() {
        // PisBut is clicked only while the quiz is hidden. A slot that left the quiz open keeps it
        // as it was.
        if (!f->isVisible()) QTest::mouseClick(w.host->PisBut, Qt::LeftButton);
        QVERIFY(f->isVisible());
        f->activateWindow();
        // The quiz is activated and waited on because focused() reads QApplication::focusWidget,
        // which follows the active window.
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // A launcher with a window of its own, or "Procenty" or "Pisownia" (the others
    // stay greyed until their windows exist).
    bool bound(QAbstractButton* launcher) const {
        return w.host->moduleOf(launcher) || launcher == w.host->BProcent || launcher == w.host->PisBut;
    }
    // "Następny" with the number drawn, then the digits typed and Enter.
    void ask(std::int32_t drawn) {
        // Pushed before the click, because clicking "Następny" draws at once.
        random.script.push_back(drawn);
        QTest::mouseClick(f->Nastepny, Qt::LeftButton);
    }
    void answer(const QString& digits) {
        QTest::keyClicks(f->ECyfra, digits);
        // Return in ECyfra is what checks the answer here; theKeyFilter shows that it never
        // reaches the field as text.
        QTest::keyClick(f->ECyfra, Qt::Key_Return);
    }
    // After the quiz has closed: the main window with every launcher enabled, and no
    // other window on the screen.
    void hostIsBackAlone() {
        QVERIFY(!f->isVisible());
        QVERIFY(w.host->isVisible());
        // Only launchers that pass bound are checked, so those greyed for lack of a window do not
        // fail the test.
        for (auto* launcher : w.host->launchers())
            if (bound(launcher)) QVERIFY2(launcher->isEnabled(), qPrintable(launcher->objectName()));
        // Every other top-level widget must be hidden; a failure names the first one still
        // visible.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.host) QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        // However the quiz was closed, leaving it also makes BRozw and its module the host's
        // current ones.
        QCOMPARE(w.host->currentModule(), w.host->moduleOf(w.host->BRozw));
        QCOMPARE(w.host->currentLauncher(), w.host->BRozw);
    }

private slots:
    void initTestCase() {
        // startUp builds every window. The quiz's sources are swapped before any draw can happen,
        // and the host is shown and waited on so that the first PisBut click lands on a visible
        // window.
        w = kalkulin2::startUp();
        f = w.form1;
        f->quiz().useSources(random, clock);
        QVERIFY(showAndWait(w.host));
    }

    // Every slot starts with the quiz shown and active, reopened through PisBut if the slot before
    // closed it.
    void init() { open(); }

    void firstShowingCentredOnTop() {
        // While the quiz is up, the host window is hidden and PisBut is greyed.
        QVERIFY(!w.host->isVisible());
        QVERIFY(!w.host->PisBut->isEnabled());
        QCOMPARE(f->objectName(), QStringLiteral("TForm1"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Zapis słowny liczby naturalnej"));
        QVERIFY(f->windowFlags().testFlag(Qt::Tool));
        QVERIFY(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(f->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // 388×189 holds the three panels checked in controlsAndTheirNames. The words panel ends at
        // x 4+381=385 and the score panel at 192+193=385, leaving 3 pixels; the lower row ends at
        // y 88+97=185, leaving 4.
        QCOMPARE(f->centralWidget()->size(), QSize(388, 189));
        const QPoint centre = f->screen()->availableGeometry().center();
        // Centred on the screen's available area, to within two pixels of Manhattan distance.
        QVERIFY((f->frameGeometry().center() - centre).manhattanLength() <= 2);

        // The first showing is training at "Setki": both competition bars hidden, only "Następny"
        // usable, and the focus on it.
        QVERIFY(f->Setki1->isChecked());
        QVERIFY(!f->Tysice1->isChecked() && !f->Miliony1->isChecked());
        QVERIFY(!f->Zawody2->isChecked());
        QVERIFY(!f->Listwa->isVisible() && !f->ListwaDb->isVisible());
        QVERIFY(f->Nastepny->isEnabled());
        QVERIFY(!f->Sprawdz->isEnabled());
        QCOMPARE(focused(), f->Nastepny);
    }

    void controlsAndTheirNames() {
        // Each control with its object name and its fixed size, compared in one loop.
        const struct {
            QWidget* control;
            const char* name;
            QSize size;
        } controls[] = {
            {f->wordsPanel, "wordsPanel", {381, 81}}, {f->answerPanel, "answerPanel", {185, 97}},
            {f->scorePanel, "scorePanel", {193, 97}}, {f->esLOWNY, "esLOWNY", {365, 41}},
            {f->ECyfra, "ECyfra", {65, 21}},          {f->Sprawdz, "Sprawdz", {81, 25}},
            {f->Nastepny, "Nastepny", {81, 25}},      {f->Listwa, "Listwa", {177, 6}},
            {f->ListwaDb, "ListwaDb", {177, 6}},      {f->Grat, "Grat", {145, 20}},
            {f->NapisWyn, "NapisWyn", {177, 25}},
        };
        for (const auto& c : controls) {
            QCOMPARE(c.control->objectName(), QLatin1String(c.name));
            QCOMPARE(c.control->size(), c.size);
        }
        QCOMPARE(f->wordsPanel->geometry(), QRect(4, 4, 381, 81));
        QCOMPARE(f->answerPanel->geometry(), QRect(4, 88, 185, 97));
        QCOMPARE(f->scorePanel->geometry(), QRect(192, 88, 193, 97));
        QCOMPARE(f->Label2->text(), QStringLiteral("Zapis słowny liczby naturalnej"));
        QCOMPARE(f->Label1->text(), QStringLiteral("Zapis cyfrowy"));
        QCOMPARE(f->Sprawdz->text(), QStringLiteral("Sprawdź"));
        QCOMPARE(f->Nastepny->text(), QStringLiteral("Następny"));
        QVERIFY(f->Sprawdz->isDefault());
        QVERIFY(f->esLOWNY->isReadOnly());
        // Nine characters is just enough for 999,999,998, the largest number the highest level
        // draws, because its bound of 999,999,999 is never drawn itself.
        QCOMPARE(f->ECyfra->maxLength(), 9);
        QCOMPARE(f->ECyfra->toolTip(), QStringLiteral("Tu wpisz liczbę"));
        QCOMPARE(f->Grat->font().pixelSize(), 13);
        QVERIFY(f->NapisWyn->font().bold());
        // The menu: the level items one radio group, "Zawody" a check item, "Wyjście" in the bar.
        QCOMPARE(f->Poziom1->objectName(), QStringLiteral("Poziom1"));
        QCOMPARE(f->Poziom1->title(), QStringLiteral("&Poziom"));
        QCOMPARE(f->Setki1->text(), QStringLiteral("&Setki"));
        QCOMPARE(f->Tysice1->text(), QStringLiteral("T&ysiące"));
        QCOMPARE(f->Miliony1->text(), QStringLiteral("&Miliony"));
        QCOMPARE(f->Zawody1->title(), QStringLiteral("&Tryb"));
        QCOMPARE(f->Zawody2->text(), QStringLiteral("&Zawody"));
        QVERIFY(f->Zawody2->isCheckable());
        QCOMPARE(f->Wyjcie1->text(), QStringLiteral("&Wyjście"));
        // The three level items share one exclusive group, so checking one unchecks the others, as
        // aLevelResetsTheQuestion checks.
        QVERIFY(f->Setki1->actionGroup() && f->Setki1->actionGroup()->isExclusive());
        QCOMPARE(f->Setki1->actionGroup()->actions().size(), 3);
        // What a screen reader hears.
        QCOMPARE(spokenName(f), QStringLiteral("Zapis słowny liczby naturalnej"));
        QCOMPARE(spokenName(f->esLOWNY), QStringLiteral("Liczba słownie"));
        QCOMPARE(spokenName(f->ECyfra), QStringLiteral("Zapis cyfrowy"));
        QCOMPARE(spokenName(f->Listwa), QStringLiteral("Pytania serii"));
        QCOMPARE(spokenName(f->ListwaDb), QStringLiteral("Dobre odpowiedzi serii"));
    }

    // The keyboard alone: Enter on "Następny", the digits, Enter in the field.
    void aQuestionByTheKeyboard() {
        // Scripted before the key press, because Enter on the focused "Następny" draws at once.
        random.script.push_back(2002);
        QCOMPARE(focused(), f->Nastepny);
        QTest::keyClick(f->Nastepny, Qt::Key_Return);
        QCOMPARE(f->esLOWNY->toPlainText(), QStringLiteral("dwa tysiące dwa"));
        // Once a question is open, "Sprawdź" and "Następny" swap states and the focus moves into
        // the answer field.
        QVERIFY(f->Sprawdz->isEnabled());
        QVERIFY(!f->Nastepny->isEnabled());
        QCOMPARE(focused(), f->ECyfra);
        answer(QStringLiteral("2002"));
        QCOMPARE(f->Grat->text(), QStringLiteral("Bardzo dobrze!"));
        QCOMPARE(spokenName(f->Grat), QStringLiteral("Ocena odpowiedzi: Bardzo dobrze!"));
        QVERIFY(!f->Sprawdz->isEnabled());
        QVERIFY(f->Nastepny->isEnabled());
        // A counted answer hands the focus back to "Następny", so pressing Enter alone asks the
        // next question.
        QCOMPARE(focused(), f->Nastepny);

        // The last answer stays, selected, so the first digit typed replaces it.
        ask(7);
        QCOMPARE(f->esLOWNY->toPlainText(), QStringLiteral("siedem"));
        // A new question clears the verdict but keeps the answer text.
        QCOMPARE(f->Grat->text(), QString());
        QCOMPARE(f->ECyfra->text(), QStringLiteral("2002"));
        QCOMPARE(f->ECyfra->selectedText(), QStringLiteral("2002"));
        answer(QStringLiteral("8"));
        QCOMPARE(f->ECyfra->text(), QStringLiteral("8"));
        QCOMPARE(f->Grat->text(), QStringLiteral("Pomyłka!"));
    }

    // Only digits can be typed; Enter never gets into the field.
    void theKeyFilter() {
        ask(42);
        // Cleared first, because the previous slot's answer is still in the field, selected.
        f->ECyfra->clear();
        // The letter, the minus, the space and the comma are dropped, leaving only the two digits.
        QTest::keyClicks(f->ECyfra, QStringLiteral("4a- ,2"));
        QCOMPARE(f->ECyfra->text(), QStringLiteral("42"));
        // Key_Enter, the keypad key, also checks the answer and, like Return, adds nothing to the
        // text.
        QTest::keyClick(f->ECyfra, Qt::Key_Enter);
        QCOMPARE(f->ECyfra->text(), QStringLiteral("42"));
        QCOMPARE(f->Grat->text(), QStringLiteral("Bardzo dobrze!"));
    }

    // An empty field, or pasted text that is not a plain run of digits, is not judged.
    void noNumberIsNotJudged() {
        // "Tysiące" puts 1000 inside the level's range. Turning competition on makes the questions
        // bar show what was counted.
        f->Tysice1->trigger();
        f->Zawody2->trigger();
        int counted = 0;
        const QString texts[] = {QString(), QStringLiteral("12a"), QStringLiteral(" 5"), QStringLiteral("-7"),
                                 QStringLiteral("٤٢")};
        for (const QString& text : texts) {
            ask(1000);
            f->ECyfra->clear();
            // Pasting bypasses the key filter, so text containing non-digits reaches the check.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(f->ECyfra, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(f->ECyfra->text(), text);
            QTest::keyClick(f->ECyfra, Qt::Key_Return);
            QCOMPARE(f->Grat->text(), QStringLiteral("Wpisz liczbę!"));
            QVERIFY(f->Sprawdz->isEnabled());
            QVERIFY(!f->Nastepny->isEnabled());
            QCOMPARE(focused(), f->ECyfra);
            QCOMPARE(f->quiz().questionCount(), counted); // nothing counted
            // The bar moves 10 per counted question; after two counted answers it stands at 20.
            QCOMPARE(f->Listwa->progress(), 10 * counted);
            // The right answer typed after the message counts once, which moves counted on for the
            // next text.
            answer(QStringLiteral("1000"));
            ++counted;
            QCOMPARE(f->Grat->text(), QStringLiteral("Bardzo dobrze!"));
        }
        // Five texts give five counted answers; the rejected pastes added none.
        QCOMPARE(f->quiz().questionCount(), 5);
        // Competition is switched off again, so the later slots start in training.
        f->Zawody2->trigger();
    }

    void zeroIsAsked() {
        // Back to "Setki". The drawn 0 is shown as "zero" rather than as an empty box.
        f->Setki1->trigger();
        ask(0);
        QCOMPARE(f->esLOWNY->toPlainText(), QStringLiteral("zero"));
        answer(QStringLiteral("0"));
        QCOMPARE(f->Grat->text(), QStringLiteral("Bardzo dobrze!"));
    }

    // The longest numbers' words fit the box: no scroll bar, a readable font.
    void longestWordsFit() {
        // "Miliony" is the level whose bound lets nine-digit numbers be drawn.
        f->Miliony1->trigger();
        // The longest words of each group, put together: the longest words there are.
        std::int32_t longest = 0;
        // For each three-digit group, the loop finds the value from 1 to 999 whose words are
        // longest at that scale. The strict comparison keeps the smallest value among equal
        // lengths. The three winners are added at their scales, so longest = millions winner ×
        // 1,000,000 + thousands winner × 1000 + units winner.
        for (std::int32_t scale : {1'000'000, 1000, 1}) {
            std::int32_t best = 1;
            for (std::int32_t v = 1; v <= 999; ++v)
                if (words::NaSlowa(v * scale).size() > words::NaSlowa(best * scale).size()) best = v;
            longest += best * scale;
        }
        for (std::int32_t n : {longest, 777'777'777, 888'888'888, 999'999'999, 717'717'717}) {
            ask(n);
            QCOMPARE(f->esLOWNY->toPlainText(), QString::fromStdString(words::NaSlowa(n)));
            // Lets the box lay out the new text and pick its font before the scroll bar is read.
            QApplication::processEvents();
            // A scroll range of zero means the words fit without scrolling.
            QCOMPARE(f->esLOWNY->verticalScrollBar()->maximum(), 0);
            QVERIFY2(f->esLOWNY->font().pixelSize() >= 11,
                     qPrintable(QString::number(f->esLOWNY->font().pixelSize())));
            // A wrong answer, given only to close the question so that "Następny" works again.
            answer(QStringLiteral("1"));
        }
        ask(5);
        QCOMPARE(f->esLOWNY->font().pixelSize(), 14); // a short number in the largest font
        answer(QStringLiteral("5"));
    }

    void aLevelResetsTheQuestion() {
        // Asked at "Miliony", the level longestWordsFit left.
        ask(31);
        QVERIFY(f->Sprawdz->isEnabled());
        f->Tysice1->trigger();
        QVERIFY(f->Tysice1->isChecked());
        QVERIFY(!f->Setki1->isChecked() && !f->Miliony1->isChecked());
        // Changing level drops the open question: words and answer are cleared and "Sprawdź" is
        // greyed.
        QCOMPARE(f->esLOWNY->toPlainText(), QString());
        QCOMPARE(f->ECyfra->text(), QString());
        QVERIFY(!f->Sprawdz->isEnabled());
        QVERIFY(f->Nastepny->isEnabled());
        random.bounds.clear();
        ask(5);
        // 999,999 is the bound for "Tysiące", so draws at that level run from 0 to 999,998.
        QCOMPARE(random.bounds, std::vector<std::int32_t>{999'999});
        answer(QStringLiteral("5"));
    }

    void competitionSeriesWithItsGrade() {
        f->Zawody2->trigger();
        QVERIFY(f->Zawody2->isChecked());
        // Switching competition on shows both bars, empty.
        QVERIFY(f->Listwa->isVisible() && f->ListwaDb->isVisible());
        QCOMPARE(f->Listwa->progress(), 0);
        for (int i = 0; i < 10; ++i) {
            ask(100 + i);
            // The first seven answers are right and the last three are one too high, so seven of
            // the ten are right.
            answer(QString::number(100 + i + (i < 7 ? 0 : 1)));
        }
        // Ten questions at 10 per question fill the questions bar. The right-answers bar stands at
        // 10 × 7 = 70, and seven right gives "Dostateczny".
        QCOMPARE(f->Listwa->progress(), 100);
        QCOMPARE(f->ListwaDb->progress(), 70);
        QCOMPARE(spokenValue(f->ListwaDb), QVariant(70));
        QCOMPARE(f->NapisWyn->text(), QStringLiteral("Dostateczny"));
        QCOMPARE(spokenName(f->NapisWyn), QStringLiteral("Stopień za serię: Dostateczny"));
    }

    // Closed in competition mode and opened again: training at level 1, bars hidden.
    void closingInCompetitionAndReopening() {
        // This relies on competitionSeriesWithItsGrade leaving competition on.
        QVERIFY(f->Zawody2->isChecked());
        f->Wyjcie1->trigger();
        hostIsBackAlone();
        QTest::mouseClick(w.host->PisBut, Qt::LeftButton);
        QVERIFY(f->isVisible());
        QVERIFY(!w.host->isVisible());
        // Reopening resets the level and the mode, and the bars go hidden again.
        QVERIFY(f->Setki1->isChecked());
        QVERIFY(!f->Zawody2->isChecked());
        QVERIFY(!f->Listwa->isVisible() && !f->ListwaDb->isVisible());
        QVERIFY(f->Nastepny->isEnabled());
        QVERIFY(!f->Sprawdz->isEnabled());
    }

    // Closed by the window's close button, after a move: the main window is back, and
    // the quiz opens again where it was left.
    void shownWhereItWasAfterAMove() {
        // An offset of (37, −23) from where init left the window.
        const QPoint moved = f->pos() + QPoint(37, -23);
        f->move(moved);
        // QTRY_COMPARE polls, because the move may take effect only once the window system has
        // handled it.
        QTRY_COMPARE(f->pos(), moved);
        QVERIFY(f->windowHandle()->close()); // as the window manager's close button does
        hostIsBackAlone();
        open();
        // The quiz reopens where it was closed, not centred again.
        QCOMPARE(f->pos(), moved);
    }

    void leavingFromAToolWindow() {
        f->close();
        // Closing the quiz brings the host back, so BZamiana can be clicked.
        QTest::mouseClick(w.host->BZamiana, Qt::LeftButton);
        QVERIFY(w.zamiana->isVisible());
        // With Zamiana open, PisBut hides both Zamiana and the host before showing the quiz.
        QTest::mouseClick(w.host->PisBut, Qt::LeftButton);
        QVERIFY(!w.zamiana->isVisible());
        QVERIFY(!w.host->isVisible());
        QVERIFY(f->isVisible());
        // Leaving then returns to the host alone, with Zamiana still hidden.
        f->Wyjcie1->trigger();
        hostIsBackAlone();
    }

    void f1OpensTheQuizPage() {
        // F1 pressed in the answer field opens the help viewer at the quiz's page.
        QTest::keyClick(f->ECyfra, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(ui::HelpViewer::instance()->source().toString().endsWith(QStringLiteral("pisownia.html")));
        QVERIFY(ui::HelpViewer::instance()->toPlainText().contains(QStringLiteral("tysiące")));
        ui::helpQuit();
    }

    void cleanupTestCase() {
        // Closes the quiz if a slot left it up.
        if (f->isVisible()) f->close();
    }
};

QTEST_MAIN(TestOSlownyZap)
#include "test_OSlownyZap.moc"
