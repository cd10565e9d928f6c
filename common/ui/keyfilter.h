#pragma once
// Applies a key filter to the characters typed into a field. Shortcuts (Ctrl+V,
// Ctrl+C, ...) are commands, not typed characters, and keys without a character
// (arrows, Delete) are not filtered, nor are Tab, Enter and Escape, which move the
// focus, press the window's action button and leave the window. A filter that rewrites a character
// (say, to upper case) has the rewritten one typed instead.
#include "common/logic/keyfilters.h"

class QWidget;

namespace kalkulin::ui {

void applyKeyFilter(QWidget* field, KeyFilter filter);

} // namespace kalkulin::ui
