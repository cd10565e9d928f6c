// The GCD/LCM window as the pupil uses it: opened by its launcher, typed into,
// computed, warned, cleared.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

// Qt Test runs initTestCase first and then the private slots in the order they are declared. Every
// slot works on the same windows, so each test starts from whatever the one before it left. The
// launcher slot opens the GCD/LCM window, and every later slot types into that window.
class TestONwd : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    natural::TNwdz* nwd = nullptr;

    // The numbers are typed key by key, so they pass through each field's key filter. Clicking
    // Badaj then writes the NWD line into Wynik and the NWW line into Wynik2.
    void compute(const QString& first, const QString& second) {
        type(nwd->Liczb1, first);
        type(nwd->Liczb2, second);
        QTest::mouseClick(nwd->Badaj, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        nwd = w.nwdz;
    }

    void launcherShowsTheWindowBesideTheHost() {
        QTest::mouseClick(w.host->NwdBut, Qt::LeftButton);
        QVERIFY(nwd->isVisible());
        QCOMPARE(nwd->pos(), besideHost(w.host));
        QCOMPARE(nwd->size(), QSize(279, 203));
        // The launcher stays disabled while its window is shown, so reopening later goes through
        // launch rather than a click on this button.
        QVERIFY(!w.host->NwdBut->isEnabled());
        QCOMPARE(nwd->Liczb1->text(), QStringLiteral("2"));
        QCOMPARE(nwd->Liczb2->text(), QStringLiteral("2"));
        QTRY_VERIFY(nwd->Liczb1->hasFocus());
    }

    // Each row gives the two field texts and the two lines expected. The lines echo the text as
    // typed, so "007" appears as 007 while its value 7 gives NWW 35. NWW is the product divided by
    // NWD, as in 12·18/6 = 36. Swapping the inputs only swaps them in the text.
    void results_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("nwdLine");
        QTest::addColumn<QString>("nwwLine");
        QTest::newRow("12 18") << "12"
                               << "18"
                               << "NWD(12,18)=6"
                               << "NWW(12,18)=36";
        QTest::newRow("18 12") << "18"
                               << "12"
                               << "NWD(18,12)=6"
                               << "NWW(18,12)=36";
        QTest::newRow("1 5") << "1"
                             << "5"
                             << "NWD(1,5)=1"
                             << "NWW(1,5)=5";
        // 99999 and 99998 are consecutive, so NWD is 1 and NWW is their full product, 9999700002.
        // That is more than a 32-bit integer holds.
        QTest::newRow("ten digits") << "99999"
                                    << "99998"
                                    << "NWD(99999,99998)=1"
                                    << "NWW(99999,99998)=9999700002";
        QTest::newRow("leading zeros") << "007"
                                       << "5"
                                       << "NWD(007,5)=1"
                                       << "NWW(007,5)=35";
    }
    void results() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, nwdLine);
        QFETCH(QString, nwwLine);
        compute(first, second);
        QCOMPARE(nwd->Wynik->text(), nwdLine);
        QCOMPARE(nwd->Wynik2->text(), nwwLine);
    }

    void keyFilterKeepsDigitsAndBackspace() {
        type(nwd->Liczb1, QStringLiteral("a-1,.2 x"));
        QCOMPARE(nwd->Liczb1->text(), QStringLiteral("12"));
        QTest::keyClick(nwd->Liczb1, Qt::Key_Backspace);
        QCOMPARE(nwd->Liczb1->text(), QStringLiteral("1"));
        // "1234567" yields "12345", not an append to the "1" left over. So type starts from an
        // empty field, and the filter drops every key after the fifth digit.
        type(nwd->Liczb1, QStringLiteral("1234567"));
        QCOMPARE(nwd->Liczb1->text(), QStringLiteral("12345")); // five digits at most
    }

    void emptyFieldGivesTheNotice() {
        compute("12", "18");
        QString shownStatus;
        QPoint shownAt;
        int shownWidth = 0;
        // The notice is modal and appears during compute's click, so the handler must be set up
        // before compute runs. It records the status line, the position and the width while the
        // notice is up, then presses the notice's button so compute can return.
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("TStop"));
            shownStatus = w.host->statusText();
            shownAt = modal->pos();
            shownWidth = modal->width();
            QTest::mouseClick(w.stop->ColorButton1, Qt::LeftButton);
        });
        compute("", "5");
        QCOMPARE(shownStatus, QStringLiteral("Wpisz liczby większe od 0"));
        // The notice sits at a fixed offset from the host's frame corner, not beside the GCD/LCM
        // window.
        QCOMPARE(shownAt, w.host->frameGeometry().topLeft() + QPoint(5, 225));
        QCOMPARE(shownWidth, 101);
        // Answering the notice clears the status text it had set.
        QCOMPARE(w.host->statusText(), QString());
        QCOMPARE(nwd->Wynik->text(), QStringLiteral("NWD(12,18)=6")); // earlier results stay
    }

    void zeroGivesTheNotice() {
        // "00" passes the key filter but has the value 0, so it is refused like an empty field.
        QCOMPARE(noticeOf(w.host, [&] { compute("00", "5"); }), QStringLiteral("Wpisz liczby większe od 0"));
    }

    // setText puts in text the key filter would have refused. The conversion then fails with a
    // critical box, the earlier NWD line stays, and the status line is not touched.
    void pastedTextGivesTheErrorBox() {
        compute("12", "18");
        const ErrorBoxSeen box = errorBoxOf([&] {
            nwd->Liczb1->setText(QStringLiteral("12a")); // pasting bypasses the key filter
            QTest::mouseClick(nwd->Badaj, Qt::LeftButton);
        });
        QCOMPARE(box.title, QStringLiteral("Kalkulin 1"));
        // The message quotes the field's text exactly as it stands.
        QCOMPARE(box.text, QStringLiteral("'12a' is not a valid integer value."));
        QVERIFY(box.critical);
        QCOMPARE(nwd->Wynik->text(), QStringLiteral("NWD(12,18)=6"));
        QCOMPARE(w.host->statusText(), QString());
    }

    void followsTheHostWithin100ms() {
        w.host->move(w.host->pos() + QPoint(40, 30));
        // Waiting 150 ms leaves a margin over the 100 ms the window may take to follow the host to
        // its new place.
        QTest::qWait(150);
        QCOMPARE(nwd->pos(), besideHost(w.host));
    }

    // A result and a status text are left behind on purpose. Showing the window again must put "2"
    // back in both fields, empty both result lines and clear the host's status.
    void reopeningStartsClean() {
        compute("12", "18");
        w.host->setStatusText(QStringLiteral("coś"));
        w.host->launch(w.host->NwdBut); // the GCD/LCM window is closed and shown again
        QVERIFY(nwd->isVisible());
        QCOMPARE(nwd->Liczb1->text(), QStringLiteral("2"));
        QCOMPARE(nwd->Liczb2->text(), QStringLiteral("2"));
        QCOMPARE(nwd->Wynik->text(), QString());
        QCOMPARE(nwd->Wynik2->text(), QString());
        QCOMPARE(w.host->statusText(), QString());
    }

    // Only the two fields and Badaj need spoken names. Pressing Escape in the active GCD/LCM
    // window hands activation back to the host.
    void everyControlIsNamedForScreenReaders() {
        for (QWidget* control : {static_cast<QWidget*>(nwd->Liczb1), static_cast<QWidget*>(nwd->Liczb2),
                                 static_cast<QWidget*>(nwd->Badaj)})
            QVERIFY2(!spokenName(control).isEmpty(), qPrintable(control->objectName()));
        nwd->activateWindow();
        QTRY_VERIFY(nwd->isActiveWindow());
        QTest::keyClick(nwd, Qt::Key_Escape); // back to the launchers from the keyboard
        QTRY_VERIFY(w.host->isActiveWindow());
        QCOMPARE(nwd->Liczb1->accessibleDescription(), QStringLiteral("Tu wpisz liczbę naturalną"));
        QVERIFY(nwd->Badaj->focusPolicy() & Qt::TabFocus);
    }
};

QTEST_MAIN(TestONwd)
#include "test_ONwd.moc"
