#pragma once
// What the tests of the "Jak?" control share: the controls of a tool window with
// their places, to show that the control covers none of them and that none of
// them moved for it.
#include "common/ui/jak.h"
#include "common/ui/working_offer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRect>
#include <QString>
#include <QTextStream>
#include <QWidget>
#include <QtTest>
#include <vector>

namespace kalkulin::test {

// A named control of a tool window and its place in the window's client area.
struct Placed {
    const char* window;
    const char* control;
    QRect at;
};

// The "Jak?" control of `window`.
inline QAbstractButton* jakOf(const QWidget* window) {
    return window->findChild<QAbstractButton*>(QStringLiteral("Jak"));
}

// Every widget of `window` but the "Jak?" control, what lies inside it and the
// widgets that hold it (the client area, a panel it stands on).
inline QList<QWidget*> besideJak(QWidget* window) {
    QAbstractButton* jak = jakOf(window);
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == jak || (jak && (jak->isAncestorOf(w) || w->isAncestorOf(jak)))) continue;
        if (w->isWindow()) continue; // a menu or a dialog of its own
        out << w;
    }
    return out;
}

inline QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// The named controls of the windows and their places, as table rows (for a
// table made from a window before the control was there).
inline QString layoutRows(const QList<QWidget*>& windows) {
    QString out;
    QTextStream s(&out);
    for (QWidget* window : windows)
        for (QWidget* w : besideJak(window)) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            const QRect r = inWindow(w);
            s << "    {\"" << window->objectName() << "\", \"" << w->objectName() << "\", {" << r.x() << ", "
              << r.y() << ", " << r.width() << ", " << r.height() << "}},\n";
        }
    return out;
}

// The control lies inside its window, covers no other widget of it, and every
// named control of the table stands where it stood before.
inline void checkJakPlace(QWidget* window, const std::vector<Placed>& table) {
    const QString name = window->objectName();
    QAbstractButton* jak = jakOf(window);
    QVERIFY2(jak, qPrintable(name));
    const QRect at = inWindow(jak);
    QVERIFY2(window->rect().contains(at), qPrintable(name));
    QVERIFY2(at.width() >= 30 && at.height() >= 16, qPrintable(name)); // big enough to read and hit
    for (QWidget* w : besideJak(window)) {
        if (w->size().isEmpty()) continue; // draws nothing
        QVERIFY2(!inWindow(w).intersects(at),
                 qPrintable(name + QLatin1String(": Jak covers ") + w->objectName() + QLatin1Char(' ') +
                            w->metaObject()->className()));
    }
    int rows = 0;
    for (const Placed& p : table) {
        if (name != QLatin1String(p.window)) continue;
        ++rows;
        auto* control = window->findChild<QWidget*>(QLatin1String(p.control));
        QVERIFY2(control, p.control);
        QCOMPARE(inWindow(control), p.at);
    }
    QVERIFY2(rows > 0, qPrintable(name));
}

// A small working made by hand, titled `title`.
inline Working handMadeWorking(const std::string& title) {
    return {title, {columnLine("84 | 2"), equationLine("84 = 2 · 42", "Dzielimy: ")}, "nwd.html"};
}

// In the shown and active `window`: its "Jak?" control disabled and F2 doing
// nothing before the window offers a working; enabled while it offers one, and F2
// in the field being typed in opening it beside the window; disabled again once
// the offer is withdrawn.
inline void checkJakFollowsOffer(QWidget* window, ui::WorkingOffer& offer) {
    const QString name = window->objectName();
    QAbstractButton* jak = jakOf(window);
    QVERIFY2(jak && !jak->isEnabled(), qPrintable(name));
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(jak);
    QVERIFY(heard);
    QCOMPARE(heard->text(QAccessible::Name), ui::jakName());
    QCOMPARE(jak->focusPolicy(), Qt::NoFocus);

    QWidget* typing = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(typing, Qt::Key_F2);
    QVERIFY2(!ui::TJak::instance() || !ui::TJak::instance()->isVisible(), qPrintable(name));

    offer.offer([name] { return handMadeWorking(name.toStdString()); });
    QVERIFY2(jak->isEnabled(), qPrintable(name));
    QTest::keyClick(typing, Qt::Key_F2);
    ui::TJak* shown = ui::TJak::instance();
    QVERIFY2(shown && shown->isVisible(), qPrintable(name));
    QCOMPARE(shown->following(), &offer);
    QVERIFY2(shown->toPlainText().startsWith(name), qPrintable(shown->toPlainText()));
    QVERIFY2(!shown->frameGeometry().intersects(window->frameGeometry()), qPrintable(name));
    shown->close();
    QVERIFY(!shown->isVisible());

    jak->click(); // the control opens it as F2 does
    QVERIFY2(shown->isVisible() && shown->following() == &offer, qPrintable(name));
    shown->close();

    offer.withdraw();
    QVERIFY2(!jak->isEnabled(), qPrintable(name));
}

} // namespace kalkulin::test
