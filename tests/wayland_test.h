#pragma once
// What the Wayland window tests share (run by tests/wayland/with_weston.sh, on a
// compositor with no XWayland, where the program cannot place its own windows).
// A tool window is a part of the main window there, at the place it has beside
// it elsewhere: the main window's outer frame + (125, 50), read in Qt's global
// coordinates through the main window. Keys go in through the window, as the
// compositor hands them over, so they reach whatever has the keyboard.
#include "common/logic/failure.h"
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/StopP.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegion>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace kalkulin::test {

// A key pressed and released in the window that holds `widget`.
inline void keyInto(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget->window()->windowHandle(), key);
}

// Answers each modal window shown while it lives, after reading it: only those
// that come, so an action that shows none leaves nothing behind.
class ModalAnswers {
public:
    explicit ModalAnswers(std::function<void(QWidget*)> answer) : poll_(std::make_unique<QTimer>()) {
        poll_->setInterval(5);
        QObject::connect(poll_.get(), &QTimer::timeout, [this, answer = std::move(answer)] {
            if (QWidget* modal = QApplication::activeModalWidget();
                modal && modal->isVisible() && modal != last_) {
                last_ = modal;
                answer(modal);
            } else if (!modal) {
                last_ = nullptr;
            }
        });
        poll_->start();
    }

private:
    std::unique_ptr<QTimer> poll_;
    QWidget* last_ = nullptr;
};

// The launcher's tool window, opened by `press`: inside the main window at its
// place and wholly on view, the keyboard in it (a digit typed lands in its field,
// Enter presses its action button, Escape gives the keyboard back to the
// launchers), and closed by the host with its launcher enabled again.
inline void checkToolWindow(ui::HostWindow* host, QAbstractButton* launcher,
                            const std::function<void()>& press) {
    press();
    ui::ModuleWindow* module = host->madeModuleOf(launcher);
    QVERIFY(module);
    QVERIFY(module->isVisible());
    QCOMPARE(module->parentWidget(), host);

    const QPoint frame = host->windowHandle()->framePosition();
    QTRY_COMPARE(module->mapToGlobal(QPoint(0, 0)), frame + ui::HostWindow::kModuleOffset);
    qInfo() << launcher->objectName() << "main window frame at" << frame << "margins"
            << host->windowHandle()->frameMargins() << "tool window at" << module->pos()
            << "in the main window";
    // Wholly on view: inside the main window and above everything else in it.
    const QRect inner = module->geometry().adjusted(1, 1, -2, -2);
    for (const QPoint point : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        QWidget* seen = host->childAt(point);
        QVERIFY2(seen == module || module->isAncestorOf(seen),
                 qPrintable(QStringLiteral("%1,%2: %3")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(seen ? seen->objectName() : "-")));
    }

    QWidget* focus = host->focusWidget();
    QVERIFY2(focus && module->isAncestorOf(focus),
             qPrintable(focus ? focus->objectName() : QStringLiteral("-")));
    if (auto* field = qobject_cast<QLineEdit*>(focus); field && !field->isReadOnly()) {
        field->clear();
        keyInto(host, Qt::Key_7);
        QCOMPARE(field->text(), QStringLiteral("7"));
    }
    if (QAbstractButton* action = module->actionButton()) {
        QSignalSpy pressed(action, &QAbstractButton::clicked);
        ModalAnswers notices([](QWidget* modal) { keyInto(modal, Qt::Key_Return); });
        keyInto(host, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
    }
    keyInto(host, Qt::Key_Escape);
    focus = host->focusWidget();
    QVERIFY(focus && !module->isAncestorOf(focus) && focus->isEnabled());
    QVERIFY(host->launcherList().contains(qobject_cast<ui::ColorButton*>(focus)));

    host->closeCurrent();
    QVERIFY(!module->isVisible());
    QVERIFY(launcher->isEnabled());
}

// The notice: shown as a window of its own, its "Ok" taken by Enter, which ends
// it and empties the status bar.
inline void checkNotice(ui::HostWindow* host) {
    bool shown = false;
    ModalAnswers ok([host, &shown](QWidget* modal) {
        shown = modal == host->noticeWindow() && modal->isWindow() && QTest::qWaitForWindowExposed(modal);
        keyInto(modal, Qt::Key_Return);
    });
    host->notice(QStringLiteral("Wpisz liczby większe od 0"));
    QVERIFY(shown);
    QCOMPARE(host->statusText(), QString());
    QVERIFY(!host->noticeWindow()->isVisible());
}

// The error box of a failure an action does not catch: on the screen, and Enter ends it.
inline void checkErrorBox() {
    QString text;
    ModalAnswers ok([&text](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && QTest::qWaitForWindowExposed(box))
            text = box->text();
        keyInto(modal, Qt::Key_Return);
    });
    ui::guarded([] { throw Failure("'12a' is not a valid integer value"); });
    QCOMPARE(text, QStringLiteral("'12a' is not a valid integer value."));
    QVERIFY(!QApplication::activeModalWidget());
}

// The help: "?" opens it on the screen, Escape closes it.
inline void checkHelp(ui::HostWindow* host) {
    host->helpButton()->click();
    ui::HelpViewer* viewer = ui::HelpViewer::instance();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    keyInto(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

// A trainer: the main window gives way to it, it has the keyboard, and closing it
// by the desktop brings the main window back with the launcher enabled.
inline void checkTrainer(ui::HostWindow* host, QAbstractButton* launcher) {
    launcher->click();
    QWidget* trainer = host->trainerOf(launcher).get();
    QVERIFY(trainer);
    QVERIFY(QTest::qWaitForWindowExposed(trainer));
    QVERIFY(!host->isVisible());
    QWidget* focus = trainer->focusWidget();
    QVERIFY(focus && focus->isVisible() && focus->isEnabled());
    trainer->windowHandle()->close();
    QTRY_VERIFY(!trainer->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QVERIFY(launcher->isEnabled());
}

} // namespace kalkulin::test
