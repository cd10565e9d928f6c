#pragma once
// A program's look: the size and colours of its module windows, their titles,
// action buttons and launchers. Each program has one; the shared windows and
// control helpers take it from there and hold no colours of their own.
#include <QColor>
#include <QSize>

class QWidget;

namespace kalkulin::ui {

struct Look {
    QSize moduleSize{};        // client size of a module window
    QColor moduleBackground{}; // its background
    QColor frameOuter{};       // the edge against whatever lies behind the window
    QColor frameInner{};       // the line inside it
    bool raisedFrame = false;  // drawn raised: frameInner lights the top and left, frameOuter shades the rest
    QColor title{};            // the title across the top of a module window
    QColor actionFace{};       // the action button
    QColor actionText{};
    QColor launcherFace{}; // a launcher of the main window (a launcher may have its own)
    QColor launcherText{};
};

// The look of the module window `widget` stands in (a neutral one outside any).
const Look& lookOf(const QWidget* widget);

} // namespace kalkulin::ui
