#pragma once
// "Kto ćwiczy?" met from the keyboard alone under a real window manager (run by
// tests/x11/with_wm.sh): the keys are real X key presses (xdotool), as a pupil's
// are, so the window manager sees them and decides who gets the keyboard. The
// class server is one in memory with a class "4a" of one pupil.
#include "common/records/ClassSync.h"
#include "common/records/Journal.h"
#include "common/records/TUczen.h"
#include "common/records/fake_class_server.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace kalkulin::test {

// Real key presses into whatever window has the keyboard; xdotool's names.
inline void pressKeys(const QStringList& keys) {
    QVERIFY(QProcess::startDetached(
        QStringLiteral("xdotool"),
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys));
}
inline void typeText(const QString& text) {
    QVERIFY(QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("type"), text}));
}

// The window the window manager has made active (_NET_ACTIVE_WINDOW), 0 if none.
inline WId activeXWindow() {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!xdotool.waitForFinished(3000)) return 0;
    return xdotool.readAllStandardOutput().trimmed().toULongLong();
}

// A kalkulin.ini in a folder of XDG_CONFIG_DIRS, and a class server in memory.
struct ClassOfFour {
    QTemporaryDir dir;
    std::shared_ptr<FakeClassLedger> ledger = std::make_shared<FakeClassLedger>();

    ClassOfFour() {
        QDir().mkpath(dir.filePath(QStringLiteral("xdg/kalkulin")));
        QFile ini(dir.filePath(QStringLiteral("xdg/kalkulin/kalkulin.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[serwer]\nhost=127.0.0.1\nport=5433\nca=ca.crt\nhaslo=x\n");
        qputenv("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("xdg")).toUtf8());
        ledger->classes = {{1, QStringLiteral("4a")}};
        ledger->pupils[1] = {{11, QStringLiteral("Ala Nowak")}};
        records::setClassServerMaker(
            [l = ledger](const records::ClassConfig&) { return std::make_unique<FakeClassServer>(l); });
        records::restartJournal(dir.filePath(QStringLiteral("wyniki.sqlite")));
        records::restartClass();
    }
};

// What the pupil met in "Kto ćwiczy?".
struct Asked {
    bool shown = false;
    bool active = false;       // the active window, for Qt and for the window manager
    bool focusInFirst = false; // the keyboard in "Klasa"
    bool typedIntoIt = false;  // a real Down chose the class
    QString state;             // what was seen, for the message
};

// Once "Kto ćwiczy?" is up (it runs inside the trainer's key handler), checks where
// the keyboard is, chooses the class with a real Down and then either leaves with
// Escape or chooses the pupil, types the PIN and presses Enter.
inline void answerAskedWithKeys(Asked& asked, bool enter) {
    auto* poll = new QTimer;
    poll->setInterval(20);
    auto since = std::make_shared<QElapsedTimer>();
    QObject::connect(poll, &QTimer::timeout, [poll, since, &asked, enter] {
        auto* ask = qobject_cast<records::TUczen*>(QApplication::activeModalWidget());
        if (!ask || !ask->isVisible()) return;
        if (!since->isValid()) since->start();
        asked.shown = true;
        // The window manager's word and Qt's, and the class list has come.
        const bool active = QApplication::activeWindow() == ask && activeXWindow() == ask->winId();
        const bool inFirst = QApplication::focusWidget() == ask->Klasa;
        if (!(active && inFirst) && since->elapsed() < 3000) return;
        poll->stop();
        poll->deleteLater();
        asked.active = active;
        asked.focusInFirst = inFirst;
        asked.state = QStringLiteral("active Qt window %1, X active %2 (TUczen %3), focus %4")
                          .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                            : QStringLiteral("none"))
                          .arg(activeXWindow())
                          .arg(ask->winId())
                          .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                           : QStringLiteral("none"));
        pressKeys({QStringLiteral("Down")});
        if (!QTest::qWaitFor([ask] { return ask->Klasa->currentIndex() == 0; }, 3000)) return;
        asked.typedIntoIt = true;
        if (enter) {
            if (!QTest::qWaitFor([ask] { return ask->Uczen->isEnabled(); }, 3000)) return;
            pressKeys({QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Tab")});
            if (!QTest::qWaitFor([ask] { return QApplication::focusWidget() == ask->Pin; }, 3000)) return;
            typeText(QStringLiteral("1234"));
            if (!QTest::qWaitFor([ask] { return ask->Ok->isEnabled(); }, 3000)) return;
            pressKeys({QStringLiteral("Return")});
        } else {
            pressKeys({QStringLiteral("Escape")});
        }
    });
    poll->start();
}

} // namespace kalkulin::test
