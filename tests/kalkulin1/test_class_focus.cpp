// The drill's first checked answer asks "Kto ćwiczy?" under a real window manager
// (run by tests/x11/with_wm.sh), with real key presses: the window is the active
// one with the keyboard in "Klasa", and Escape leaves it, the pupil practising
// without a class with the keyboard back in the drill.
#include "common/ui/ColorButton.h"
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/startup.h"
#include "tuczen_focus.h"

#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestClassFocus : public QObject {
    Q_OBJECT
    ClassOfFour class_;
    kalkulin1::Windows w;

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
        QTRY_VERIFY(QApplication::activeWindow() == w.host);
    }

    void theDrillsFirstAnswerAsksWithTheKeyboardThere() {
        w.host->Rachuj->setFocus();
        pressKeys({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(w.menue.ifMade() && QApplication::activeWindow() == w.menue, 5000);
        QTRY_COMPARE(activeXWindow(), w.menue->winId());
        pressKeys({QStringLiteral("Return")}); // the first question; digits go to its answer
        QTRY_COMPARE(QApplication::focusWidget(), w.menue->Sprawdz);

        Asked asked;
        answerAskedWithKeys(asked, false);
        typeText(QStringLiteral("5"));
        QTRY_COMPARE(w.menue->Wynik->text(), QStringLiteral("5"));
        pressKeys({QStringLiteral("Return")}); // checked: the first result
        QTRY_VERIFY_WITH_TIMEOUT(asked.shown && !QApplication::activeModalWidget(), 20000);
        QVERIFY2(asked.active, qPrintable(asked.state));
        QVERIFY2(asked.focusInFirst, qPrintable(asked.state));
        QVERIFY(asked.typedIntoIt);
        QVERIFY(!records::classSync()); // Escape: no pupil, the results stay here
        QTRY_VERIFY(QApplication::activeWindow() == w.menue);
    }
};

QTEST_MAIN(TestClassFocus)
#include "test_class_focus.moc"
