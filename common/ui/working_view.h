#pragma once
// A working ("Jak to policzyć?") as a page: its title on top, then its lines —
// the rows of a written method in DejaVu Sans Mono so that their columns line
// up, an equation as its words followed by its formula, a text as a sentence —
// and at its end a link to the tool's help page. Black on white, the link dark
// blue, whatever the desktop's colours.
#include "common/logic/working.h"

#include <QString>

namespace kalkulin::ui {

// The page as HTML for a QTextDocument.
QString workingPage(const kalkulin::Working& working);

// The text of the help link at the end of the page.
QString workingHelpLinkText();

// The font family of the rows of a written method.
QString workingColumnFamily();

} // namespace kalkulin::ui
