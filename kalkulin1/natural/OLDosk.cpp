/*
 * The perfect-numbers window: gives the shared range window its title, panel name and
 * perfectSearch, keeps the panel as ColorPanel1 and sets its help page.
 */
#include "OLDosk.h"

#include "perfect.h"

namespace kalkulin::natural {

TLDosk::TLDosk()
    : RangeWindow(QStringLiteral("TLDosk"), QStringLiteral("Wyszukiwanie liczb doskonałych"),
                  QStringLiteral("ColorPanel1"), perfectSearch()),
      ColorPanel1(panel()) {
    setHelpPage(QStringLiteral("doskonale.html"));
}

} // namespace kalkulin::natural
