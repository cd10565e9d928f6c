#pragma once
// The windows have fixed colours and pixel layouts of their own, so they take
// neither the desktop's colour scheme nor its default fonts: every window is drawn
// with the one light palette and DejaVu Sans whatever the desktop has chosen, and
// the texts Qt itself draws are Polish.
#include <QFont>
#include <QPalette>
#include <QPoint>

class QWidget;

namespace kalkulin::ui {

// The light palette every window is drawn with: black text on white fields and
// light grey buttons.
QPalette ownPalette();

// The programs' font, by name: DejaVu Sans (the fixed layouts are measured with
// it). Where digits must stand in columns a window asks for DejaVu Sans Mono, and
// the drill's sums are in DejaVu Serif.
QFont ownFont();

// Makes ownFont() the application's font, gives every window ownPalette() (its own
// colours kept) before it is first drawn, also when the desktop's palette changes
// later, and loads Qt's Polish translations. Needs the application object.
void keepOwnLook();

// The top-left corner of a window's outer frame on the screen, as the window manager
// reports it now. The frame a window manager puts round a window may become known
// only after the window is first shown, and the widget's own frame geometry keeps
// the first (frameless) answer until the window is next moved; the window's handle
// follows the window manager's report.
QPoint framePosition(const QWidget* window);

// Whether the program may put its own windows where it wants them on the screen:
// not on Wayland itself (no XWayland between), where only the compositor places
// windows. There a window that must stand at a given place beside the main window
// is made a part of the main window, at that same place.
bool placesOwnWindows();

} // namespace kalkulin::ui
