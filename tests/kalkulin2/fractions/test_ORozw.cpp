// The decimal expansion window as the pupil uses it: opened by "Zw. -> Dz.",
// typed into, computed, warned (one notice or two in turn), cleared, reopened; a
// period of thousands of digits shown whole in the scrolling memo at once.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// One TRozw is used across the slots, which run in declaration order; later slots build on earlier
// ones, e.g. reopening needs the window left open by the launcher slot.
class TestORozw : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    // Set in initTestCase; every other slot dereferences it.
    fractions::TRozw* rozw = nullptr;

    // Types both fields and presses Badaj; the window's new state is left for the caller to check.
    void compute(const QString& licznik, const QString& mianownik) {
        type(rozw->Licznik, licznik);
        type(rozw->Mianownik, mianownik);
        QTest::mouseClick(rozw->Badaj, Qt::LeftButton);
    }

    // Runs `action`, pressing "Ok" on every notice it shows: the messages, in order.
    QStringList noticesOf(const std::function<void()>& action) {
        // Notices are modal, so they run their own event loop inside the click. A timer firing
        // every 5 ms within that loop is how the test sees and answers each notice while action()
        // has not yet returned.
        QStringList seen;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // Only w.stop counts as a notice: its status text is recorded before Ok is pressed.
            // Any other modal is closed without being recorded.
            if (modal == w.stop && modal->isVisible()) {
                seen << w.host->statusText();
                QTest::mouseClick(w.stop->ColorButton1, Qt::LeftButton);
            } else if (modal && modal->isVisible()) {
                modal->close();
            }
        });
        // The timer is destroyed when this method returns, so the lambda's references to seen
        // never outlive it.
        poll.start();
        action();
        return seen;
    }

    // What the window shows besides its fields.
    struct Shown {
        // The echo labels, the memo text, the labels' x positions and the bar width; the defaulted
        // == compares all six at once.
        QString lLicznik, lMian, wynik;
        int licznikLeft, mianLeft, kreskaWidth;
        bool operator==(const Shown&) const = default;
    };
    // Captures all of it at once, so a before/after pair shows whether a rejected input changed
    // anything.
    Shown shown() const {
        return {rozw->LLicznik->text(), rozw->LMian->text(), rozw->Wynik->toPlainText(),
                rozw->LLicznik->x(),    rozw->LMian->x(),    rozw->Kreska->width()};
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        rozw = w.rozw;
        QVERIFY(showAndWait(w.host));
        // startUp names this window the current module without showing it; the launcher slot that
        // follows is what shows it.
        QCOMPARE(w.host->currentModule(), rozw); // named current at start, not shown
        QVERIFY(!rozw->isVisible());
    }

    void launcherShowsTheWindowBesideTheHost() {
        QTest::mouseClick(w.host->BRozw, Qt::LeftButton);
        QVERIFY(rozw->isVisible());
        QCOMPARE(rozw->pos(), besideHost(w.host));
        QCOMPARE(rozw->size(), QSize(282, 206));
        // The launcher stays disabled while its window is open.
        QVERIFY(!w.host->BRozw->isEnabled());
        QCOMPARE(rozw->Licznik->text(), QStringLiteral("1"));
        QCOMPARE(rozw->Mianownik->text(), QStringLiteral("1"));
        // The bar label holds 23 underscores (checked below) but has zero width until a result
        // sets it.
        QCOMPARE(rozw->Kreska->width(), 0);
        QCOMPARE(rozw->Wynik->toPlainText(), QString());
        QCOMPARE(rozw->LLicznik->text(), QString());
        QCOMPARE(rozw->LMian->text(), QString());
        QTRY_VERIFY(rozw->Licznik->hasFocus());
        QCOMPARE(rozw->ArtLabel1->text(), QStringLiteral("Rozwinięcie dziesiętne ułamka zwykłego"));
        QCOMPARE(rozw->Badaj->text(), QStringLiteral("Znajdź rozwinięcie"));
        QCOMPARE(rozw->Licznik->toolTip(), QStringLiteral("Wpisz licznik"));
        QCOMPARE(rozw->Mianownik->toolTip(), QStringLiteral("Wpisz mianowniknik "));
        QCOMPARE(rozw->Kreska->text(), QString(23, QLatin1Char('_')));
        // The bar sits one pixel below the numerator's label, and the denominator's label 16
        // pixels below that.
        QCOMPARE(rozw->LLicznik->pos(), QPoint(56, 16));
        QCOMPARE(rozw->Kreska->pos(), QPoint(56, 17));
        QCOMPARE(rozw->LMian->pos(), QPoint(56, 32));
        QVERIFY(rozw->Wynik->isReadOnly());
        // Read-only, yet kept as a tab stop so a keyboard user can reach the expansion again.
        QVERIFY(rozw->Wynik->focusPolicy() & Qt::TabFocus); // a tab stop, to reread the expansion
        QCOMPARE(rozw->Wynik->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void results_data() {
        QTest::addColumn<QString>("licznik");
        QTest::addColumn<QString>("mianownik");
        QTest::addColumn<QString>("lLicznik");
        QTest::addColumn<QString>("lMian");
        QTest::addColumn<int>("licznikLeft");
        QTest::addColumn<int>("mianLeft");
        QTest::addColumn<int>("kreskaWidth");
        QTest::addColumn<QString>("wynik");
        // Trace for 7/12: "2*2*3" is five characters at 5 px, hence the 25 px bar. The
        // one-character numerator starts 10 px in, at 66, over the middle of the bar.
        QTest::newRow("7/12") << "7"
                              << "12"
                              << "7"
                              << "2*2*3" << 66 << 56 << 25 << "0,58(3)";
        QTest::newRow("1/1") << "1"
                             << "1"
                             << "1"
                             << "1" << 56 << 56 << 5 << "1";
        QTest::newRow("6/3") << "6"
                             << "3"
                             << "2*3"
                             << "3" << 56 << 61 << 15 << "2";
        QTest::newRow("0/5") << "0"
                             << "5"
                             << "0"
                             << "5" << 56 << 56 << 5 << "0";
        QTest::newRow("1/6") << "1"
                             << "6"
                             << "1"
                             << "2*3" << 61 << 56 << 15 << "0,1(6)";
        QTest::newRow("22/7") << "22"
                              << "7"
                              << "2*11"
                              << "7" << 56 << 66 << 20 << "3,(142857)";
        QTest::newRow("1/8192") << "1"
                                << "8192"
                                << "1"
                                << "2*2*2*2*2*2*2*2*2*2*2*2*2" << 116 << 56 << 125 << "0,0001220703125";
        // 1/23 repeats with a period of 22 digits, so the memo also shows the digit count.
        QTest::newRow("1/23") << "1"
                              << "23"
                              << "1"
                              << "23" << 56 << 56 << 10 << "0,(0434782608695652173913)  Ilość cyfr - 22";
        QTest::newRow("1/83") << "1"
                              << "83"
                              << "1"
                              << "83" << 56 << 56 << 10
                              << "0,(01204819277108433734939759036144578313253)  Ilość cyfr - 41";
    }
    void results() {
        QFETCH(QString, licznik);
        QFETCH(QString, mianownik);
        QFETCH(QString, lLicznik);
        QFETCH(QString, lMian);
        QFETCH(int, licznikLeft);
        QFETCH(int, mianLeft);
        QFETCH(int, kreskaWidth);
        QFETCH(QString, wynik);
        compute(licznik, mianownik);
        QCOMPARE(shown(), (Shown{lLicznik, lMian, wynik, licznikLeft, mianLeft, kreskaWidth}));
        // A result moves the echo labels only sideways; their heights stay as the launcher slot
        // found them.
        QCOMPARE(rozw->LLicznik->y(), 16);
        QCOMPARE(rozw->LMian->y(), 32);
    }

    void theEchoFontIsFivePixelsACharacter() {
        // 1/8192 gives the longest echo, thirteen 2s and twelve "*", which is 25 characters or 125
        // px.
        compute("1", "8192");
        const QFontMetricsF metrics(rozw->LMian->font());
        QVERIFY(qAbs(metrics.horizontalAdvance(QStringLiteral("2*2*3")) - 25) < 0.5);
        QVERIFY(qAbs(metrics.horizontalAdvance(rozw->LMian->text()) - 125) < 1);
        // The label has to be at least as wide as its text, or the end of the factorisation would
        // be clipped.
        QVERIFY(rozw->LMian->width() >= 125); // the whole text shows
    }

    // The echo is read at 12 px, and its numerator, bar and denominator stand
    // clear of each other: the bar under the numerator's digits, the denominator's
    // digits under the bar.
    void theEchoIsTwelvePixelsHighAndItsLinesStandApart() {
        // 983 is prime, so the denominator echoes as one number. Each label's y plus the font
        // ascent is its baseline; adding a tight rect's top or bottom gives that glyph's pixel
        // row.
        compute("360", "983");
        const QFont font = rozw->LMian->font();
        QCOMPARE(font.pixelSize(), 12);
        const QFontMetrics metrics(font);
        const QRect digits = metrics.tightBoundingRect(QStringLiteral("0123456789"));
        const QRect bar = metrics.tightBoundingRect(QStringLiteral("_"));
        // Guards the measurement itself: with no real digit height, the order checks below would
        // hold trivially.
        QVERIFY2(digits.height() >= 8, qPrintable(QString::number(digits.height())));
        const int numeratorBottom = rozw->LLicznik->y() + metrics.ascent() + digits.bottom();
        const int barTop = rozw->Kreska->y() + metrics.ascent() + bar.top();
        const int barBottom = rozw->Kreska->y() + metrics.ascent() + bar.bottom();
        const int denominatorTop = rozw->LMian->y() + metrics.ascent() + digits.top();
        // Strict comparisons, so touching rows fail; each of the three parts must have at least
        // one clear pixel row.
        QVERIFY2(numeratorBottom < barTop && barBottom < denominatorTop,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(numeratorBottom)
                                .arg(barTop)
                                .arg(barBottom)
                                .arg(denominatorTop)));
        // The denominator label must end inside Panel1, or its lower pixels would be cut off.
        QVERIFY(rozw->LMian->geometry().bottom() < rozw->Panel1->height());
    }

    void aPeriodOfThousandsOfDigitsComesWholeAndScrolls() {
        QElapsedTimer clock;
        clock.start();
        compute("1", "9967");
        // repaint draws at once, so the time measured includes showing the memo as well as
        // computing it.
        rozw->Wynik->repaint();
        const qint64 took = clock.elapsed();
        const QString text = rozw->Wynik->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("0,(000100331092605598")));
        QVERIFY(text.endsWith(QStringLiteral(")  Ilość cyfr - 9966")));
        // 3 for "0,(" plus 9966 period digits plus 1 for ")" plus 19 for "  Ilość cyfr - 9966".
        QCOMPARE(text.size(), 3 + 9966 + 1 + 19);
        QVERIFY(rozw->Wynik->verticalScrollBar()->maximum() > 0);
        // After a result, the memo is scrolled to its top so the pupil reads the expansion from
        // its start.
        QCOMPARE(rozw->Wynik->verticalScrollBar()->value(), 0); // from its beginning
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        qInfo("1/9967 computed and shown in %lld ms", took);

        compute("1", "983"); // the first period the 1000 digits of the 1000-digit procedure would lose
        QVERIFY(rozw->Wynik->toPlainText().endsWith(QStringLiteral(")  Ilość cyfr - 982")));
        // 9999/9998 is 1 + 1/9998, so the expansion starts "1,0(" with a period of 357 digits.
        compute("9999", "9998");
        QVERIFY(rozw->Wynik->toPlainText().startsWith(QStringLiteral("1,0(00100020004")));
        QVERIFY(rozw->Wynik->toPlainText().endsWith(QStringLiteral("125025005)  Ilość cyfr - 357")));
    }

    void keyFilterKeepsDigitsAndBackspace() {
        // The filter drops letters, signs, comma, point and blank and keeps the digits: "a-1,.2
        // x+" leaves "12".
        type(rozw->Licznik, QStringLiteral("a-1,.2 x+"));
        QCOMPARE(rozw->Licznik->text(), QStringLiteral("12"));
        QTest::keyClick(rozw->Licznik, Qt::Key_Backspace);
        QCOMPARE(rozw->Licznik->text(), QStringLiteral("1"));
        type(rozw->Mianownik, QStringLiteral("123456"));
        QCOMPARE(rozw->Mianownik->text(), QStringLiteral("1234")); // four digits at most
    }

    void enterInAFieldComputes() {
        type(rozw->Licznik, QStringLiteral("1"));
        type(rozw->Mianownik, QStringLiteral("3"));
        // Return in either field works like Badaj; 1/3 gives 0,(3).
        QTest::keyClick(rozw->Mianownik, Qt::Key_Return);
        QCOMPARE(rozw->Wynik->toPlainText(), QStringLiteral("0,(3)"));
    }

    void emptyNumeratorGivesTheNoticeAndChangesNothing() {
        compute("7", "12");
        const Shown before = shown();
        QString shownStatus;
        QPoint shownAt;
        whenModal([&](QWidget* modal) {
            // The notice is the TStop window. Its text goes through the host's status, set while
            // it shows and cleared once Ok is pressed.
            QCOMPARE(modal->objectName(), QStringLiteral("TStop"));
            shownStatus = w.host->statusText();
            shownAt = modal->pos();
            QTest::mouseClick(w.stop->ColorButton1, Qt::LeftButton);
        });
        compute("", "5");
        QCOMPARE(shownStatus, QStringLiteral("Wpisz poprawnie dane!"));
        // The notice sits 5 px right and 225 px down from the host frame's top-left corner.
        QCOMPARE(shownAt, w.host->frameGeometry().topLeft() + QPoint(5, 225));
        QCOMPARE(w.host->statusText(), QString());
        QCOMPARE(shown(), before);
    }

    void noticesInTheirOrder_data() {
        QTest::addColumn<QString>("licznik");
        QTest::addColumn<QString>("mianownik");
        QTest::addColumn<QStringList>("notices");
        const QString bad = QStringLiteral("Wpisz poprawnie dane!");
        const QString zero = QStringLiteral("Mianownik nie może być zerem!");
        // "0" and "00" both count as zero and give only the zero notice.
        QTest::newRow("denominator 0") << "5"
                                       << "0" << QStringList{zero};
        QTest::newRow("denominator 00") << "5"
                                        << "00" << QStringList{zero};
        // An empty numerator with a zero denominator gives both notices, the bad-input one first.
        QTest::newRow("empty and 0") << ""
                                     << "0" << QStringList{bad, zero};
        QTest::newRow("empty denominator") << "5"
                                           << "" << QStringList{bad};
        // Pasted texts: setText, as a paste does, bypasses the key filter.
        QTest::newRow("pasted -0") << "5"
                                   << "-0" << QStringList{bad, zero};
        QTest::newRow("pasted +0") << "5"
                                   << "+0" << QStringList{bad, zero};
        QTest::newRow("pasted +7") << "+7"
                                   << "12" << QStringList{bad};
        QTest::newRow("pasted -12") << "7"
                                    << "-12" << QStringList{bad};
        QTest::newRow("pasted blank") << " 7"
                                      << "12" << QStringList{bad};
        QTest::newRow("pasted hex") << "7"
                                    << "0xC" << QStringList{bad};
    }
    void noticesInTheirOrder() {
        QFETCH(QString, licznik);
        QFETCH(QString, mianownik);
        QFETCH(QStringList, notices);
        // A valid result first, so that before holds something a rejected input could overwrite.
        compute("7", "12");
        const Shown before = shown();
        // setText bypasses the key filter, as a paste does, so inputs the filter would stop still
        // reach Badaj.
        rozw->Licznik->setText(licznik);
        rozw->Mianownik->setText(mianownik);
        QCOMPARE(noticesOf([&] { QTest::mouseClick(rozw->Badaj, Qt::LeftButton); }), notices);
        QCOMPARE(shown(), before);
        QCOMPARE(w.host->statusText(), QString());
    }

    void czystkaClearsTheMemoOnly() {
        compute("7", "12");
        const Shown before = shown();
        // Only the memo is emptied; the echo, the bar and the typed fields keep what 7/12 gave
        // them.
        rozw->Czystka->click();
        QCOMPARE(rozw->Wynik->toPlainText(), QString());
        QCOMPARE(rozw->LLicznik->text(), before.lLicznik);
        QCOMPARE(rozw->LMian->text(), before.lMian);
        QCOMPARE(rozw->Kreska->width(), before.kreskaWidth);
        QCOMPARE(rozw->Licznik->text(), QStringLiteral("7"));
    }

    void followsTheHostWithin100ms() {
        // The window follows the host's move within 100 ms; the 150 ms timeout leaves room for the
        // event loop.
        w.host->move(w.host->pos() + QPoint(40, 30));
        QTRY_COMPARE_WITH_TIMEOUT(rozw->pos(), besideHost(w.host), 150);
    }

    void reopeningStartsWithItsDefaults() {
        compute("1", "23");
        // BProcent opens another module and closes this window; the memo keeps its text while
        // hidden.
        w.host->BProcent->click(); // closes the window: its close handler changes nothing
        QVERIFY(!rozw->isVisible());
        QCOMPARE(rozw->Wynik->toPlainText(), QStringLiteral("0,(0434782608695652173913)  Ilość cyfr - 22"));
        // Reopening resets the fields to 1 and empties the echo, the bar and the memo, with both
        // labels back at x 56.
        QTest::mouseClick(w.host->BRozw, Qt::LeftButton);
        QVERIFY(rozw->isVisible());
        QCOMPARE(rozw->Licznik->text(), QStringLiteral("1"));
        QCOMPARE(rozw->Mianownik->text(), QStringLiteral("1"));
        QCOMPARE(shown(), (Shown{QString(), QString(), QString(), 56, 56, 0}));
    }

    void itsHelpPage() {
        QCOMPARE(rozw->helpPage(), QStringLiteral("rozwiniecie.html"));
        QVERIFY(QFile::exists(QStringLiteral(":/help/kalkulin2/rozwiniecie.html")));
        rozw->activateWindow();
        QTRY_VERIFY(rozw->isActiveWindow());
        // F1 on the active window opens the shared help viewer at this window's page.
        QTest::keyClick(rozw, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance() && ui::HelpViewer::instance()->isVisible());
        QVERIFY(ui::HelpViewer::instance()->source().toString().endsWith(QStringLiteral("rozwiniecie.html")));
        // Closes the viewer so that no help window stays open for later slots.
        ui::helpQuit();
    }

    void everyControlIsNamedForScreenReaders() {
        // Each control must have a non-empty spoken name before any result exists.
        for (QWidget* control : {static_cast<QWidget*>(rozw->Licznik), static_cast<QWidget*>(rozw->Mianownik),
                                 static_cast<QWidget*>(rozw->Badaj), static_cast<QWidget*>(rozw->Wynik)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
        compute("7", "12");
        // After a result, the denominator label's spoken name carries its factorisation, so a
        // screen reader can say it.
        QVERIFY(spokenName(rozw->LMian).contains(QStringLiteral("2*2*3")));
        QVERIFY(rozw->Badaj->focusPolicy() & Qt::TabFocus);
    }
};

QTEST_MAIN(TestORozw)
#include "test_ORozw.moc"
