#pragma once
// The windows have fixed colours of their own, so they do not take the desktop's
// colour scheme: every window is drawn with the one light palette whatever the
// desktop has chosen (a dark scheme included).
#include <QPalette>

namespace kalkulin::ui {

// The light palette every window is drawn with: black text on white fields and
// light grey buttons.
QPalette ownPalette();

// Gives every window ownPalette() (its own colours kept) before it is first drawn,
// also when the desktop's palette changes later. Needs the application object.
void keepOwnLook();

} // namespace kalkulin::ui
