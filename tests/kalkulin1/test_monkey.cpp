// A monkey drives Kalkulin 1 with a few thousand random but valid user events:
// launchers, typing and pasting random texts, button clicks, menu choices, timer
// ticks, closing windows, answering notices and error boxes. It passes when
// nothing crashes, hangs or reports, and every window is still usable at the end.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

// Texts a pupil might paste: numbers at every edge, separators, signs, blanks,
// letters, Polish letters, long runs.
const QStringList kPasted = {
    QString(),
    QStringLiteral("0"),
    QStringLiteral("00"),
    QStringLiteral("1"),
    QStringLiteral("2"),
    QStringLiteral("12"),
    QStringLiteral("99999"),
    QStringLiteral("2147483647"),
    QStringLiteral("2147483648"),
    QStringLiteral("-1"),
    QStringLiteral("-2147483648"),
    QStringLiteral("+5"),
    QStringLiteral(" 7"),
    QStringLiteral("0x1F"),
    QStringLiteral("1,5"),
    QStringLiteral("1.5"),
    QStringLiteral(","),
    QStringLiteral("1e9999"),
    QStringLiteral("MCMXCIV"),
    QStringLiteral("IIII"),
    QStringLiteral("mmmm"),
    QStringLiteral("FF"),
    QStringLiteral("zażółć"),
    QStringLiteral("999999999999999999999"),
    QString(300, QLatin1Char('9')),
    QStringLiteral("12a"),
    QStringLiteral("\t"),
    QStringLiteral("-"),
};

class Monkey {
public:
    explicit Monkey(quint32 seed) : rng_(seed) {}

    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_.bounded(n)); }
    template <class T> T* pickFrom(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[pick(int(list.size()))];
    }

    QString randomText() {
        if (pick(3) == 0) return kPasted[pick(int(kPasted.size()))];
        QString text;
        const int length = pick(12);
        const QString alphabet = QStringLiteral("0123456789-+,. eEIVXLCDMabcfxząęł");
        for (int i = 0; i < length; ++i) text += alphabet[pick(int(alphabet.size()))];
        return text;
    }

    QString typedText() { // QTest types ASCII only
        QString text;
        const int length = pick(8);
        const QString alphabet = QStringLiteral("0123456789-+,. eEIVXLCDMivxlcdmabfz");
        for (int i = 0; i < length; ++i) text += alphabet[pick(int(alphabet.size()))];
        return text;
    }

private:
    QRandomGenerator rng_;
};

QList<QWidget*> visibleWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isModal() && w->objectName() != QLatin1String("HelpViewer")) out << w;
    return out;
}

template <class T> QList<T*> usable(QWidget* window) {
    QList<T*> out;
    for (T* child : window->findChildren<T*>())
        if (child->isVisibleTo(window) && child->isEnabled()) out << child;
    return out;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;
    QTimer answerer;
    int modalsAnswered = 0;
    QSet<QString> visited;

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
        // Notices, error boxes and dialogs are answered as a pupil would: Ok, Enter or closing.
        answerer.setInterval(2);
        connect(&answerer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            ++modalsAnswered;
            if (modalsAnswered % 3 == 0) {
                modal->close();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            } else {
                modal->close();
            }
        });
        answerer.start();
    }

    void randomEvents() {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("monkey seed %u", seed);
        Monkey monkey(seed);
        const int events = 5000;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < events && clock.elapsed() < 120000; ++i) {
            const QList<QWidget*> windows = visibleWindows();
            if (windows.isEmpty()) {
                w.host->show();
                continue;
            }
            QWidget* window = monkey.pickFrom(windows);
            visited.insert(window->objectName());
            switch (monkey.pick(9)) {
            case 0: { // a launcher
                if (!w.host->isVisible()) break;
                QList<QAbstractButton*> enabled;
                for (auto* launcher : w.host->launchers())
                    if (launcher->isEnabled()) enabled << launcher;
                if (auto* launcher = monkey.pickFrom(enabled)) launcher->click();
                break;
            }
            case 1: // typing
                if (auto* field = monkey.pickFrom(usable<QLineEdit>(window))) {
                    field->setFocus();
                    if (monkey.pick(2)) field->clear();
                    QTest::keyClicks(field, monkey.typedText());
                }
                break;
            case 2: // pasting
                if (auto* field = monkey.pickFrom(usable<QLineEdit>(window)))
                    field->setText(monkey.randomText());
                break;
            case 3:
            case 4: // a button
                if (auto* button = monkey.pickFrom(usable<QAbstractButton>(window))) button->click();
                break;
            case 5: { // a menu choice
                QList<QAction*> actions;
                for (QAction* action : window->findChildren<QAction*>())
                    if (action->isEnabled() && action->isVisible() && !action->menu() &&
                        !action->isSeparator())
                        actions << action;
                if (auto* action = monkey.pickFrom(actions)) action->trigger();
                break;
            }
            case 6: { // a timer tick
                QList<QTimer*> timers;
                for (QTimer* timer : window->findChildren<QTimer*>())
                    if (timer->isActive()) timers << timer;
                if (auto* timer = monkey.pickFrom(timers))
                    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
                break;
            }
            case 7: // a key the window itself handles
                QTest::keyClick(window, monkey.pick(2) ? Qt::Key_Return : Qt::Key_Escape);
                break;
            case 8: // closing a window now and then
                if (monkey.pick(4) == 0 && window != w.host) window->close();
                break;
            }
            if (i % 50 == 0) QTest::qWait(1);
        }
        qInfo("modal windows answered: %d; windows driven: %s", modalsAnswered,
              qPrintable(QStringList(visited.begin(), visited.end()).join(QLatin1Char(' '))));
        // Every launcher's window, the drill's and the main window got events.
        QVERIFY2(visited.size() >= 11, "the monkey did not reach every window");
    }

    void everyWindowIsStillUsable() {
        for (QWidget* window : visibleWindows())
            if (window != w.host) window->close();
        if (!w.host->isVisible()) w.host->show();
        QTRY_VERIFY(w.host->isVisible());
        for (auto* launcher : w.host->launchers())
            if (w.host->moduleOf(launcher) && launcher != w.host->currentLauncher())
                QVERIFY2(launcher->isEnabled(), qPrintable(launcher->objectName()));
        w.host->launch(w.host->NwdBut);
        QVERIFY(w.nwdz->isVisible());
        w.nwdz->Liczb1->setText(QStringLiteral("12"));
        w.nwdz->Liczb2->setText(QStringLiteral("18"));
        w.nwdz->Badaj->click();
        QCOMPARE(w.nwdz->Wynik->text(), QStringLiteral("NWD(12,18)=6"));
        QCOMPARE(w.nwdz->Wynik2->text(), QStringLiteral("NWW(12,18)=36"));
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
