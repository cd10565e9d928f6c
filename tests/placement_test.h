#pragma once
// What the placement tests under a real window manager share (run by
// tests/x11/with_wm.sh): the main window's frame as the window manager reports it,
// and whether a window's frame lies wholly on the screen.
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

namespace kalkulin::test {

// The main window's outer frame as the window manager has it, once it has framed it.
inline QPoint realFrame(QWidget* host) {
    if (!QTest::qWaitFor([host] { return !host->windowHandle()->frameMargins().isNull(); }, 3000))
        qWarning("the window manager reported no frame");
    return host->windowHandle()->framePosition();
}

// The window, just shown, has its frame wholly on the screen's free area once the
// window manager has framed it.
inline void checkWhollyOnScreen(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    QTest::qWait(500); // the window manager has framed it
    const QRect frame(window->windowHandle()->framePosition(),
                      window->windowHandle()->frameGeometry().size());
    qInfo() << window->objectName() << "frame" << frame << "on" << screen;
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
}

} // namespace kalkulin::test
