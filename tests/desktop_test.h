#pragma once
// Every text a window shows and how well it stands out from what is behind it, under
// the program's own palette and under a dark desktop palette. A text is found by
// drawing its control once as it is and once without its text (its ink made
// transparent, or its caption emptied where the control paints its own colours); the
// pixels that differ are the text (kalkulin1/drill/contrast.h tells how they are
// measured). And where a click on each field lands.
#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/ModuleWindow.h"
#include "kalkulin1/drill/contrast.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace kalkulin::test {

// A dark desktop colour scheme, near KDE's Breeze Dark: light text on dark grey.
inline QPalette darkDesktopPalette() {
    QPalette p(QColor(49, 54, 59), QColor(42, 46, 50));
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, QColor(252, 252, 252));
        p.setColor(group, QPalette::Text, QColor(252, 252, 252));
        p.setColor(group, QPalette::ButtonText, QColor(252, 252, 252));
        p.setColor(group, QPalette::Base, QColor(27, 30, 32));
        p.setColor(group, QPalette::AlternateBase, QColor(35, 38, 41));
        p.setColor(group, QPalette::Button, QColor(49, 54, 59));
        p.setColor(group, QPalette::Window, QColor(42, 46, 50));
        p.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        p.setColor(group, QPalette::HighlightedText, QColor(252, 252, 252));
        p.setColor(group, QPalette::ToolTipBase, QColor(49, 54, 59));
        p.setColor(group, QPalette::ToolTipText, QColor(252, 252, 252));
        p.setColor(group, QPalette::PlaceholderText, QColor(161, 169, 177));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 115));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(101, 101, 101));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(114, 118, 121));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(30, 33, 35));
    return p;
}

// The text a control shows (empty: it shows none).
inline QString shownText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(control)) return field->text();
    if (auto* memo = qobject_cast<QTextEdit*>(control)) return memo->toPlainText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
    if (auto* bar = qobject_cast<QMenuBar*>(control)) {
        QStringList items;
        for (QAction* action : bar->actions()) items << action->text();
        return items.join(QLatin1Char(' '));
    }
    return {};
}

// Every control of `window` that shows a text now.
inline std::vector<QWidget*> textsOf(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || shownText(control).trimmed().isEmpty()) continue;
        if (control->size().isEmpty()) continue;
        out.push_back(control);
    }
    return out;
}

// The contrast of the text `control` shows, as drawn in `window`.
inline drill::test::TextContrast measureText(QWidget* window, QWidget* control) {
    const QRect where(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage shown = window->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
    QImage behind;
    if (auto* button = qobject_cast<ui::ColorButton*>(control)) {
        const QString caption = button->text();
        button->setText(QString());
        behind = window->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
        button->setText(caption);
    } else {
        const QPalette kept = control->palette();
        QPalette clear = kept;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                              QPalette::BrightText, QPalette::HighlightedText, QPalette::PlaceholderText})
                clear.setColor(group, role, Qt::transparent);
        control->setPalette(clear);
        behind = window->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
        control->setPalette(kept);
    }

    // The ink is the text's pixel that stands out most from what is behind it (the
    // core of a stroke, where no edge smoothing blends it with the background).
    drill::test::TextContrast result;
    QRect box;
    double strongest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != behind.pixel(x, y)) {
                box |= QRect(x, y, 1, 1);
                ++result.textPixels;
                const double ratio = drill::test::contrastRatio(QColor::fromRgb(shown.pixel(x, y)),
                                                                QColor::fromRgb(behind.pixel(x, y)));
                if (ratio > strongest) {
                    strongest = ratio;
                    result.ink = QColor::fromRgb(shown.pixel(x, y));
                }
            }
    if (result.textPixels == 0) return result;
    std::vector<double> ratios;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ratios.push_back(drill::test::contrastRatio(result.ink, QColor::fromRgb(behind.pixel(x, y))));
    std::sort(ratios.begin(), ratios.end());
    result.worst = ratios.front();
    result.median = ratios[ratios.size() / 2];
    return result;
}

// One window in one state: how to bring it there, and the window to read.
struct Sight {
    QString what;
    std::function<QWidget*()> reach;
};

// Least contrast of a text against the typical pixel behind it.
constexpr double kReadable = 3.0;

// Reaches every sight under the dark desktop palette, measures every text shown,
// then measures it again under the program's own palette. A text must be drawn the
// same under both palettes and, where its control is enabled, stand out from its
// background by at least kReadable:1 (a text wholly covered by another control is
// not seen and not measured). Prints each figure; returns the texts that fail.
inline QStringList darkAndDefault(const std::vector<Sight>& sights, const QPalette& own) {
    QStringList failures;
    for (const Sight& sight : sights) {
        QApplication::setPalette(darkDesktopPalette());
        QWidget* window = sight.reach();
        QTest::qWait(50); // the window's activation and focus settle before it is measured
        if (!window) {
            failures << sight.what + QStringLiteral(": not reached");
            continue;
        }
        struct Seen {
            QWidget* control;
            drill::test::TextContrast dark;
        };
        std::vector<Seen> seen;
        for (QWidget* control : textsOf(window)) seen.push_back({control, measureText(window, control)});
        // KALKULIN_SHOTS=<folder> keeps a picture of each window under the dark palette.
        if (const QString shots = qEnvironmentVariable("KALKULIN_SHOTS"); !shots.isEmpty())
            window->grab().save(shots + QLatin1Char('/') + window->objectName() +
                                QStringLiteral("-dark.png"));
        QApplication::setPalette(own);
        QCoreApplication::processEvents();
        if (seen.empty()) failures << sight.what + QStringLiteral(": no text");
        for (const Seen& s : seen) {
            const drill::test::TextContrast light = measureText(window, s.control);
            const QString line =
                QStringLiteral(
                    "contrast: %1 | %2 \"%3\"%9 | ink %4 on %5:1 (worst %6:1) | dark palette: ink %7 "
                    "on %8:1")
                    .arg(sight.what, s.control->objectName(),
                         shownText(s.control).left(40).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                         light.ink.name())
                    .arg(light.median, 0, 'f', 2)
                    .arg(light.worst, 0, 'f', 2)
                    .arg(s.dark.ink.name())
                    .arg(s.dark.median, 0, 'f', 2)
                    .arg(s.control->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
            if (light.textPixels == 0 && s.dark.textPixels == 0) continue; // covered
            qInfo().noquote() << line;
            const bool enabled = s.control->isEnabled();
            const bool same = light.ink == s.dark.ink && qAbs(light.median - s.dark.median) < 0.01;
            if (!same || (enabled && (light.median < kReadable || s.dark.median < kReadable)))
                failures << line;
        }
    }
    return failures;
}

} // namespace kalkulin::test

namespace kalkulin::test {

// Opens a module window through its launcher and makes it show results: "12" goes
// into each empty field, then each action button is pressed (a notice it raises is
// answered).
inline QWidget* openWithResults(ui::HostWindow* host, QAbstractButton* launcher) {
    launcher->click();
    ui::ModuleWindow* module = host->moduleOf(launcher);
    if (!module) return nullptr;
    for (QLineEdit* field : module->findChildren<QLineEdit*>())
        if (field->isVisibleTo(module) && field->isEnabled() && !field->isReadOnly() &&
            field->text().isEmpty())
            QTest::keyClicks(field, QStringLiteral("12"));
    for (ui::ColorButton* action : module->findChildren<ui::ColorButton*>())
        if (action->isVisibleTo(module) && action->isEnabled()) {
            QTimer::singleShot(50, [] {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
            });
            action->click();
            QTest::qWait(20);
        }
    return module;
}

} // namespace kalkulin::test

namespace kalkulin::test {

// Clicks each input field of `window` near its top, in its middle and near its
// bottom, as the window system delivers a click (to whatever stands at that point),
// with the focus elsewhere before each click. Returns the clicks that left the
// focus anywhere but in the field clicked.
inline QStringList clicksMissingTheirField(QWidget* window, const QString& what) {
    QStringList missed;
    QWindow* handle = window->windowHandle();
    if (!handle) return {what + QStringLiteral(": no window")};
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(window) || !field->isEnabled() || field->isReadOnly()) continue;
        const int h = field->height();
        for (const auto& [place, y] :
             {std::pair{"top", 1}, std::pair{"middle", h / 2}, std::pair{"bottom", h - 2}}) {
            field->clearFocus();
            if (QWidget* other = window->focusWidget()) other->clearFocus();
            const QPoint at = field->mapTo(window, QPoint(field->width() / 2, y));
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
            if (window->focusWidget() != field) {
                QWidget* took = window->childAt(at);
                missed << QStringLiteral("%1: %2 clicked at its %3 went to %4")
                              .arg(what, field->objectName(), QLatin1String(place),
                                   took ? took->objectName() : QStringLiteral("nothing"));
            }
        }
    }
    return missed;
}

} // namespace kalkulin::test

namespace kalkulin::test {

// The texts of `window` drawn in a face other than DejaVu (when `faces` is set) or
// cut off by their control: a one-line label narrower or lower than the ink of its
// text, a wrapped label lower than its lines, a menu whose item is pushed out of its
// bar. Titles and buttons fit their font to their room as they are drawn.
inline QStringList fontFaults(QWidget* window, const QString& what, bool faces = true) {
    QStringList faults;
    window->grab(); // labels that fit their font to their text do so when drawn
    for (QWidget* control : textsOf(window)) {
        const QString text = shownText(control);
        const QString where = what + QStringLiteral(": ") + control->objectName();
        const QFontInfo face(control->font());
        if (faces && !face.family().startsWith(QLatin1String("DejaVu")))
            faults << QStringLiteral("%1 \"%2\" drawn in %3").arg(where, text, face.family());
        const QFontMetrics metrics(control->font());
        if (qobject_cast<ui::ArtLabel*>(control)) continue; // draws itself in a fitted font
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(text)) continue;
            // A fraction bar is a row of underscores cut to the fraction's width.
            if (text.count(QLatin1Char('_')) == text.size()) continue;
            const int m = label->margin();
            const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
            const bool wrapped = label->wordWrap() || text.contains(QLatin1Char('\n'));
            const QRect needs =
                wrapped ? metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text)
                        : metrics.tightBoundingRect(text.trimmed());
            if (needs.width() > room.width() + 1 || needs.height() > room.height() + 2)
                faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                              .arg(where, text)
                              .arg(needs.width())
                              .arg(needs.height())
                              .arg(room.width())
                              .arg(room.height());
        } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            for (QAction* item : bar->actions())
                if (item->isVisible() && !bar->rect().contains(bar->actionGeometry(item)))
                    faults << QStringLiteral("%1 item \"%2\" out of its bar").arg(where, item->text());
        }
    }
    return faults;
}

} // namespace kalkulin::test

namespace kalkulin::test {

// The fields and buttons of `window` that `area` (on the screen) covers.
inline QStringList controlsCovered(QWidget* window, const QRect& area) {
    QStringList covered;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool input = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
                           qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control);
        if (!input || !control->isVisibleTo(window)) continue;
        const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (onScreen.intersects(area)) covered << control->objectName();
    }
    return covered;
}

// Asks for help with F1 in `window` (after making it the active window) and tells
// what of it the help viewer covers.
inline QStringList helpCovers(QWidget* window, QWidget* keyTarget) {
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        return {window->objectName() + QStringLiteral(" not active")};
    QTest::keyClick(keyTarget, Qt::Key_F1);
    ui::HelpViewer* viewer = ui::HelpViewer::instance();
    if (!viewer || !QTest::qWaitFor([viewer] { return viewer->isVisible(); }))
        return {QStringLiteral("no help")};
    const QRect area = viewer->frameGeometry();
    QStringList covered = controlsCovered(window, area);
    qInfo().noquote() << QStringLiteral("help for %1 (%2,%3 %4x%5) at %6,%7 %8x%9: covers %10")
                             .arg(window->objectName())
                             .arg(window->frameGeometry().x())
                             .arg(window->frameGeometry().y())
                             .arg(window->frameGeometry().width())
                             .arg(window->frameGeometry().height())
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height())
                             .arg(covered.isEmpty() ? QStringLiteral("nothing")
                                                    : covered.join(QLatin1Char(' ')));
    for (QString& name : covered) name.prepend(window->objectName() + QStringLiteral(": "));
    ui::helpQuit();
    return covered;
}

} // namespace kalkulin::test
