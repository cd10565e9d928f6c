// Kalkulin 1 as a screen reader and the keyboard meet it: every window is named,
// every result, task, verdict and grade is heard with its current text, every
// gauge is a progress bar with its value, and every tool works from the keyboard.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/OLPierw.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/natural/OPotenga.h"
#include "kalkulin1/natural/ORozklad.h"
#include "kalkulin1/natural/OSilnia.h"
#include "kalkulin1/numerals/ORzym.h"
#include "kalkulin1/numerals/USystemy.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/Gauge.h"
#include "common/ui/help.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::test;

// Starts the program once and records screen-reader announcements in announced. Slots that need
// real announcements skip unless listening found an accessibility bus at start. Slots run in
// declaration order and share the windows, so a window opened in one slot may still be open in the
// next.
class TestAccessibility : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    // Built in initTestCase, after startUp. take() returns everything announced since the previous
    // take and empties the record, which is why each slot calls it once to discard earlier output.
    std::optional<Announcements> announced;
    bool listening = false;

    // Collects the window of each launcher for which moduleOf gives one; launchers without a
    // window are left out. everyToolWindowIsNamedByItsTitle expects nine.
    QList<ui::ModuleWindow*> modules() const {
        QList<ui::ModuleWindow*> out;
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (ui::ModuleWindow* module = w.host->moduleOf(launcher)) out << module;
        return out;
    }
    void open(QAbstractButton* launcher) {
        // The launcher of an already open window is disabled, so it is pressed only when enabled;
        // the window is then activated either way.
        if (launcher->isEnabled()) launcher->click();
        w.host->moduleOf(launcher)->activateWindow();
        // Activation arrives asynchronously, so the next steps wait until this window is the
        // application's active one.
        QTRY_VERIFY(QApplication::activeWindow() == w.host->moduleOf(launcher));
        QCoreApplication::processEvents(); // what follows the activation, before the first key
    }
    // A result label is heard as what it means, then what it shows now.
    static void heardWithItsText(QLabel* label) {
        // The label must already show text, and its spoken name must be "<meaning>: <text>".
        QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
        const QString heard = spokenName(label);
        QVERIFY2(heard.endsWith(QStringLiteral(": ") + label->text()), qPrintable(heard));
        // Being longer than the text plus ": " means the meaning before the colon is not empty.
        QVERIFY2(heard.size() > label->text().size() + 2, qPrintable(heard)); // the meaning comes first
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        announced.emplace();
        // Read once, after the record exists, so every slot decides on skipping in the same way.
        listening = Announcements::listening();
        QVERIFY(showAndWait(w.host));
    }

    // Each tool run from the keyboard as a pupil runs it: its result is announced
    // once, in one announcement, and the keyboard stays in the window.
    void eachToolAnnouncesItsResultOnceWithoutMovingTheFocus() {
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        // Each row names the tool for failure output, gives its launcher, fills the inputs and
        // holds the one announcement expected after Enter.
        struct Row {
            const char* name;
            QAbstractButton* launcher;
            std::function<QLineEdit*()> fill; // types the inputs, returns the field Enter is pressed in
            QString heard;
        };
        const std::vector<Row> rows = {
            {"NWD", w.host->NwdBut,
             [this] {
                 type(w.nwdz->Liczb1, QStringLiteral("12"));
                 type(w.nwdz->Liczb2, QStringLiteral("18"));
                 return w.nwdz->Liczb2;
             },
             QStringLiteral("NWD(12,18)=6, NWW(12,18)=36")},
            {"Rozkład", w.host->RozklBut,
             [this] {
                 type(w.rozklad->Liczba, QStringLiteral("360"));
                 return w.rozklad->Liczba;
             },
             QStringLiteral("Rozkład na czynniki: 360=2*2*2*3*3*5")},
            {"Pierwsze", w.host->PierwBut,
             [this] {
                 type(w.pierwsze->ZLewy, QStringLiteral("2"));
                 type(w.pierwsze->ZPrawy, QStringLiteral("30"));
                 return w.pierwsze->ZPrawy;
             },
             QStringLiteral(
                 "Znalezione liczby pierwsze: 2, 3, 5, 7, 11, 13, 17, 19, 23, 29. Razem - 10 liczb "
                 "pierwszych")},
            {"Silnia", w.host->SilnBut,
             [this] {
                 type(w.silnia->Liczba, QStringLiteral("5"));
                 return w.silnia->Liczba;
             },
             QStringLiteral("5!=120")},
            {"Inne systemy", w.host->BinarBut,
             [this] {
                 type(w.systemy->EDana, QStringLiteral("255"));
                 type(w.systemy->EPodst, QStringLiteral("10"));
                 type(w.systemy->EPodst2, QStringLiteral("16"));
                 return w.systemy->EPodst2;
             },
             QStringLiteral("Wynik: FF")},
        };
        // Each tool is opened, its own opening talk is discarded, and then Enter is pressed in the
        // row's field.
        for (const Row& row : rows) {
            open(row.launcher);
            announced->take(); // whatever opening the window said
            QLineEdit* field = row.fill();
            // Enter goes to the focused widget, so the field that should receive it is focused
            // first.
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            // Exactly one announcement, with the whole result text, must follow Enter.
            QCOMPARE(announced->take(), QStringList{row.heard});
            // The keyboard stays where the window puts it, in the window.
            QVERIFY2(field->window()->focusWidget() && field->window()->isActiveWindow(), row.name);
        }
    }

    // A list of a hundred and more lines is announced by its start and its count.
    void aLongListIsAnnouncedByItsStart() {
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        // There are 168 primes up to 1000, far more than the spoken text carries.
        open(w.host->PierwBut);
        type(w.pierwsze->ZLewy, QStringLiteral("2"));
        type(w.pierwsze->ZPrawy, QStringLiteral("1000"));
        announced->take();
        w.pierwsze->Badaj->click();
        const QStringList heard = announced->take();
        QCOMPARE(heard.size(), 1);
        // The announcement keeps the start of the list, then an ellipsis, then the count, and
        // stays under 120 characters.
        QVERIFY2(heard[0].startsWith(QStringLiteral("Znalezione liczby pierwsze: 2, 3, 5, 7, 11")),
                 qPrintable(heard[0]));
        QVERIFY2(heard[0].endsWith(QStringLiteral("\u2026. Razem - 168 liczb pierwszych")),
                 qPrintable(heard[0]));
        QVERIFY2(heard[0].size() < 120, qPrintable(heard[0]));
    }

    // The drill speaks its task, its verdict and, at the end of a series, the grade;
    // a series without a time limit waits for every answer.
    void theDrillAnnouncesItsTaskVerdictAndGrade() {
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        w.host->Rachuj->click();
        QTRY_VERIFY(w.menue->isVisible());
        w.menue->Zawody1->trigger();
        announced->take();
        // N5sekund1 and then BezLimitu1 switch the series to no time limit.
        w.menue->N5sekund1->trigger(); // puts the placeholder "0+0" where the task stands…
        QCOMPARE(w.menue->Pierwsza->text(), QStringLiteral("0+0"));
        w.menue->BezLimitu1->trigger();
        QVERIFY(w.menue->BezLimitu1->isChecked());
        QCOMPARE(announced->take(), QStringList{}); // …which is no task to hear
        QString last;
        // Ten questions: the first is answered wrong on purpose (right + 1) and the rest right,
        // each typed digit by digit on the drill's own keys.
        for (int asked = 1; asked <= 10; ++asked) {
            w.menue->Nast->click();
            // Without a time limit the clock never starts, and the time bar stays at 0 for the
            // first nine answers.
            QVERIFY(!w.menue->Timer1->isActive());
            const QStringList task = announced->take();
            QCOMPARE(task, QStringList{QStringLiteral("Zadanie: ") + w.menue->Pierwsza->text()});
            const int right = w.menue->drill().question().r;
            const int keyed = asked == 1 ? right + 1 : right;
            for (QChar c : QString::number(keyed)) w.menue->key(c.digitValue())->click();
            w.menue->Sprawdz->click();
            const QStringList verdict = announced->take();
            QCOMPARE(verdict.size(), 1);
            // Each verdict starts with "Ocena odpowiedzi: " and the shown verdict text; the tenth
            // also carries the grade.
            QVERIFY2(verdict[0].startsWith(QStringLiteral("Ocena odpowiedzi: ") + w.menue->Label2->text()),
                     qPrintable(verdict[0]));
            if (asked < 10) QCOMPARE(w.menue->ListwaCzas->progress(), 0);
            last = verdict[0];
        }
        // After the tenth answer the grade panel is visible, the last verdict ends with the grade,
        // and the keyboard is on the button that closes it.
        QVERIFY(w.menue->Panel6->isVisible());
        QVERIFY2(last.endsWith(QStringLiteral("Ocena: ") + w.menue->Ocenki->text()), qPrintable(last));
        QCOMPARE(w.menue->focusWidget(), w.menue->LCloseOcena);
        w.menue->close();
        QTRY_VERIFY(w.host->isVisible());
    }

    // Left through its menu bar and opened again, the drill has the keyboard on a
    // control the pupil sees, not in the menu bar.
    void theDrillReopensWithTheFocusOnAVisibleControl() {
        w.host->Rachuj->click();
        QTRY_VERIFY(w.menue->isVisible());
        w.menue->menuBar()->setFocus(Qt::MenuBarFocusReason); // the pupil walks the menu bar…
        w.menue->Wyjcie1->trigger();                          // …to "Wyjście"
        QTRY_VERIFY(!w.menue->isVisible());
        QTRY_VERIFY(w.host->isVisible());
        w.host->Rachuj->click();
        QTRY_VERIFY(w.menue->isVisible());
        QWidget* focused = w.menue->focusWidget();
        QVERIFY(focused);
        QVERIFY2(focused != w.menue->menuBar() && focused->isVisible(), qPrintable(focused->objectName()));
        w.menue->close();
        QTRY_VERIFY(w.host->isVisible());
    }

    // Panels group the controls on them, each tool window is a window named by its
    // title, and the help is a document named after its page, read with the caret.
    void panelsWindowsAndHelpHaveTheirRoles() {
        // Only ColorPanel and ClrBevel frames must be groupings; other frames are not checked.
        for (ui::ModuleWindow* module : modules()) {
            QCOMPARE(spokenRole(module), QAccessible::Window);
            for (QFrame* panel : module->findChildren<QFrame*>())
                if (qobject_cast<ui::ColorPanel*>(panel) || qobject_cast<ui::ClrBevel*>(panel))
                    QVERIFY2(spokenRole(panel) == QAccessible::Grouping, qPrintable(panel->objectName()));
        }
        // Opening nwd.html names the viewer "Pomoc: " plus that page's title.
        ui::helpPage(QStringLiteral("nwd.html"));
        ui::HelpViewer* help = ui::HelpViewer::instance();
        QCOMPARE(spokenName(help), QStringLiteral("Pomoc: NWD i NWW"));
        QVERIFY(help->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(spokenRole(help), QAccessible::Document);
        // The viewer must offer a text interface, so a screen reader can read it line by line with
        // the caret.
        QAccessibleTextInterface* page = QAccessible::queryAccessibleInterface(help)->textInterface();
        QVERIFY(page);
        int start = 0;
        int end = 0;
        // The line at offset 0 must be non-empty and must open the viewer's plain text.
        const QString firstLine = page->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QVERIFY(!firstLine.isEmpty());
        QVERIFY(help->toPlainText().startsWith(firstLine));
        ui::helpQuit();
    }

    // Tab reaches "?" after the last launcher, and Enter presses it.
    void tabReachesTheHelpButton() {
        w.host->activateWindow();
        QTRY_VERIFY(w.host->isActiveWindow());
        // Tab from Rachuj must reach "?", and Enter on it must open the help at Kalkulin 1's
        // section.
        w.host->Rachuj->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.host->Rachuj, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.host->P1);
        QTest::keyClick(w.host->P1, Qt::Key_Return); // and Enter opens the help
        QVERIFY(helpShowsSection(QStringLiteral("kalkulin1")));
        ui::helpQuit();
    }

    void everyToolWindowIsNamedByItsTitle() {
        const auto all = modules();
        QCOMPARE(all.size(), 9);
        for (ui::ModuleWindow* module : all) {
            // ArtLabel1 is each window's title label, and the window's spoken name must equal its
            // text.
            auto* title = module->findChild<ui::ArtLabel*>(QStringLiteral("ArtLabel1"));
            QVERIFY(title);
            QCOMPARE(spokenName(module), title->text());
        }
    }

    void resultsAreHeardWithTheirCurrentText() {
        open(w.host->NwdBut);
        type(w.nwdz->Liczb1, QStringLiteral("12"));
        type(w.nwdz->Liczb2, QStringLiteral("18"));
        w.nwdz->Badaj->click();
        // The GCD results are spoken with their meaning, e.g. "NWD(12,18)=6" after "Największy
        // wspólny dzielnik: ".
        QCOMPARE(spokenName(w.nwdz->Wynik), QStringLiteral("Największy wspólny dzielnik: NWD(12,18)=6"));
        QCOMPARE(spokenName(w.nwdz->Wynik2),
                 QStringLiteral("Najmniejsza wspólna wielokrotność: NWW(12,18)=36"));

        open(w.host->RozklBut);
        type(w.rozklad->Liczba, QStringLiteral("360"));
        w.rozklad->Badaj->click();
        QCOMPARE(spokenName(w.rozklad->Wynik), QStringLiteral("Rozkład na czynniki: 360=2*2*2*3*3*5"));

        open(w.host->PotBut);
        type(w.potenga->Podst, QStringLiteral("2"));
        type(w.potenga->Wykl, QStringLiteral("10"));
        w.potenga->Badaj->click();
        // The power window's result is split over three labels, and each is checked in turn.
        for (QLabel* part : {w.potenga->tPodst, w.potenga->TWykl, w.potenga->Wyn}) heardWithItsText(part);

        open(w.host->SilnBut);
        type(w.silnia->Liczba, QStringLiteral("5"));
        w.silnia->Badaj->click();
        heardWithItsText(w.silnia->Wynik);

        open(w.host->RzymBut);
        // 4000 is out of range, so the checked label is the comment the window shows in place of a
        // numeral.
        type(w.rzym->ENaRzym, QStringLiteral("4000"));
        w.rzym->Badaj->click();
        heardWithItsText(w.rzym->Komentarz);

        open(w.host->BinarBut);
        type(w.systemy->EDana, QStringLiteral("255"));
        type(w.systemy->EPodst, QStringLiteral("10"));
        type(w.systemy->EPodst2, QStringLiteral("16"));
        w.systemy->BadajS->click();
        QCOMPARE(spokenName(w.systemy->LWynik), QStringLiteral("Wynik: FF"));

        // An empty result is heard by its meaning alone.
        w.host->NwdBut->click();
        QCOMPARE(spokenName(w.nwdz->Wynik), QStringLiteral("Największy wspólny dzielnik"));
    }

    void theStatusTextAndTheNoticeAreHeard() {
        w.host->setStatusText(QStringLiteral("Wpisz liczby większe od 0"));
        QCOMPARE(spokenName(w.host->statusPanel()), QStringLiteral("Komunikat: Wpisz liczby większe od 0"));
        QString described;
        // whenModal is set up before ui::notice, because the notice is modal. The callback reads
        // the dialog's description and presses ColorButton1 to close it, and only after notice
        // returns is the description compared.
        whenModal([&](QWidget* modal) {
            described = QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Description);
            w.host->noticeWindow()->ColorButton1->click();
        });
        ui::notice(QStringLiteral("Przy podstawie 16 możesz podać cyfry 0–9 i litery A–F"));
        QCOMPARE(described, QStringLiteral("Przy podstawie 16 możesz podać cyfry 0–9 i litery A–F"));
    }

    void theDrillsTaskVerdictAndGradeAreHeard() {
        w.host->Rachuj->click();
        QTRY_VERIFY(w.menue->isVisible());
        // Temat is heard on opening, and Pierwsza after Nast puts up a task.
        heardWithItsText(w.menue->Temat);
        w.menue->Nast->click();
        heardWithItsText(w.menue->Pierwsza);
        // Typing the right answer plus one forces "Źle!", so Label5 shows the right answer.
        for (QChar c : QString::number(w.menue->drill().question().r + 1))
            w.menue->key(c.digitValue())->click();
        w.menue->Sprawdz->click();
        heardWithItsText(w.menue->Label2);
        heardWithItsText(w.menue->Label5); // the right answer, after "Źle!"
        // F1 in the drill opens zliczanki.html; the help is closed before the grade label is set
        // by hand.
        QTest::keyClick(w.menue, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QCOMPARE(ui::HelpViewer::instance()->source().fileName(), QStringLiteral("zliczanki.html"));
        ui::helpQuit();
        w.menue->Ocenki->setText(QStringLiteral("Niedostateczny"));
        QCOMPARE(spokenName(w.menue->Ocenki), QStringLiteral("Ocena: Niedostateczny"));
        w.menue->close();
        QTRY_VERIFY(w.host->isVisible());
    }

    void gaugesAreProgressBarsWithTheirValue() {
        QList<ui::Gauge*> gauges;
        for (ui::ModuleWindow* module : modules()) gauges << module->findChildren<ui::Gauge*>();
        gauges << w.menue->findChildren<ui::Gauge*>();
        QCOMPARE(gauges.size(),
                 8); // the bars of the four searches, the drill's clock and its three statistics
        // Each gauge is set to 37 and then set back, so later slots see their old progress.
        for (ui::Gauge* gauge : gauges) {
            const int before = gauge->progress();
            gauge->setProgress(37);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(gauge);
            QCOMPARE(iface->role(), QAccessible::ProgressBar);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(gauge->objectName()));
            QCOMPARE(spokenValue(gauge).toInt(), 37);
            QCOMPARE(gauge->property("value").toInt(), 37);
            // The accessible maximum is 100 for every gauge.
            QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 100);
            gauge->setProgress(before);
        }
    }

    void enterOnAFocusedLauncherOpensItsWindow() {
        // Opening a tool window moves activation away, so the main window is activated again
        // before each key.
        w.host->activateWindow();
        QTRY_VERIFY(w.host->isActiveWindow());
        w.host->RozklBut->setFocus(Qt::TabFocusReason);
        // Return and keypad Enter must each open the focused launcher's window.
        QTest::keyClick(w.host->RozklBut, Qt::Key_Return);
        QVERIFY(w.rozklad->isVisible());
        w.host->activateWindow();
        QTRY_VERIFY(w.host->isActiveWindow());
        w.host->NwdBut->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.host->NwdBut, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(w.nwdz->isVisible());
    }

    void typingTabAndEnterInTheGcdWindow() {
        open(w.host->NwdBut);
        // Opening the GCD window puts the keyboard in its first field.
        QCOMPARE(QApplication::focusWidget(), w.nwdz->Liczb1);
        QTest::keyClicks(w.nwdz->Liczb1, QStringLiteral("12"));
        QTest::keyClick(w.nwdz->Liczb1, Qt::Key_Tab);
        // The focus move after Tab can arrive later, so the check polls for it.
        QTRY_COMPARE(QApplication::focusWidget(), w.nwdz->Liczb2);
        QTest::keyClicks(w.nwdz->Liczb2, QStringLiteral("18"));
        QTest::keyClick(w.nwdz->Liczb2, Qt::Key_Return);
        QCOMPARE(w.nwdz->Wynik->text(), QStringLiteral("NWD(12,18)=6"));
        QCOMPARE(w.nwdz->Liczb2->text(), QStringLiteral("18")); // Enter itself is never typed
    }

    void aTypedNumberReplacesTheDefaultTwo() {
        open(w.host->PierwBut);
        // The focused widget must be a line edit: the left end of the range.
        auto* left = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(left);
        QCOMPARE(left->text(), QStringLiteral("2"));
        QTest::keyClicks(left, QStringLiteral("30"));
        // Typing "30" gives "30", not "230", so the default "2" is replaced.
        QCOMPARE(left->text(), QStringLiteral("30"));
    }

    void escapeFromAFieldGoesBackToTheMainWindow() {
        open(w.host->RozklBut);
        QCOMPARE(QApplication::focusWidget(), w.rozklad->Liczba);
        // Escape leaves the tool window visible but makes the main window active again.
        QTest::keyClick(w.rozklad->Liczba, Qt::Key_Escape);
        QTRY_VERIFY(w.host->isActiveWindow());
        QVERIFY(w.rozklad->isVisible());
    }

    void f1OpensEachToolsPageAndClosingGivesTheKeyboardBack_data() {
        // Each row pairs a launcher's object name with the page F1 must open from its window.
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("page");
        QTest::newRow("Rozkład") << "RozklBut"
                                 << "rozklad.html";
        QTest::newRow("NWD") << "NwdBut"
                             << "nwd.html";
        QTest::newRow("Pierwsze") << "PierwBut"
                                  << "pierwsze.html";
        QTest::newRow("Potęga") << "PotBut"
                                << "potega.html";
        QTest::newRow("Silnia") << "SilnBut"
                                << "silnia.html";
        QTest::newRow("Bliźniacze") << "BliznBut"
                                    << "blizniacze.html";
        QTest::newRow("Doskonałe") << "doskBut"
                                   << "doskonale.html";
        QTest::newRow("Inne systemy") << "BinarBut"
                                      << "systemy.html";
        QTest::newRow("Rzymski") << "RzymBut"
                                 << "rzymski.html";
    }
    void f1OpensEachToolsPageAndClosingGivesTheKeyboardBack() {
        QFETCH(QString, launcher);
        QFETCH(QString, page);
        // The launcher is found by its object name among the main window's children.
        auto* button = w.host->findChild<ui::ColorButton*>(launcher);
        open(button);
        ui::ModuleWindow* module = w.host->moduleOf(button);
        // F1 goes to the focused widget, or to the window itself when nothing in it has focus.
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : module;
        QTest::keyClick(from, Qt::Key_F1);
        ui::HelpViewer* help = ui::HelpViewer::instance();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->source().fileName(), page);
        help->activateWindow();
        QTRY_VERIFY(help->isActiveWindow());
        // Escape hides the help, and activation must return to the tool window F1 came from.
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), module);
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
