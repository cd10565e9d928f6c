// The factorisation window as the pupil uses it: opened by its launcher, typed
// into, searched, warned, cleared; F1 opens its help page.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ORozklad.h"
#include "kalkulin1/startup.h"

#include "gauge_watch.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/Gauge.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// The slots run in order on shared windows, and the launcher slot opens the factorisation window.
// Tempo is a gauge along the bottom edge that stands at 100 at rest. GaugeWatch records the values
// it shows during a search.
class TestORozklad : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    natural::TRozklad* rozklad = nullptr;

    // The keys pass the field's key filter, then clicking Badaj starts the search.
    void factorise(const QString& keys) {
        type(rozklad->Liczba, keys);
        QTest::mouseClick(rozklad->Badaj, Qt::LeftButton);
    }
    // Answers the notice, keeping what the pupil saw while it was up.
    void answerNotice(QString* status, QString* result) {
        // The lambda copies the two pointers, and they point at the caller's locals. Those locals
        // must still exist when the notice appears, so call this just before the factorise that
        // raises the notice, in the same scope. The handler reads the status and Wynik while the
        // notice is up, then clicks the notice's button.
        whenModal([=, this](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("TStop"));
            *status = w.host->statusText();
            *result = rozklad->Wynik->text();
            QTest::mouseClick(w.stop->ColorButton1, Qt::LeftButton);
        });
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        rozklad = w.rozklad;
    }

    void launcherShowsTheWindowBesideTheHost() {
        QVERIFY(w.host->RozklBut->isEnabled());
        QTest::mouseClick(w.host->RozklBut, Qt::LeftButton);
        QVERIFY(rozklad->isVisible());
        QCOMPARE(rozklad->pos(), besideHost(w.host));
        QCOMPARE(rozklad->size(), QSize(279, 203));
        QVERIFY(!w.host->RozklBut->isEnabled());
        QCOMPARE(rozklad->ArtLabel1->text(), QStringLiteral("Rozkład liczby na czynniki pierwsze"));
        QCOMPARE(rozklad->Label2->text(), QStringLiteral("Podaj liczbę naturalną:"));
        QCOMPARE(rozklad->Badaj->text(), QStringLiteral("Badaj"));
        QCOMPARE(rozklad->Liczba->text(), QStringLiteral("2"));
        QCOMPARE(rozklad->Wynik->text(), QString());
        QCOMPARE(rozklad->Wynik->width(), 249);
        // The gauge is a 4-pixel strip, 260 pixels long.
        QCOMPARE(rozklad->Tempo->size(), QSize(260, 4));
        QCOMPARE(rozklad->Tempo->geometry().bottom(), rozklad->height() - 5); // along the bottom edge
        QCOMPARE(rozklad->Tempo->progress(), 100);
        QTRY_VERIFY(rozklad->Liczba->hasFocus());
    }

    void results_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("2") << "2" << "To jest liczba pierwsza!";
        QTest::newRow("12") << "12" << "12=2*2*3";
        QTest::newRow("100") << "100" << "100=2*2*5*5";
        QTest::newRow("echoed as typed") << "0012" << "0012=2*2*3";
        // 3·3·11·73·101·137 = 99999999.
        QTest::newRow("99999999") << "99999999" << "99999999=3*3*11*73*101*137";
        QTest::newRow("nine digits") << "999999999" << "999999999=3*3*3*3*37*333667";
        // 536870912 is 2^29, so 2 appears 29 times. This is the longest result line among the
        // rows.
        QTest::newRow("2^29") << "536870912"
                              << "536870912=2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2*2";
        // clang-format on
    }
    void results() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        factorise(typed);
        QCOMPARE(rozklad->Wynik->text(), shown);
        QCOMPARE(rozklad->Tempo->progress(), 100);
    }

    // climbTo(top) builds the list 0, 1, ..., top, 100. For example, climbTo(7) is 0 to 7 followed
    // by 100, and climbTo(0) is just 0 and 100: the gauge jumps from 0 straight to the end.
    void gaugeClimbsAsTheSearchGoes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("series");
        QTest::newRow("100: step 1") << "100" << climbTo(7);
        QTest::newRow("1024: step 6 never reached") << "1024" << climbTo(0);
        QTest::newRow("99999989: prime") << "99999989" << climbTo(99);
    }
    void gaugeClimbsAsTheSearchGoes() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, series);
        // The watch is made before the click, so it sees the first paint at 0. It records each
        // painted value that differs from the one before.
        GaugeWatch watch(rozklad->Tempo);
        factorise(typed);
        QCOMPARE(watch.shown, series);
    }

    void aNineDigitPrimeIsAnsweredAtOnce() {
        // Trying every divisor up to half of it would take some 5 × 10^8 divisions.
        rozklad->Liczba->setText(QStringLiteral("999999937"));
        // The timer starts after setText, so only the click's work is measured against the 250 ms
        // limit.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(rozklad->Badaj, Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(rozklad->Wynik->text(), QStringLiteral("To jest liczba pierwsza!"));
        QVERIFY2(elapsed < 250, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void keyFilterKeepsDigitsOnly() {
        // Return ("\r") is filtered out too, along with letters, signs, punctuation and the space.
        type(rozklad->Liczba, QStringLiteral("a-1,.2 x\r"));
        QCOMPARE(rozklad->Liczba->text(), QStringLiteral("12"));
        type(rozklad->Liczba, QStringLiteral("12345678901"));
        QCOMPARE(rozklad->Liczba->text(), QStringLiteral("123456789")); // nine digits at most
    }

    void emptyOrBelow2GivesTheNotice_data() {
        QTest::addColumn<QString>("typed");
        // Every row is below 2 by value, including "00" and "01", and the empty field is tested
        // with them.
        for (const char* typed : {"", "0", "1", "00", "01"}) QTest::newRow(typed) << typed;
    }
    void emptyOrBelow2GivesTheNotice() {
        QFETCH(QString, typed);
        // A result is computed first, so resultMeanwhile can show that Wynik was emptied before
        // the notice appeared. The watch is made afterwards, so it sees only the refused input.
        factorise(QStringLiteral("12"));
        GaugeWatch watch(rozklad->Tempo);
        QString status, resultMeanwhile;
        answerNotice(&status, &resultMeanwhile);
        factorise(typed);
        QCOMPARE(status, QStringLiteral("Wpisz liczbę naturalną większą od 1"));
        QCOMPARE(resultMeanwhile, QString());
        QCOMPARE(rozklad->Wynik->text(), QString());
        QCOMPARE(w.host->statusText(), QString());
        QVERIFY(watch.shown.isEmpty()); // the gauge is not touched
        QCOMPARE(rozklad->Tempo->progress(), 100);
    }

    void pastedTextGivesTheErrorBoxAndTheWindowGoesOn() {
        factorise(QStringLiteral("12"));
        const ErrorBoxSeen box = errorBoxOf([&] {
            rozklad->Liczba->setText(QStringLiteral("12a")); // pasting bypasses the key filter
            QTest::mouseClick(rozklad->Badaj, Qt::LeftButton);
        });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(box.text, QStringLiteral("'12a' is not a valid integer value."));
        QCOMPARE(rozklad->Wynik->text(), QString());
        // After the failed conversion the gauge stands at 0 and Wynik is empty, so both were reset
        // before the text was read. The next valid search brings the gauge back to 100.
        QCOMPARE(rozklad->Tempo->progress(), 0);
        QCOMPARE(w.host->statusText(), QString());

        factorise(QStringLiteral("6"));
        QCOMPARE(rozklad->Wynik->text(), QStringLiteral("6=2*3"));
        QCOMPARE(rozklad->Tempo->progress(), 100);
    }

    void f1OpensTheFactorisationPage() {
        rozklad->activateWindow();
        QTRY_VERIFY(rozklad->isActiveWindow());
        // F1 in the number field opens the viewer straight at rozklad.html, whose example uses the
        // same form as the window's result.
        QTest::keyClick(rozklad->Liczba, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance());
        QTRY_VERIFY(ui::HelpViewer::instance()->isVisible());
        QCOMPARE(ui::HelpViewer::instance()->source().fileName(), QStringLiteral("rozklad.html"));
        QVERIFY(ui::HelpViewer::instance()->toPlainText().contains(QStringLiteral("100=2*2*5*5")));
        ui::helpQuit();
    }

    void closingClearsAndShowingSets2() {
        factorise(QStringLiteral("12"));
        QTest::mouseClick(w.host->PierwBut, Qt::LeftButton); // the host closes the factorisation window
        QVERIFY(!rozklad->isVisible());
        QVERIFY(w.host->RozklBut->isEnabled());
        // Unlike the factorial and power windows, closing this one empties the field and the
        // result at once. Showing it again puts 2 back.
        QCOMPARE(rozklad->Wynik->text(), QString());
        QCOMPARE(rozklad->Liczba->text(), QString());
        QTest::mouseClick(w.host->RozklBut, Qt::LeftButton);
        QCOMPARE(rozklad->Liczba->text(), QStringLiteral("2"));
        QCOMPARE(rozklad->Wynik->text(), QString());
        QCOMPARE(rozklad->Tempo->progress(), 100);
    }

    void czystkaClears() {
        factorise(QStringLiteral("12"));
        // Czystka is not visible, so click() is called on it directly. It empties the field
        // instead of putting back 2.
        rozklad->Czystka->click();
        QCOMPARE(rozklad->Wynik->text(), QString());
        QCOMPARE(rozklad->Liczba->text(), QString());
        QVERIFY(!rozklad->Czystka->isVisible());
    }

    void reachableByKeyboardAndNamed() {
        rozklad->activateWindow();
        QTRY_VERIFY(rozklad->isActiveWindow());
        rozklad->Liczba->setFocus();
        rozklad->Liczba->setText(QStringLiteral("4"));
        // Tab moves focus from the field to Badaj, and Space there factorises 4.
        QTest::keyClick(rozklad->Liczba, Qt::Key_Tab);
        QTRY_VERIFY(rozklad->Badaj->hasFocus());
        QTest::keyClick(rozklad->Badaj, Qt::Key_Space);
        QCOMPARE(rozklad->Wynik->text(), QStringLiteral("4=2*2"));
        QVERIFY(!rozklad->Liczba->accessibleName().isEmpty());
        QVERIFY(!spokenName(rozklad->Wynik).isEmpty());
        QVERIFY(!rozklad->Badaj->accessibleDescription().isEmpty());
        QCOMPARE(rozklad->Liczba->toolTip(), QString()); // the field has no hint
    }
};

QTEST_MAIN(TestORozklad)
#include "test_ORozklad.moc"
