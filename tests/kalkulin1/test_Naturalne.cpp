// Start-up of Kalkulin 1 and its main window.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/OAutorzeU.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/natural/OPotenga.h"
#include "kalkulin1/natural/ORozklad.h"
#include "kalkulin1/natural/OSilnia.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"
#include "common/ui/help.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// Starts the program once and keeps its windows in w for every slot. QtTest runs the slots in
// declaration order, and several of them rely on what an earlier slot left open, made or enabled.
class TestNaturalne : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

private slots:
    void initTestCase() {
        // showAndWait must succeed before any slot reads geometry, focus or visibility of the main
        // window.
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
    }

    void startsWithOnlyTheMainWindow() {
        QCOMPARE(ui::applicationTitle(), QStringLiteral("Kalkulin 1"));
        QCOMPARE(ui::helpFile(), QStringLiteral("Kalkulin"));
        QCOMPARE(ui::helpContentsPage(), QStringLiteral("index.html#kalkulin1"));
        QCOMPARE(w.host->windowTitle(), QStringLiteral("Kalkulin 1"));
        QCOMPARE(w.host->size(), QSize(446, 283));
        QCOMPARE(w.host->statusText(), QStringLiteral("Startujemy"));
        QVERIFY(!w.host->statusBar()->isSizeGripEnabled());
        // Right after start, every other top-level widget, the tool windows included, must be
        // hidden; the object name of any visible one is reported.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.host) QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(w.host->followTimer()->isActive());
        // The follow timer is already running at start, at 100 ms.
        QCOMPARE(w.host->followTimer()->interval(), 100);
    }

    // Kalkulin 1 brings its own help: a contents page with its section, a page for
    // each tool, topic 101 for the factorisation window; no pages of Kalkulin 2.
    void ownHelpPages() {
        QCOMPARE(ui::helpFolder(), QStringLiteral(":/help/kalkulin1"));
        // The resource tree under ":/help" must hold only the kalkulin1 folder, and helpFaults
        // must find no problem in its pages.
        QCOMPARE(QDir(QStringLiteral(":/help")).entryList(), QStringList{QStringLiteral("kalkulin1")});
        const QStringList faults = helpFaults(ui::helpFolder(), QStringLiteral("kalkulin1"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(ui::helpPageOfTopic(kalkulin::natural::TRozklad::kHelpContext),
                 QStringLiteral("rozklad.html"));
    }

    void hostShownResetsTheReferences() {
        // The GCD window is the current one, though it is not made until it is needed.
        for (QAbstractButton* launcher : w.host->launchers())
            QVERIFY2(!w.host->madeModuleOf(launcher), qPrintable(launcher->objectName()));
        QCOMPARE(w.host->currentLauncher(), w.host->RozklBut);
    }

    void launchersStandInTheirColumn() {
        // Captions and tops are listed in launcher order. The first nine stand 20 px apart from 0
        // to 160, and the last is at 181.
        const char* captions[] = {"Rozkład",    "NWD(x,y)",  "Pierwsze",     "Potęga",  "Silnia",
                                  "Bliźniacze", "Doskonałe", "Inne systemy", "Rzymski", "Zliczanki"};
        const int tops[] = {0, 20, 40, 60, 80, 100, 120, 140, 160, 181};
        const auto launchers = w.host->launchers();
        for (std::size_t i = 0; i < launchers.size(); ++i) {
            QCOMPARE(launchers[i]->text(), QString::fromUtf8(captions[i]));
            QCOMPARE(launchers[i]->y(), tops[i]);
            QVERIFY(!launchers[i]->accessibleName().isEmpty());
            QVERIFY(launchers[i]->focusPolicy() & Qt::TabFocus);
        }
        QVERIFY(w.host->NwdBut->isEnabled());
        QCOMPARE(w.host->Rachuj->width(), 76);
        QCOMPARE(w.host->P1->geometry(), QRect(424, 6, 17, 17));
        QCOMPARE(w.host->P1->focusPolicy(), Qt::TabFocus); // reached by Tab, not taken by a click
        // The keyboard starts on the first launcher; "?" closes the Tab round.
        QCOMPARE(w.host->focusWidget(), w.host->RozklBut);
        // Tab from Rachuj lands on "?", and Tab from "?" wraps round to the first launcher.
        w.host->Rachuj->setFocus();
        QTest::keyClick(w.host->Rachuj, Qt::Key_Tab);
        QCOMPARE(w.host->focusWidget(), w.host->P1);
        QTest::keyClick(w.host->P1, Qt::Key_Tab);
        QCOMPARE(w.host->focusWidget(), w.host->RozklBut);
    }

    void firstLaunchClosesTheHiddenGcdWindow() {
        // Made only to be closed, it still runs its close handler, which clears panel 0.
        w.host->setStatusText(QStringLiteral("stare"));
        QTest::mouseClick(w.host->SilnBut, Qt::LeftButton);
        QVERIFY(w.nwdz.made());
        QCOMPARE(w.host->statusText(), QString());
        QVERIFY(!w.nwdz->isVisible());
        QVERIFY(w.silnia->isVisible());
        QCOMPARE(w.host->currentModule(), w.silnia);
        // Only the launcher of the open window is disabled; the others, the first launcher
        // included, stay enabled.
        QVERIFY(!w.host->SilnBut->isEnabled());
        QVERIFY(w.host->RozklBut->isEnabled());
        // The next launcher opens the GCD window itself, the same one.
        ui::ModuleWindow* gcd = w.nwdz;
        QTest::mouseClick(w.host->NwdBut, Qt::LeftButton);
        QCOMPARE(w.host->moduleOf(w.host->NwdBut), gcd);
        QVERIFY(gcd->isVisible() && !w.silnia->isVisible());
        QVERIFY(!w.host->NwdBut->isEnabled());
    }

    void eachLauncherOpensItsWindow() {
        const std::pair<QAbstractButton*, const char*> rows[] = {
            {w.host->RozklBut, "TRozklad"}, {w.host->NwdBut, "TNwdz"},      {w.host->PierwBut, "TPierwsze"},
            {w.host->PotBut, "TPotenga"},   {w.host->SilnBut, "TSilnia"},   {w.host->BliznBut, "TLBlizn"},
            {w.host->doskBut, "TLDosk"},    {w.host->BinarBut, "TSystemy"}, {w.host->RzymBut, "TForm1"}};
        // Each press makes its window on first use (checked through madeModuleOf), shows it with
        // the expected object name, makes it current and disables its launcher. Zliczanki is left
        // out here.
        for (const auto& [launcher, name] : rows) {
            QTest::mouseClick(launcher, Qt::LeftButton);
            ui::ModuleWindow* module = w.host->madeModuleOf(launcher);
            QVERIFY2(module && module->isVisible(), name);
            QCOMPARE(module->objectName(), QLatin1String(name));
            QCOMPARE(w.host->currentModule(), module);
            QVERIFY(!launcher->isEnabled());
        }
        // The drill and its about box are made when "Zliczanki" is first pressed.
        QVERIFY(!w.menue.made() && !w.about.made());
    }

    void longMessagesAreReadableWhole_data() {
        // Rows run from a short message to one wider than the status bar's space.
        QTest::addColumn<QString>("message");
        QTest::newRow("short") << "Startujemy";
        QTest::newRow("bases") << "Przy podstawie 16 możesz podać cyfry 0-9 i litery A-F";
        QTest::newRow("range") << "Błędny przedział lub zbyt duży! (przedział nie może przekraczać 1000000)";
        QTest::newRow("longer than the bar")
            << "Nie rozumiesz - zrozum. Nie wiesz - zapytaj. Nie masz kogo zapytać - zrezygnuj. ";
    }
    void longMessagesAreReadableWhole() {
        QFETCH(QString, message);
        w.host->setStatusText(message);
        QLabel* panel = w.host->statusPanel();
        // The panel is at least 200 px wide and must end inside the status bar.
        QVERIFY(panel->width() >= 200);
        QVERIFY(panel->geometry().right() <= w.host->statusBar()->width());
        // The whole message must fit the panel's content area; on failure the panel width is
        // printed.
        QVERIFY2(QFontMetrics(panel->font()).horizontalAdvance(message) <= panel->contentsRect().width(),
                 qPrintable(QString::number(panel->width())));
        w.host->setStatusText(QString());
        // Emptying the text shrinks the panel back to its base width.
        QCOMPARE(panel->width(), 200); // back to its width for short texts
    }

    void aToolWindowClosedByTheDesktopGivesItsLauncherBack() {
        QTest::mouseClick(w.host->PotBut, Qt::LeftButton);
        QVERIFY(!w.host->PotBut->isEnabled());
        w.potenga->close(); // what Alt+F4 or the window manager's close does
        QVERIFY(!w.potenga->isVisible());
        // Closing from outside gives the launcher back at once. Pressing another launcher
        // afterwards leaves it enabled, and its own press then reopens the window in place of the
        // other one.
        QVERIFY(w.host->PotBut->isEnabled());
        QTest::mouseClick(w.host->SilnBut, Qt::LeftButton);
        QVERIFY(w.silnia->isVisible());
        QVERIFY(w.host->PotBut->isEnabled());
        QVERIFY(!w.host->SilnBut->isEnabled());
        QTest::mouseClick(w.host->PotBut, Qt::LeftButton);
        QVERIFY(w.potenga->isVisible() && !w.silnia->isVisible());
    }

    void theToolWindowGoesAndComesBackWithTheMinimisedHost() {
        QTest::mouseClick(w.host->RozklBut, Qt::LeftButton);
        w.rozklad->Liczba->setText(QStringLiteral("360"));
        w.host->showMinimized();
        // Hiding and showing follow the host's window state asynchronously, so QTRY polls until
        // the tool window has gone and then come back.
        QTRY_VERIFY(!w.rozklad->isVisible());
        w.host->showNormal();
        QTRY_VERIFY(w.rozklad->isVisible());
        QCOMPARE(w.rozklad->Liczba->text(), QStringLiteral("360")); // shown again as it was, not reset
        QVERIFY(!w.host->RozklBut->isEnabled());
        QCOMPARE(w.host->currentModule(), w.rozklad);
    }

    void captionsStandAsWritten() {
        // Window titles are read from the X server with xprop, so this slot runs only on the xcb
        // platform.
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("the window system writes the captions; this runs on X11");
        // What the window system shows, read back as a pupil's desktop sees it.
        const auto caption = [](QWidget* window) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                                  QStringLiteral("_NET_WM_NAME")});
            // After 5 s without an answer, a visible placeholder is returned, so the comparison
            // fails with a readable reason.
            if (!xprop.waitForFinished(5000)) return QStringLiteral("(xprop did not answer)");
            const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
            // section('"', 1, -2) keeps the text between the first and the last double quote of
            // xprop's output line.
            return line.section(QLatin1Char('"'), 1, -2);
        };
        // Rachuj opens the drill window; its about box is shown directly, and the expected caption
        // keeps its trailing space.
        w.host->Rachuj->click();
        QTRY_VERIFY(w.menue->isVisible());
        QCOMPARE(caption(w.menue), QStringLiteral("Zliczanki"));
        w.about->show();
        QTRY_VERIFY(w.about->isVisible());
        QCOMPARE(caption(w.about), QStringLiteral("O programie "));
        w.about->close();
        w.menue->close();
        // Closing the drill brings the main window back; the wait covers that.
        QTRY_VERIFY(w.host->isVisible());
        QCOMPARE(caption(w.host), QStringLiteral("Kalkulin 1"));
    }

    void helpOpensTheContentsAndQuitsWithTheHost() {
        // "?" opens the help viewer on Kalkulin 1's contents. helpQuit hides it, and F1 on the
        // main window opens it again on the same section.
        QTest::mouseClick(w.host->P1, Qt::LeftButton);
        QVERIFY(ui::HelpViewer::instance());
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(ui::HelpViewer::instance()->toPlainText().contains(QStringLiteral("Kalkulin 1")));
        QVERIFY(helpShowsSection(QStringLiteral("kalkulin1"))); // Kalkulin 1's own section first
        ui::helpQuit();
        QVERIFY(!ui::HelpViewer::instance()->isVisible());
        QTest::keyClick(w.host, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(helpShowsSection(QStringLiteral("kalkulin1")));
        ui::helpQuit();
    }
};

QTEST_MAIN(TestNaturalne)
#include "test_Naturalne.moc"
