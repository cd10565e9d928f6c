// The quiz's first checked answer asks "Kto ćwiczy?" under a real window manager
// (run by tests/x11/with_wm.sh), with real key presses: the window is the active
// one with the keyboard in "Klasa", the pupil chooses class and name, types the
// PIN and Enter takes them; the keyboard then goes back to the quiz.
#include "common/ui/ColorButton.h"
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "tuczen_focus.h"

#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

class TestClassFocus : public QObject {
    Q_OBJECT
    ClassOfFour class_;
    kalkulin2::Windows w;

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        w.host->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.host));
        QTRY_VERIFY(QApplication::activeWindow() == w.host);
    }

    void theQuizsFirstAnswerAsksWithTheKeyboardThere() {
        w.host->PisBut->setFocus();
        pressKeys({QStringLiteral("Return")});
        QTRY_VERIFY_WITH_TIMEOUT(w.form1.ifMade() && QApplication::activeWindow() == w.form1, 5000);
        QTRY_COMPARE(activeXWindow(), w.form1->winId());
        QTRY_COMPARE(QApplication::focusWidget(), w.form1->Nastepny);
        pressKeys({QStringLiteral("Return")}); // the first question
        QTRY_COMPARE(QApplication::focusWidget(), w.form1->ECyfra);

        Asked asked;
        answerAskedWithKeys(asked, true);
        typeText(QStringLiteral("123"));
        QTRY_COMPARE(w.form1->ECyfra->text(), QStringLiteral("123"));
        pressKeys({QStringLiteral("Return")}); // checked: the first result
        QTRY_VERIFY_WITH_TIMEOUT(asked.shown && !QApplication::activeModalWidget(), 20000);
        QVERIFY2(asked.active, qPrintable(asked.state));
        QVERIFY2(asked.focusInFirst, qPrintable(asked.state));
        QVERIFY(asked.typedIntoIt);
        QVERIFY(records::classSync()); // Enter took the pupil
        QTRY_VERIFY(QApplication::activeWindow() == w.form1);
    }
};

QTEST_MAIN(TestClassFocus)
#include "test_class_focus.moc"
