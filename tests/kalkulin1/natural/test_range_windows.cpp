// The primes, twin-primes and perfect-numbers windows as the pupil uses them: the
// same frame with each window's texts and search.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/OLBlizn.h"
#include "kalkulin1/natural/OLDosk.h"
#include "kalkulin1/natural/OLPierw.h"
#include "kalkulin1/startup.h"

#include "gauge_watch.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/Gauge.h"
#include "common/ui/StopP.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace kalkulin;
using kalkulin::natural::RangeWindow;
using namespace kalkulin::test;

// w holds the host and every window. initTestCase builds it once, and the slots run in order on
// those same windows, so each slot starts from what the previous one left.
class TestRangeWindows : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

    // Any name other than the first two falls through to the perfect-number window.
    RangeWindow* window(const QString& name) const {
        if (name == QLatin1String("TPierwsze")) return w.pierwsze;
        if (name == QLatin1String("TLBlizn")) return w.blizn;
        return w.dosk;
    }
    // The host button that shows the window. It is disabled while the window is shown, as
    // launcherShowsTheWindow checks.
    QAbstractButton* launcher(RangeWindow* win) const {
        if (win == w.pierwsze) return w.host->PierwBut;
        if (win == w.blizn) return w.host->BliznBut;
        return w.host->doskBut;
    }
    // Clicks only when the window is hidden, because the launcher of a visible window is disabled.
    // A window that is not exposed only causes a warning, so the test's own checks report the
    // failure.
    RangeWindow* open(const QString& name) {
        RangeWindow* win = window(name);
        if (!win->isVisible()) QTest::mouseClick(launcher(win), Qt::LeftButton);
        if (!QTest::qWaitForWindowExposed(win)) qWarning("window not exposed");
        return win;
    }
    // Types the ends rather than setting them, so the key filter applies before Badaj is pressed.
    static void search(RangeWindow* win, const QString& left, const QString& right) {
        type(win->ZLewy, left);
        type(win->ZPrawy, right);
        QTest::mouseClick(win->Badaj, Qt::LeftButton);
    }
    // Rows for tests that run once per window, named after each window's objectName.
    static void addWindowRows() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"TPierwsze", "TLBlizn", "TLDosk"}) QTest::newRow(name) << name;
    }

private slots:
    // The host must be exposed before a launcher click can place a window beside it.
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
    }

    void launcherShowsTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("panel");
        QTest::newRow("primes") << "TPierwsze"
                                << "Wyszukiwanie liczb pierwszych"
                                << "ColorPanel1";
        QTest::newRow("twins") << "TLBlizn"
                               << "Wyszukiwanie liczb bliźniaczych"
                               << "PanelBl";
        QTest::newRow("perfect") << "TLDosk"
                                 << "Wyszukiwanie liczb doskonałych"
                                 << "ColorPanel1";
    }
    // Checks each window right after its launcher shows it. It must sit beside the host at a fixed
    // size, with its title, both ends reset to 2, a read-only list and a full gauge.
    void launcherShowsTheWindow() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, panel);
        RangeWindow* win = window(name);
        QVERIFY(launcher(win)->isEnabled());
        QTest::mouseClick(launcher(win), Qt::LeftButton);
        QVERIFY(win->isVisible());
        QVERIFY(!launcher(win)->isEnabled());
        QCOMPARE(win->objectName(), name);
        QCOMPARE(win->pos(), besideHost(w.host));
        QCOMPARE(win->size(), QSize(279, 203));
        QCOMPARE(win->ArtLabel1->text(), title);
        // The twins window holds its controls in PanelBl, the other two in ColorPanel1. A null
        // result fails before the parent checks run.
        auto* holder = win->findChild<ui::ColorPanel*>(panel);
        QVERIFY(holder);
        for (QWidget* inside : {static_cast<QWidget*>(win->Label2), static_cast<QWidget*>(win->ZLewy),
                                static_cast<QWidget*>(win->ZPrawy), static_cast<QWidget*>(win->listaWynikow)})
            QCOMPARE(inside->parentWidget(), holder);
        QCOMPARE(win->Label2->text(), QStringLiteral("Podaj przedział:"));
        QCOMPARE(win->Badaj->text(), QStringLiteral("Badaj"));
        QCOMPARE(win->ZLewy->text(), QStringLiteral("2"));
        QCOMPARE(win->ZPrawy->text(), QStringLiteral("2"));
        QCOMPARE(win->ZLewy->toolTip(), QStringLiteral("Podaj lewy przedział >1"));
        QCOMPARE(win->ZPrawy->toolTip(), QStringLiteral("Podaj prawy przedział >1"));
        QVERIFY(win->listaWynikow->isReadOnly());
        QCOMPARE(win->listaWynikow->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(win->Tempo->size(), QSize(260, 4));
        QCOMPARE(win->Tempo->progress(), 100);
    }

    void searches_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("top");
        const QString p = QStringLiteral("Znalezione liczby pierwsze:  ");
        const QString b = QStringLiteral("Znalezione liczby bliźniacze:  ");
        const QString d = QStringLiteral("Znalezione liczby doskonałe:  ");
        // clang-format off
        QTest::newRow("primes 2-30") << "TPierwsze" << "2" << "30"
            << QStringList{p, "---------------", "2", "3", "5", "7", "11", "13", "17", "19", "23", "29",
                           "------", "Razem - 10 liczb pierwszych"} << 29;
        QTest::newRow("primes 24-28") << "TPierwsze" << "24" << "28"
            << QStringList{"Brak liczb pierwszych", "w podanym przedziale"} << 5;
        QTest::newRow("primes 2-2") << "TPierwsze" << "2" << "2"
            << QStringList{p, "---------------", "2", "------", "Razem - 1 liczb pierwszych"} << 1;
        QTest::newRow("twins 2-30") << "TLBlizn" << "2" << "30"
            << QStringList{b, "------------------", "3 i 5", "5 i 7", "11 i 13", "17 i 19", "------------",
                           "Razem - 4 par liczb bliźniaczych"} << 27;
        QTest::newRow("twins 3-4") << "TLBlizn" << "3" << "4"
            << QStringList{"Brak liczb bliźniaczych", "w podanym przedziale"} << 0;
        QTest::newRow("perfect 2-1000") << "TLDosk" << "2" << "1000"
            << QStringList{d, "----------", "6", "28", "496"} << 90;
        QTest::newRow("perfect 8000-8200") << "TLDosk" << "8000" << "8200"
            << QStringList{d, "----------", "8128"} << 67;
        QTest::newRow("perfect 33550000-33551000") << "TLDosk" << "33550000" << "33551000"
            << QStringList{d, "----------", "33550336"} << 91;
        QTest::newRow("perfect 2-5") << "TLDosk" << "2" << "5"
            << QStringList{"Brak liczb doskonałych", "w podanym przedziale"} << 4;
        // clang-format on
    }
    // The watch is attached before the click so it records every gauge value during the search.
    // That series is then compared with climbTo for the row's top value.
    void searches() {
        QFETCH(QString, name);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, lines);
        QFETCH(int, top);
        RangeWindow* win = open(name);
        GaugeWatch watch(win->Tempo);
        search(win, left, right);
        QCOMPARE(win->lines(), lines);
        QCOMPARE(watch.shown, climbTo(top));
    }

    // The values 91 and 90 are the last notches before 100 that the search-level test gives for
    // the same two ranges.
    void widestRanges() {
        RangeWindow* primes = open(QStringLiteral("TPierwsze"));
        GaugeWatch primesGauge(primes->Tempo);
        search(primes, QStringLiteral("2"), QStringLiteral("1002"));
        QCOMPARE(primes->lines().size(), 168 + 4);
        QCOMPARE(primes->lines().last(), QStringLiteral("Razem - 168 liczb pierwszych"));
        QCOMPARE(primesGauge.peakBeforeLast(), 91);

        RangeWindow* twins = open(QStringLiteral("TLBlizn"));
        GaugeWatch twinsGauge(twins->Tempo);
        search(twins, QStringLiteral("2"), QStringLiteral("1002"));
        QCOMPARE(twins->lines().size(), 35 + 4);
        QCOMPARE(twins->lines().at(twins->lines().size() - 3), QStringLiteral("881 i 883"));
        QCOMPARE(twinsGauge.peakBeforeLast(), 90);
    }

    void fullWidthNearTheTopIsAnsweredAtOnce_data() { addWindowRows(); }
    void fullWidthNearTheTopIsAnsweredAtOnce() {
        // Dividing each candidate by everything up to its half would take minutes.
        QFETCH(QString, name);
        RangeWindow* win = open(name);
        // setText bypasses the key filter. Both ends have the full eight digits and are exactly
        // 1000 apart, the widest range that is taken.
        win->ZLewy->setText(QStringLiteral("99998999"));
        win->ZPrawy->setText(QStringLiteral("99999999"));
        QElapsedTimer clock;
        // The click runs the whole search before it returns, since the lines and a full gauge are
        // checked right after it. So the elapsed time covers the search.
        clock.start();
        QTest::mouseClick(win->Badaj, Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(!win->lines().isEmpty());
        QCOMPARE(win->Tempo->progress(), 100);
        QVERIFY2(elapsed < 250, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void rangeNotTakenGivesTheNotice_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("nothing");
        const QString primes = QStringLiteral("Błędny przedział lub zbyt duży! (>1000)");
        const QString others = QStringLiteral("Błędny zakres lub zbyt duży (>1000)!");
        const struct {
            const char *name, *nothing;
            QString message;
        } windows[] = {{"TPierwsze", "Brak liczb pierwszych", primes},
                       {"TLBlizn", "Brak liczb bliźniaczych", others},
                       {"TLDosk", "Brak liczb doskonałych", others}};
        const std::pair<const char*, const char*> ranges[] = {{"2", "1003"}, {"30", "20"}, {"1", "30"},
                                                              {"", "30"},    {"2", "0"},   {"00", "5"}};
        for (const auto& win : windows)
            for (const auto& [left, right] : ranges)
                QTest::addRow("%s %s-%s", win.name, left, right)
                    << win.name << left << right << win.message << win.nothing;
    }
    // A good search runs first, so the list and gauge have something to clear. whenModal answers
    // the TStop box. While the box is open, the status bar shows the notice, the list is empty and
    // the gauge is at 0. After the click on ColorButton1, the no-hit lines appear, the gauge is
    // full and the status text is cleared.
    void rangeNotTakenGivesTheNotice() {
        QFETCH(QString, name);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, message);
        QFETCH(QString, nothing);
        RangeWindow* win = open(name);
        search(win, QStringLiteral("2"), QStringLiteral("30"));
        QString status;
        QStringList linesMeanwhile{QStringLiteral("not shown")};
        // These starting values survive only if the callback never runs, so a missing box fails
        // the comparisons below.
        int gaugeMeanwhile = -1;
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("TStop"));
            status = w.host->statusText();
            linesMeanwhile = win->lines();
            gaugeMeanwhile = win->Tempo->progress();
            QTest::mouseClick(w.stop->ColorButton1, Qt::LeftButton);
        });
        search(win, left, right);
        QCOMPARE(status, message);
        QCOMPARE(linesMeanwhile, QStringList());
        QCOMPARE(gaugeMeanwhile, 0);
        QCOMPARE(win->lines(), (QStringList{nothing, QStringLiteral("w podanym przedziale")}));
        QCOMPARE(win->Tempo->progress(), 100);
        QCOMPARE(w.host->statusText(), QString());
    }

    void pastedTextGivesTheErrorBoxAndTheWindowGoesOn_data() { addWindowRows(); }
    // The conversion Failure reaches the pupil as an error box titled Kalkulin 1, with a full stop
    // added to the message. It leaves an empty list and a gauge at 0, and the next good search
    // works as usual.
    void pastedTextGivesTheErrorBoxAndTheWindowGoesOn() {
        QFETCH(QString, name);
        RangeWindow* win = open(name);
        search(win, QStringLiteral("2"), QStringLiteral("30"));
        const ErrorBoxSeen box = errorBoxOf([&] {
            win->ZPrawy->setText(QStringLiteral("3O")); // a letter O pasted for a zero
            QTest::mouseClick(win->Badaj, Qt::LeftButton);
        });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(box.text, QStringLiteral("'3O' is not a valid integer value."));
        QCOMPARE(win->lines(), QStringList());
        QCOMPARE(win->Tempo->progress(), 0);

        search(win, QStringLiteral("2"), QStringLiteral("30"));
        QVERIFY(win->lines().size() > 2);
        QCOMPARE(win->Tempo->progress(), 100);
    }

    void listStaysAfterCloseAndShowingClears_data() { addWindowRows(); }
    void listStaysAfterCloseAndShowingClears() {
        QFETCH(QString, name);
        RangeWindow* win = open(name);
        search(win, QStringLiteral("2"), QStringLiteral("30"));
        const QStringList found = win->lines();
        // Clicking another tool on the host hides this window. Only the next show resets both ends
        // to 2, empties the list and fills the gauge.
        QTest::mouseClick(w.host->NwdBut, Qt::LeftButton); // the host closes the window
        QVERIFY(!win->isVisible());
        QCOMPARE(win->lines(), found); // no close handler
        QCOMPARE(win->ZPrawy->text(), QStringLiteral("30"));
        QTest::mouseClick(launcher(win), Qt::LeftButton);
        QCOMPARE(win->ZLewy->text(), QStringLiteral("2"));
        QCOMPARE(win->ZPrawy->text(), QStringLiteral("2"));
        QCOMPARE(win->lines(), QStringList());
        QCOMPARE(win->Tempo->progress(), 100);
    }

    void czystkaClears() {
        RangeWindow* win = open(QStringLiteral("TPierwsze"));
        search(win, QStringLiteral("2"), QStringLiteral("30"));
        // Czystka is not visible, but a click in code still empties both ends and the list.
        win->Czystka->click();
        QCOMPARE(win->ZLewy->text(), QString());
        QCOMPARE(win->ZPrawy->text(), QString());
        QCOMPARE(win->lines(), QStringList());
        QVERIFY(!win->Czystka->isVisible());
    }

    // The filter drops signs, letters, commas, dots and blanks, and it refuses a ninth digit. A
    // pasted text skips the filter and is left to the conversion.
    void keyFilterKeepsDigitsOnly() {
        RangeWindow* win = open(QStringLiteral("TLBlizn"));
        type(win->ZLewy, QStringLiteral("-1a,2.3 4"));
        QCOMPARE(win->ZLewy->text(), QStringLiteral("1234"));
        type(win->ZPrawy, QStringLiteral("1234567890"));
        QCOMPARE(win->ZPrawy->text(), QStringLiteral("12345678")); // eight digits at most
    }

    void helpPagesAreLinkedFromTheContents_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("example");
        QTest::newRow("primes") << "pierwsze.html"
                                << "2, 3, 5, 7, 11, 13, 17, 19, 23, 29";
        QTest::newRow("twins") << "blizniacze.html"
                               << "17 i 19";
        QTest::newRow("perfect") << "doskonale.html"
                                 << "1 + 2 + 4 + 7 + 14 = 28";
    }
    // Both files come from Qt resources. The contents page must link the page by a relative href,
    // and the page, rendered to plain text, must contain the worked example.
    void helpPagesAreLinkedFromTheContents() {
        QFETCH(QString, page);
        QFETCH(QString, example);
        QFile contents(QStringLiteral(":/help/kalkulin1/index.html"));
        QVERIFY(contents.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(contents.readAll()).contains(QStringLiteral("href=\"%1\"").arg(page)));
        QFile file(QStringLiteral(":/help/kalkulin1/") + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument shown;
        shown.setHtml(QString::fromUtf8(file.readAll()));
        QVERIFY(shown.toPlainText().contains(example));
    }

    void reachableByKeyboardAndNamed_data() { addWindowRows(); }
    // The Tab order must run left end, right end, Badaj, then the list, and Space on Badaj runs
    // the search. QTRY_VERIFY waits because activation and focus change through the event loop.
    void reachableByKeyboardAndNamed() {
        QFETCH(QString, name);
        RangeWindow* win = open(name);
        win->activateWindow();
        QTRY_VERIFY(win->isActiveWindow());
        win->ZLewy->setFocus();
        win->ZLewy->setText(QStringLiteral("2"));
        QTest::keyClick(win->ZLewy, Qt::Key_Tab);
        QTRY_VERIFY(win->ZPrawy->hasFocus());
        win->ZPrawy->setText(QStringLiteral("7"));
        QTest::keyClick(win->ZPrawy, Qt::Key_Tab);
        QTRY_VERIFY(win->Badaj->hasFocus());
        QTest::keyClick(win->Badaj, Qt::Key_Space);
        QVERIFY(win->lines().size() > 2);
        QTest::keyClick(win->Badaj, Qt::Key_Tab);
        QTRY_VERIFY(win->listaWynikow->hasFocus());
        for (QWidget* control : {static_cast<QWidget*>(win->ZLewy), static_cast<QWidget*>(win->ZPrawy),
                                 static_cast<QWidget*>(win->listaWynikow), static_cast<QWidget*>(win->Tempo)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
        QVERIFY(!win->Badaj->accessibleDescription().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order. The moc
// include is needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestRangeWindows)
#include "test_range_windows.moc"
