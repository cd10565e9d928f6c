#pragma once
// The windows have fixed colours and pixel layouts of their own, so they take
// neither the desktop's colour scheme nor its default fonts: every window is drawn
// with the one light palette and DejaVu Sans whatever the desktop has chosen, and
// the texts Qt itself draws are Polish.
#include <QFont>
#include <QPalette>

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

} // namespace kalkulin::ui
