// The drill window as the pupil uses it: opened from the main window, driven by
// the menus, the keypad and the keyboard, timed, graded and left again.
#include "contrast.h"
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/OAutorzeU.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/startup.h"
#include "scripted.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/Gauge.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/sound.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::drill;
using namespace kalkulin::test;

// Qt Test calls initTestCase once and init before every private slot. All tests share the one set
// of windows built by startUp, so a choice one test makes in the menus can still hold in the next,
// and each test relies on init reopening the drill from the host, not on a fresh window.
class TestGlowne : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    // The drill window, taken from the windows built in initTestCase; it stays null until then, so
    // no helper may run before that.
    TMenue* m = nullptr;
    // Handed to the drill with the clock in initTestCase. A test assigns its script just before
    // pressing Nast, and the question then shown follows it: {40, 2} at level III gives "40+2".
    drill::test::ScriptedRandom random;
    drill::test::FixedClock clock;

    // The seven entries that are greyed while a grade is shown.
    QList<QAction*> settingsEntries() const {
        // Six menu-bar submenus plus the about entry. Wyjcie1 is left out because it must stay
        // usable while a grade is shown, and the competition test checks that on its own.
        return {m->Dziaanie1->menuAction(),
                m->Poziom1->menuAction(),
                m->Tryb1->menuAction(),
                m->Ilopyta1->menuAction(),
                m->Czas1->menuAction(),
                m->Dwiki1->menuAction(),
                m->Oautorze1};
    }
    // True only when all ten digit keys match both flags. isVisibleTo(m) asks about visibility
    // within the drill window, so the answer does not depend on whether the window itself is on
    // screen.
    bool keypad(bool shown, bool enabled) const {
        for (int d = 0; d <= 9; ++d)
            if (m->key(d)->isVisibleTo(m) != shown || m->key(d)->isEnabled() != enabled) return false;
        return true;
    }
    // Keys typed wherever the keyboard focus is now.
    void type(const QString& keys) {
        // Each character goes as a Latin-1 key to the widget with the keyboard focus, or to the
        // drill window when nothing has focus. This lets a test type without choosing a target, as
        // a pupil would. A character outside Latin-1 becomes 0 through toLatin1.
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, c.toLatin1());
    }
    // Same target rule as type, for named keys such as Return and Backspace.
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m, key);
    }
    // Opens a question with Nast, then clicks the keypad digits of the expected result r, or of r
    // + 1 for a wrong answer, and checks it. For r = 42 a wrong answer clicks 4 and then 3.
    void answerOnKeypad(bool right) {
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        for (QChar c : QString::number(m->drill().question().r + (right ? 0 : 1)))
            QTest::mouseClick(m->key(c.digitValue()), Qt::LeftButton);
        QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
    }
    // Switches to the competition mode, then picks the question count. A count other than 10, 20,
    // 50 or 100 triggers no item, and the count chosen earlier stays.
    void playRound(int right, int questions = 10) {
        m->Zawody1->trigger();
        const std::pair<int, QAction*> counts[] = {
            {10, m->N10pyta1}, {20, m->N20pyta1}, {50, m->N50pyta1}, {100, m->N100pyta1}};
        for (const auto& [count, item] : counts)
            if (count == questions) item->trigger();
        // The first `right` answers are correct and the rest wrong: playRound(7) gives 7 right and
        // 3 wrong out of 10.
        for (int i = 0; i < questions; ++i) answerOnKeypad(i < right);
    }

private slots:
    // The scripted sources are put in place before any window is shown, so even the first question
    // a test opens is drawn from the script.
    void initTestCase() {
        w = kalkulin1::startUp();
        m = w.menue;
        m->drill().useSources(random, clock);
        QVERIFY(showAndWait(w.host));
    }

    // Every test opens the drill afresh from the main window.
    void init() {
        // Closing first makes the click on Rachuj open the drill again, even if a test left it
        // shown.
        if (m->isVisible()) m->close();
        QVERIFY(w.host->isVisible());
        QTest::mouseClick(w.host->Rachuj, Qt::LeftButton);
        QVERIFY(m->isVisible());
        // Activating and waiting puts the keyboard focus inside the drill, so type and press reach
        // it and not the host.
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
    }

    void firstShowing() {
        // Opening the drill hides the host window.
        QVERIFY(!w.host->isVisible());
        QCOMPARE(m->windowTitle(), QStringLiteral("Zliczanki"));
        // Compared exactly, so any change to the client area's size fails here, before the place
        // checks below.
        QCOMPARE(m->centralWidget()->size(), QSize(424, 321));
        QCOMPARE(m->Temat->text(), QStringLiteral("Temat: Dodawanie"));
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("0+0"));
        QCOMPARE(m->Label2->text(), QString());
        QCOMPARE(m->Label5->text(), QString());
        QVERIFY(keypad(true, false));
        QVERIFY(m->Nast->isEnabled());
        QVERIFY(!m->Sprawdz->isEnabled());
        QVERIFY(!m->Cof->isEnabled());
        QCOMPARE(m->Wynik->text(), QString());
        QVERIFY(!m->Wynik->isEnabled());
        QVERIFY(!m->Panel2->isVisible());
        QVERIFY(!m->Panel6->isVisible());
        for (QAction* entry : settingsEntries()) QVERIFY(entry->isEnabled());
        for (QAction* item :
             {m->Dodawanie1, m->PoziomI1, m->Trening1, m->N10pyta1, m->N10sekund1, m->Zdwikiem1})
            QVERIFY2(item->isChecked(), qPrintable(item->objectName()));
        QCOMPARE(m->Ocenki->text(), QStringLiteral("Bardzo dobry"));
        QVERIFY(!m->Timer1->isActive());
        QVERIFY(!m->Timer2->isActive());
        QCOMPARE(m->Timer1->interval(), 1000);
        QCOMPARE(m->Timer2->interval(), 1000);
    }

    // Compared through geometry(), that is relative to each control's own parent. Rows with small
    // coordinates, such as Dob at 8, 8, therefore lie inside whatever holds them, not at the
    // window's corner.
    void controlsStandAtTheirPlaces() {
        const std::pair<QWidget*, QRect> places[] = {
            {m->Pierwsza, {38, 80, 97, 25}},  {m->Wynik, {156, 78, 65, 34}},
            {m->Label2, {40, 128, 257, 23}},  {m->Label5, {40, 152, 257, 23}},
            {m->P, {24, 192, 33, 33}},        {m->Pi, {160, 192, 33, 33}},
            {m->Sz, {24, 226, 33, 33}},       {m->Z, {160, 226, 33, 33}},
            {m->Cof, {200, 192, 81, 33}},     {m->Nast, {200, 232, 81, 57}},
            {m->Sprawdz, {24, 264, 169, 25}}, {m->ListwaCzas, {24, 296, 257, 9}},
            {m->Panel2, {328, 8, 73, 225}},   {m->Panel6, {288, 248, 121, 57}},
            {m->Dob, {8, 8, 9, 161}},         {m->Zle, {32, 8, 9, 161}},
            {m->Cal, {56, 8, 9, 161}},        {m->Ocenki, {8, 32, 105, 17}},
        };
        for (const auto& [control, where] : places) QCOMPARE(control->geometry(), where);
        const char* captions[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        for (int d = 0; d <= 9; ++d) QCOMPARE(m->key(d)->text(), QLatin1String(captions[d]));
        QCOMPARE(m->menuBar()->objectName(), QStringLiteral("MainMenu1"));
        QStringList captionsOfTheBar;
        for (QAction* entry : m->menuBar()->actions()) captionsOfTheBar << entry->text();
        QCOMPARE(captionsOfTheBar, QStringList({"Działanie", "Poziom", "Tryb", "Ilość pytań", "Czas",
                                                "Dźwięki", "O autorze", "Wyjście"}));
        // If the bar's preferred width exceeded the window, the last entries would be pushed into
        // an overflow and not seen at once.
        QVERIFY(m->menuBar()->sizeHint().width() <= m->width()); // every entry is in sight
        // The frame, not the client area, must be centred on the screen's available area.
        QCOMPARE(m->frameGeometry().center(), m->screen()->availableGeometry().center());
    }

    void everyControlIsNamedForScreenReaders() {
        // The keypad is checked for exact spoken names. The other controls below need only a
        // non-empty one.
        for (int d = 0; d <= 9; ++d) QCOMPARE(m->key(d)->accessibleName(), QStringLiteral("Cyfra %1").arg(d));
        for (QWidget* control :
             {static_cast<QWidget*>(m->Wynik), static_cast<QWidget*>(m->Cof), static_cast<QWidget*>(m->Nast),
              static_cast<QWidget*>(m->Sprawdz), static_cast<QWidget*>(m->LCloseOcena)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
    }

    void divisionTopicLosesItsFullStopWithTheFirstQuestion() {
        m->Dzielenie1->trigger();
        QCOMPARE(m->Temat->text(), QStringLiteral("Temat: Dzielenie."));
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("0:0"));
        // The draws {2, 3} lead to "12:4". The test pins that result and the dropped full stop,
        // not the rule that builds the question.
        random.script = {2, 3};
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        QCOMPARE(m->Temat->text(), QStringLiteral("Temat: Dzielenie"));
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("12:4"));
    }

    // Choosing a time limit can reset the question placeholder. After Mnoenie1, N5sekund1 leaves
    // "0+0" while N20sekund1 puts "0", and only one time item stays checked.
    void timeChoicesPutTheirPlaceholder() {
        m->Mnoenie1->trigger();
        m->N5sekund1->trigger();
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("0+0"));
        m->N20sekund1->trigger();
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("0"));
        QVERIFY(m->N20sekund1->isChecked());
        QVERIFY(!m->N10sekund1->isChecked());
    }

    void keyboardReachesTheAnswerWhereverTheFocusIs() {
        m->PoziomIII1->trigger();
        random.script = {40, 2};
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("40+2"));
        // The focus is on some other control, so the typed digits prove the drill routes keys to
        // the answer.
        QVERIFY(QApplication::focusWidget() != m->Wynik);
        type("42");
        QCOMPARE(m->Wynik->text(), QStringLiteral("42"));
        QVERIFY(m->Cof->isEnabled());
        press(Qt::Key_Return);
        QCOMPARE(m->Label2->text(), QStringLiteral("Dobrze !!!"));
        // After a check, Return sits on Nast, so the second Return opens the next question.
        QVERIFY(m->Nast->hasFocus());

        press(Qt::Key_Return); // on "Następny": the next question
        QCOMPARE(m->Label2->text(), QString());
        QVERIFY(m->Sprawdz->isEnabled());
        // With a keypad key focused, typing still fills the answer. Backspace there clears the
        // whole answer at once, and a letter is ignored.
        m->key(7)->setFocus();
        type("13");
        QCOMPARE(m->Wynik->text(), QStringLiteral("13"));
        press(Qt::Key_Backspace);
        QCOMPARE(m->Wynik->text(), QString()); // the whole answer
        type("x");
        QCOMPARE(m->Wynik->text(), QString());
    }

    void answerFieldTakesThreeTypedCharacters() {
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        m->Wynik->setFocus();
        // Four characters typed directly into the field: only three stay, and the drill's view
        // follows the field.
        QTest::keyClicks(m->Wynik, QStringLiteral("1a34"));
        QCOMPARE(m->Wynik->text(), QStringLiteral("1a3"));
        QCOMPARE(m->drill().view().answer, "1a3");
        QVERIFY(!m->Cof->isEnabled());                // typing is not keying
        QTest::keyClick(m->Wynik, Qt::Key_Backspace); // an edit key here, not "Cofnij"
        QCOMPARE(m->Wynik->text(), QStringLiteral("1a"));
        QCOMPARE(m->drill().view().answer, "1a");

        // An answer keyed on the keypad is shown whole; typing cannot lengthen it.
        for (int d : {2, 3, 4, 5}) QTest::mouseClick(m->key(d), Qt::LeftButton);
        // Keypad digits append past the three-character cap, 1a plus 2345 giving 1a2345. A typed 6
        // after that is refused, while Backspace still removes one character.
        QCOMPARE(m->Wynik->text(), QStringLiteral("1a2345"));
        m->Wynik->setFocus();
        m->Wynik->end(false);
        QTest::keyClick(m->Wynik, '6');
        QCOMPARE(m->Wynik->text(), QStringLiteral("1a2345"));
        QTest::keyClick(m->Wynik, Qt::Key_Backspace);
        QCOMPARE(m->Wynik->text(), QStringLiteral("1a234"));
    }

    void emptyCheckAsksForAnAnswer() {
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        // Checking with nothing entered only shows the prompt and keeps Sprawdz usable for another
        // try.
        QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
        QCOMPARE(m->Label5->text(), QStringLiteral("WPISZ WYNIK"));
        QVERIFY(m->Sprawdz->isEnabled());
    }

    void answerThatIsNotAWholeNumberShowsTheErrorBox() {
        // Both data rows feed the same steps: the keys are either typed into the field or clicked
        // on the keypad.
        QFETCH(QString, keys);
        QFETCH(bool, onKeypad);
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        if (onKeypad) {
            for (QChar c : keys) QTest::mouseClick(m->key(c.digitValue()), Qt::LeftButton);
        } else {
            m->Wynik->setFocus();
            QTest::keyClicks(m->Wynik, keys);
        }
        // errorBoxOf captures the message box raised by the click, so its title and text can be
        // compared after it is gone.
        const ErrorBoxSeen box = errorBoxOf([&] { QTest::mouseClick(m->Sprawdz, Qt::LeftButton); });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(box.text, QStringLiteral("'%1' is not a valid integer value.").arg(keys));
        QCOMPARE(m->Label2->text(), QString());
        // After the error, Nast, Sprawdz and the field are disabled and the question timer is
        // stopped. Choosing a level is what brings Nast back.
        QVERIFY(!m->Nast->isEnabled());
        QVERIFY(!m->Sprawdz->isEnabled());
        QVERIFY(!m->Wynik->isEnabled());
        QVERIFY(!m->Timer1->isActive());
        m->PoziomI1->trigger();
        QVERIFY(m->Nast->isEnabled());
    }
    void answerThatIsNotAWholeNumberShowsTheErrorBox_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("onKeypad");
        // Two characters typed, under the three-character cap, so the whole "1a" reaches the
        // check.
        QTest::newRow("letters typed") << "1a" << false;
        // Ten digits go through the keypad, because typing would be cut at three characters.
        QTest::newRow("too long for a whole number") << "9999999999" << true;
    }

    // Changing the level while a question is open leaves the drill ready for a new question. The
    // keypad stays enabled, but the answer can no longer be checked.
    void levelChoiceDropsAnOpenQuestion() {
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        m->PoziomII1->trigger();
        QVERIFY(m->Nast->isEnabled());
        QVERIFY(!m->Sprawdz->isEnabled());
        QVERIFY(keypad(true, true));
    }

    void competitionShowsItsBarsAndTheGrade() {
        playRound(10);
        QVERIFY(m->Panel2->isVisible());
        // With 10 of 10 right, the good and total bars are full and the bad bar is empty.
        QCOMPARE(m->Dob->progress(), 100);
        QCOMPARE(m->Cal->progress(), 100);
        QCOMPARE(m->Zle->progress(), 0);
        QVERIFY(m->Panel6->isVisible());
        QCOMPARE(m->Ocenki->text(), QStringLiteral("Celujący"));
        for (QAction* entry : settingsEntries()) QVERIFY(!entry->isEnabled());
        QVERIFY(m->Wyjcie1->isEnabled());
        QVERIFY(ui::soundLoaded(QStringLiteral("Jaaa")));
        // Timer2 runs right after the grade appears. The second sound is loaded only once it
        // stops, which must happen within 1500 ms.
        QVERIFY(m->Timer2->isActive());
        QVERIFY(!ui::soundLoaded(QStringLiteral("Trąbka")));
        QTRY_VERIFY_WITH_TIMEOUT(!m->Timer2->isActive(), 1500); // one second after the grade
        QVERIFY(ui::soundLoaded(QStringLiteral("Trąbka")));

        // Closing the grade re-enables the settings, resets the question and bars, and returns the
        // focus to Nast.
        QTest::mouseClick(m->LCloseOcena, Qt::LeftButton);
        QVERIFY(!m->Panel6->isVisible());
        for (QAction* entry : settingsEntries()) QVERIFY(entry->isEnabled());
        QCOMPARE(m->Pierwsza->text(), QStringLiteral("0+0"));
        QCOMPARE(m->Dob->progress(), 0);
        QVERIFY(m->Nast->hasFocus());
    }

    // Every grade is shown whole in its label, the longest ones in a smaller font.
    void everyGradeFitsItsLabel() {
        QFETCH(int, questions);
        QFETCH(int, right);
        QFETCH(QString, grade);
        playRound(right, questions);
        QVERIFY(m->Panel6->isVisible());
        QCOMPARE(m->Ocenki->text(), grade);
        // Renders the window so the label's font and layout are as drawn before the metrics are
        // read. contentsRect leaves out the label's margins and frame.
        m->grab(); // drawn as on the screen
        const int text = QFontMetrics(m->Ocenki->font()).horizontalAdvance(grade);
        const int room = m->Ocenki->contentsRect().width();
        QVERIFY2(text <= room, qPrintable(QStringLiteral("%1 px of text in %2 px").arg(text).arg(room)));
    }
    void everyGradeFitsItsLabel_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("grade");
        QTest::newRow("100%") << 10 << 10 << "Celujący";
        QTest::newRow("90%") << 10 << 9 << "Bardzo dobry";
        QTest::newRow("80%") << 10 << 8 << "Dobry";
        QTest::newRow("70%") << 10 << 7 << "Dostateczny";
        // Uses 50 questions because 10 questions only give multiples of 10 %; 32 of 50 is 64 %.
        QTest::newRow("64%") << 50 << 32 << "Dopuszczający";
        QTest::newRow("0%") << 10 << 0 << "Niedostateczny";
    }

    // Each text of the drill stands out from the picture behind it as much as WCAG asks
    // of its size: 3:1 for large text, 4.5:1 for the rest. Prints every figure it measures
    // (scripts/contrast.sh shows them).
    void textsStandOutFromTheirBackground() {
        // One state of the window to measure: a label for the printed line, the steps that reach
        // it and the texts read there. The sights run in order, each starting from the state the
        // one before left.
        struct Sight {
            const char* situation;
            std::function<void()> reach;
            std::vector<QWidget*> texts;
        };
        // Looked up by name; a label that is not found stays null and fails the visibility check
        // below.
        QList<QWidget*> legend;
        for (const char* name : {"GoodLegend", "BadLegend", "TotalLegend"})
            legend << m->findChild<QLabel*>(QLatin1String(name));
        const Sight sights[] = {
            {"first showing", [] {}, {m->Label4, m->Temat, m->Pierwsza, m->Label3}},
            {"Odejmowanie", [this] { m->Odejmowanie1->trigger(); }, {m->Temat}},
            {"Mnożenie", [this] { m->Mnoenie1->trigger(); }, {m->Temat}},
            {"Dzielenie", [this] { m->Dzielenie1->trigger(); }, {m->Temat}},
            {"answer keyed",
             [this] {
                 QTest::mouseClick(m->Nast, Qt::LeftButton);
                 for (int d : {7, 7}) QTest::mouseClick(m->key(d), Qt::LeftButton);
             },
             {m->Temat, m->Pierwsza, m->Wynik}},
            {"nothing keyed",
             [this] {
                 // Cof removes the 77 keyed in the sight before, so the check that follows shows
                 // the prompt in Label5.
                 QTest::mouseClick(m->Cof, Qt::LeftButton);
                 QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
             },
             {m->Label5}},
            {"wrong answer checked", [this] { answerOnKeypad(false); }, {m->Label2, m->Label5, m->Wynik}},
            {"right answer checked", [this] { answerOnKeypad(true); }, {m->Label2, m->Wynik}},
            {"competition",
             [this] {
                 m->Zawody1->trigger();
                 QTest::mouseClick(m->Nast, Qt::LeftButton);
             },
             {legend[0], legend[1], legend[2]}},
        };
        QStringList tooFaint;
        for (const Sight& sight : sights) {
            sight.reach();
            for (QWidget* text : sight.texts) {
                QVERIFY(text && text->isVisible());
                // Measured within the central widget, so the picture behind each text includes the
                // panels it stands on.
                const drill::test::TextContrast seen = drill::test::measureContrast(m->centralWidget(), text);
                // The checked answer is read back against the correct one: held to 4.5:1.
                const double needed = text == m->Wynik ? 4.5 : drill::test::requiredContrast(text->font());
                const QString shown =
                    text == m->Wynik ? m->Wynik->text() : qobject_cast<QLabel*>(text)->text();
                const QString line =
                    QStringLiteral("contrast: %1 | %2 \"%3\" | ink %4 | worst %5:1, median "
                                   "%6:1 | needs %7:1")
                        .arg(QString::fromUtf8(sight.situation), text->objectName(), shown, seen.ink.name())
                        .arg(seen.worst, 0, 'f', 2)
                        .arg(seen.median, 0, 'f', 2)
                        .arg(needed, 0, 'f', 1);
                qInfo().noquote() << line;
                // A text whose ink changed no pixel cannot be measured, so it is listed as too
                // faint as well.
                if (seen.textPixels == 0 || seen.worst < needed) tooFaint << line;
            }
        }
        // Every failing line is reported together instead of stopping at the first one.
        QVERIFY2(tooFaint.isEmpty(), qPrintable(tooFaint.join(QLatin1Char('\n'))));
    }

    // The button with the keyboard focus is marked as soon as the drill shows, before
    // any key has been used, and its mark is not the outline of the default button.
    void focusIsSeenAndUnlikeTheDefaultButton() {
        QFETCH(QString, button);
        QFETCH(bool, keyboardUsed);
        // LCloseOcena exists only with a grade shown. The other buttons but Nast need an open
        // question with a digit keyed, so that Sprawdz and Cof are enabled.
        if (button == QLatin1String("LCloseOcena")) {
            playRound(5);
        } else if (button != QLatin1String("Nast")) {
            QTest::mouseClick(m->Nast, Qt::LeftButton);
            QTest::mouseClick(m->key(1), Qt::LeftButton);
        }
        auto* b = m->findChild<QPushButton*>(button);
        QVERIFY(b && b->isEnabled() && b->isVisible());
        // Qt sets this attribute on a window once the focus moves by keyboard, and styles may draw
        // the focus mark only then. Clearing it stands for a pupil who has not pressed a key yet.
        m->setAttribute(Qt::WA_KeyboardFocusChange, keyboardUsed);

        b->setFocus();
        QVERIFY(b->hasFocus());
        const QImage focused = b->grab().toImage();
        b->clearFocus();
        const QImage plain = b->grab().toImage();
        // The default flag is put back so the next data row starts from the same buttons.
        const bool wasDefault = b->isDefault();
        b->setDefault(true);
        const QImage asDefault = b->grab().toImage();
        b->setDefault(wasDefault);

        QVERIFY2(focused != plain, "the focus is not seen");
        QVERIFY2(focused != asDefault, "the focus looks like the default button");
    }
    void focusIsSeenAndUnlikeTheDefaultButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keyboardUsed");
        // Each button is tried both before and after keyboard use.
        for (const char* button : {"Nast", "Sprawdz", "Cof", "P", "LCloseOcena"}) {
            QTest::addRow("%s, no key used yet", button) << button << false;
            QTest::addRow("%s, after Tab", button) << button << true;
        }
    }

    void firstShowingMarksTheFocusOnNext() {
        m->close();
        // Cleared before reopening, so the mark on Nast must appear without any key having been
        // pressed.
        m->setAttribute(Qt::WA_KeyboardFocusChange, false); // no key used in the drill yet
        QTest::mouseClick(w.host->Rachuj, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(m));
        QCOMPARE(QApplication::focusWidget(), m->Nast);
        const QImage focused = m->Nast->grab().toImage();
        m->Nast->clearFocus();
        // The grab is compared with the one taken while focused, so the focus alone must change
        // how Nast is drawn.
        QVERIFY(m->Nast->grab().toImage() != focused);
    }

    // The last answer of a round hands the keyboard to the grade's "[X]": Enter closes
    // the grade and the next round starts from "Następny".
    void gradeTakesTheFocus() {
        // Seven right out of ten ends the round and shows the grade.
        playRound(7);
        QVERIFY(m->Panel6->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->LCloseOcena);
        press(Qt::Key_Return);
        QVERIFY(!m->Panel6->isVisible());
        QCOMPARE(QApplication::focusWidget(), m->Nast);
    }

    void questionTimerFillsTheTimeBar() {
        m->Zawody1->trigger();
        m->N5sekund1->trigger();
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        QVERIFY(m->Timer1->isActive());
        // With a 5-second limit, one tick of the one-second Timer1 leaves the bar at 1/5, that is
        // 20.
        QTRY_COMPARE_WITH_TIMEOUT(m->ListwaCzas->progress(), 20, 1500);
        QTest::mouseClick(m->key(0), Qt::LeftButton);
        QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
        // Checking an answer empties the bar and stops the question timer.
        QCOMPARE(m->ListwaCzas->progress(), 0);
        QVERIFY(!m->Timer1->isActive());
    }

    void closingDuringAGradeStopsTheTimersAndReopensClean() {
        playRound(10);
        QVERIFY(m->Timer2->isActive());
        // Nast is disabled while the grade shows, so this click must change nothing.
        QTest::mouseClick(m->Nast, Qt::LeftButton); // disabled: nothing happens
        // Leaving during a grade must stop both timers and bring back the host.
        m->Wyjcie1->trigger();
        QVERIFY(!m->isVisible());
        QVERIFY(!m->Timer1->isActive());
        QVERIFY(!m->Timer2->isActive());
        QVERIFY(w.host->isVisible());

        // Reopened directly from the host, not through init, to see that the grade, the bars and
        // the settings are back to their first state.
        QTest::mouseClick(w.host->Rachuj, Qt::LeftButton);
        QVERIFY(!m->Panel6->isVisible());
        QVERIFY(!m->Panel2->isVisible());
        for (QAction* entry : settingsEntries()) QVERIFY(entry->isEnabled());
        for (QAction* item :
             {m->Dodawanie1, m->PoziomI1, m->Trening1, m->N10pyta1, m->N10sekund1, m->Zdwikiem1})
            QVERIFY2(item->isChecked(), qPrintable(item->objectName()));
    }

    void openQuestionStopsWhenTheWindowCloses() {
        m->Zawody1->trigger();
        QTest::mouseClick(m->Nast, Qt::LeftButton);
        QVERIFY(m->Timer1->isActive());
        // Closing the window with a timed question open stops its timer.
        m->close();
        QVERIFY(!m->Timer1->isActive());
    }

    void leavingBringsBackTheHostWithNoModule() {
        m->close();
        QVERIFY(w.host->isVisible());
        // Opens a module first, so that opening the drill is seen to hide it along with the host.
        QTest::mouseClick(w.host->NwdBut, Qt::LeftButton);
        QVERIFY(w.nwdz->isVisible());
        QTest::mouseClick(w.host->Rachuj, Qt::LeftButton);
        QVERIFY(m->isVisible());
        QVERIFY(!w.host->isVisible());
        QVERIFY(!w.nwdz->isVisible());

        m->Wyjcie1->trigger();
        QVERIFY(!m->isVisible());
        QVERIFY(w.host->isVisible());
        // After leaving, only the host is shown among all top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.host) QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        // Only launchers tied to a module, and Rachuj, must be enabled.
        for (auto* launcher : w.host->launchers())
            if (w.host->moduleOf(launcher) || launcher == w.host->Rachuj)
                QVERIFY2(launcher->isEnabled(), qPrintable(launcher->objectName()));
        // The host keeps nwdz as its current module, while the current launcher is RozklBut.
        QCOMPARE(w.host->currentModule(), w.nwdz);
        QCOMPARE(w.host->currentLauncher(), w.host->RozklBut);
    }

    void helpContentsLeadToTheDrillPage() {
        // Read from the compiled-in resources; the index must link the drill page, and the page
        // must name each listed term.
        QFile contents(QStringLiteral(":/help/kalkulin1/index.html"));
        QVERIFY(contents.open(QIODevice::ReadOnly));
        QVERIFY(contents.readAll().contains("<a href=\"zliczanki.html\">Zliczanki</a>"));
        QFile page(QStringLiteral(":/help/kalkulin1/zliczanki.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        for (const char* word : {"Dodawanie", "Klasa III", "Zawody", "Celujący", "WPISZ WYNIK"})
            QVERIFY2(text.contains(QString::fromUtf8(word)), word);
    }

    void aboutWindowIsModalAndClosesWithOk() {
        QString title;
        QSize size;
        QPoint centre;
        QStringList texts;
        bool modal = false;
        // Runs while the about dialog is open. It records what it sees and presses Return so the
        // dialog closes; the checks follow the trigger and read what it stored.
        whenModal([&](QWidget* shown) {
            title = shown->windowTitle();
            size = shown->size();
            centre = shown->frameGeometry().center();
            modal = shown->isModal();
            for (QLabel* label : shown->findChildren<QLabel*>()) texts << label->text();
            QTest::keyClick(shown, Qt::Key_Return); // "OK" is the default button
        });
        m->Oautorze1->trigger();
        // The title is compared with its trailing space.
        QCOMPARE(title, QStringLiteral("O programie "));
        QCOMPARE(size, QSize(298, 213));
        QCOMPARE(centre, m->screen()->availableGeometry().center());
        QVERIFY(modal);
        QVERIFY(texts.contains(QStringLiteral("Zliczanki")));
        QVERIFY(texts.contains(QStringLiteral("Wersja 1.1")));
        QVERIFY(texts.contains(QStringLiteral("Comments:")));
        QVERIFY(!w.about->isVisible());
        QCOMPARE(w.about->result(), int(QDialog::Accepted));
        // The OK button's place is pinned exactly, like the drill's own controls.
        QCOMPARE(w.about->OKButton->geometry(), QRect(111, 180, 75, 25));
    }
};

// Builds the application object and runs the slots. The moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestGlowne)
#include "test_Glowne.moc"
