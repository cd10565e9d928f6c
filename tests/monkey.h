#pragma once
// What the monkey tests of both programs share: a seeded source of random choices
// and texts, the windows on the screen and their usable controls, the answerer of
// notices and error boxes, one random user event, and a run of random events
// under the program's own event loop (exec), where a window whose closing ends the
// program shows as a run that ended too early.
//
// The seed is printed; KALKULIN_MONKEY_SEED=<seed> repeats a run.
#include "window_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace kalkulin::test {

// The seed of this run: KALKULIN_MONKEY_SEED when set, a fresh one otherwise.
inline quint32 monkeySeed() {
    bool given = false;
    const quint32 seed = qEnvironmentVariable("KALKULIN_MONKEY_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::global()->generate();
}

class Monkey {
public:
    // `pasted`: texts a pupil might paste; `alphabet`: what random pasted texts are
    // made of; `keys`: what is typed key by key (QTest types ASCII only).
    Monkey(quint32 seed, QStringList pasted, QString alphabet, QString keys)
        : rng_(seed), pasted_(std::move(pasted)), alphabet_(std::move(alphabet)), keys_(std::move(keys)) {}

    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(rng_.bounded(n)); }
    template <class T> T* pickFrom(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[pick(int(list.size()))];
    }

    QString randomText() {
        if (pick(3) == 0) return pasted_[pick(int(pasted_.size()))];
        QString text;
        const int length = pick(12);
        for (int i = 0; i < length; ++i) text += alphabet_[pick(int(alphabet_.size()))];
        return text;
    }

    QString typedText() {
        QString text;
        const int length = pick(8);
        for (int i = 0; i < length; ++i) text += keys_[pick(int(keys_.size()))];
        return text;
    }

private:
    QRandomGenerator rng_;
    QStringList pasted_;
    QString alphabet_;
    QString keys_;
};

// The windows on the screen a pupil can reach: not the modal ones, not the help.
inline QList<QWidget*> visibleWindows() {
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

// Answers notices, error boxes and dialogs as a pupil would: Ok, Enter or closing.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer() {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            ++answered_;
            if (answered_ % 3 == 0) {
                modal->close();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            } else {
                modal->close();
            }
        });
        timer_.start();
    }
    int answered() const { return answered_; }

private:
    QTimer timer_;
    int answered_ = 0;
};

// What a monkey drives: the main window, and the launchers a pupil can click now
// (disabled ones too: clicking them does nothing).
struct Playground {
    QWidget* host = nullptr;
    std::function<QList<QAbstractButton*>()> launchers;
};

// One random user event: the window it went to (nullptr when there was none on
// the screen and the main window was shown again) and what it was.
struct Event {
    QWidget* window = nullptr;
    QString what;
};

inline QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

inline Event randomEvent(Monkey& monkey, const Playground& ground) {
    const QList<QWidget*> windows = visibleWindows();
    if (windows.isEmpty()) {
        ground.host->show();
        return {nullptr, QStringLiteral("showing the main window")};
    }
    QWidget* window = monkey.pickFrom(windows);
    Event event{window, nameOf(window) + QStringLiteral(": nothing")};
    const auto did = [&event, window](const QString& what, const QObject* on = nullptr) {
        event.what =
            nameOf(window) + QStringLiteral(": ") + what + (on ? QLatin1Char(' ') + nameOf(on) : QString());
    };
    switch (monkey.pick(11)) {
    case 0:
    case 1: // a launcher
        if (!ground.host->isVisible()) break;
        if (auto* launcher = monkey.pickFrom(ground.launchers())) {
            did(QStringLiteral("launcher"), launcher);
            launcher->click();
        }
        break;
    case 2: // typing
        if (auto* field = monkey.pickFrom(usable<QLineEdit>(window))) {
            const QString keys = monkey.typedText();
            did(QStringLiteral("typing '%1' into").arg(keys), field);
            field->setFocus();
            if (monkey.pick(2)) field->clear();
            QTest::keyClicks(field, keys);
        }
        break;
    case 3: // pasting
        if (auto* field = monkey.pickFrom(usable<QLineEdit>(window))) {
            const QString text = monkey.randomText();
            did(QStringLiteral("pasting '%1' into").arg(text), field);
            field->setText(text);
        }
        break;
    case 4:
    case 5: // a button
        if (auto* button = monkey.pickFrom(usable<QAbstractButton>(window))) {
            did(QStringLiteral("button"), button);
            button->click();
        }
        break;
    case 6: { // a menu choice
        QList<QAction*> actions;
        for (QAction* action : window->findChildren<QAction*>())
            if (action->isEnabled() && action->isVisible() && !action->menu() && !action->isSeparator())
                actions << action;
        if (auto* action = monkey.pickFrom(actions)) {
            did(QStringLiteral("menu choice"), action);
            action->trigger();
        }
        break;
    }
    case 7: { // a timer tick
        QList<QTimer*> timers;
        for (QTimer* timer : window->findChildren<QTimer*>())
            if (timer->isActive()) timers << timer;
        if (auto* timer = monkey.pickFrom(timers)) {
            did(QStringLiteral("tick of"), timer);
            QMetaObject::invokeMethod(timer, "timeout");
        }
        break;
    }
    case 8: { // a key the window itself handles
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1};
        const Qt::Key key = keys[monkey.pick(5)];
        did(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
        QTest::keyClick(window, key);
        break;
    }
    case 9: // closing a window now and then
        if (monkey.pick(4) == 0 && window != ground.host) {
            did(QStringLiteral("closing the window"));
            window->close();
        }
        break;
    case 10: // minimising the main window now and then, and bringing it back
        if (monkey.pick(8) == 0 && ground.host->isVisible()) {
            did(QStringLiteral("minimising and restoring the main window"));
            ground.host->showMinimized();
            ground.host->showNormal();
        }
        break;
    }
    return event;
}

// Random events from the program's own event loop (exec), `events` of them 5 ms
// apart (while a modal window is up, the next one waits until it is answered),
// then the `last` steps; the last of them must be the one that ends the program.
// `lastEvent` tells the last random event taken.
inline LoopEnd randomEventsInTheLoop(Monkey& monkey, const Playground& ground, int events,
                                     const std::vector<Step>& last, QString& lastEvent) {
    std::vector<Step> steps;
    for (int i = 0; i < events; ++i)
        steps.push_back({QStringLiteral("event %1").arg(i),
                         [&monkey, &ground, &lastEvent] { lastEvent = randomEvent(monkey, ground).what; }});
    steps.insert(steps.end(), last.begin(), last.end());
    return runSteps(steps, 5);
}

// The program's own event loop: `events` random events, then the check of every
// window, a return to the main window and closing it. The run must end at that
// last step and no earlier, with code 0, and the check must find nothing broken.
inline void keepsRunningUntilTheMainWindowCloses(Monkey& monkey, const Playground& ground, int events,
                                                  const std::function<QStringList()>& problems,
                                                  const std::function<void()>& backToTheMainWindow) {
    QStringList found;
    QString lastEvent;
    const QString last = QStringLiteral("closing the main window");
    const LoopEnd end = randomEventsInTheLoop(
        monkey, ground, events,
        {{QStringLiteral("checking the windows"), [&] { found = problems(); }},
         {QStringLiteral("back to the main window"), backToTheMainWindow},
         {last, [&ground] { ground.host->close(); }}},
        lastEvent);
    QVERIFY2(end.running == last, qPrintable(QStringLiteral("ended at %1 (%2)").arg(end.running, lastEvent)));
    QCOMPARE(end.code, 0);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

} // namespace kalkulin::test
