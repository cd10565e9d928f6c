// What typing into a field tells a screen reader: the characters of an ordinary
// field, dots for a password field (a PIN, the teacher's password), nothing for a
// field that shows nothing. The screen reader is a recorder under the program's
// own handler of accessibility events.
#include "common/ui/spoken.h"
#include "window_test.h"

#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

namespace {

QStringList& told() {
    static QStringList log;
    return log;
}

// What a screen reader would be told of text typed, removed or replaced.
void screenReader(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextInserted:
        told() << QStringLiteral("+") + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        told() << QStringLiteral("-") + static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        told() << QStringLiteral("-") + update->textRemoved() << QStringLiteral("+") + update->textInserted();
        break;
    }
    default: break;
    }
}

} // namespace

class TestSpokenPassword : public QObject {
    Q_OBJECT
    bool listening_ = false;

private slots:
    void initTestCase() {
        QAccessible::installUpdateHandler(screenReader);
        kalkulin::ui::installAccessibility();
        listening_ = kalkulin::test::Announcements::listening();
    }

    void typedCharactersAsTheFieldShowsThem_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        const QString dot(QChar(0x25CF));
        QTest::newRow("Normal") << int(QLineEdit::Normal)
                                << QStringList{"+4", "+2", "-2", "-4", "+7", "-7", "+9"};
        QTest::newRow("Password") << int(QLineEdit::Password)
                                  << QStringList{"+" + dot, "+" + dot, "-" + dot, "-" + dot,
                                                 "+" + dot, "-" + dot, "+" + dot};
        QTest::newRow("PasswordEchoOnEdit")
            << int(QLineEdit::PasswordEchoOnEdit)
            << QStringList{"+" + dot, "+" + dot, "-" + dot, "-" + dot, "+" + dot, "-" + dot, "+" + dot};
        QTest::newRow("NoEcho") << int(QLineEdit::NoEcho) << QStringList{"+", "+", "-", "-", "+", "-", "+"};
    }
    void typedCharactersAsTheFieldShowsThem() {
        if (!listening_) QSKIP("events go out only with an accessibility bus (the _a11y run)");
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        QLineEdit field;
        field.setEchoMode(QLineEdit::EchoMode(mode));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        told().clear();
        QTest::keyClicks(&field, "42");
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_7);
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_9); // typed over the selection
        QCOMPARE(told(), expected);
    }
};

QTEST_MAIN(TestSpokenPassword)
#include "test_spoken_password.moc"
