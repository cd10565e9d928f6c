/*
 * The twin-primes window: gives the shared range window its title, panel name and twinSearch,
 * keeps the panel as PanelBl and sets its help page.
 */
#include "OLBlizn.h"

#include "twins.h"

namespace kalkulin::natural {

TLBlizn::TLBlizn()
    : RangeWindow(QStringLiteral("TLBlizn"), QStringLiteral("Wyszukiwanie liczb bliźniaczych"),
                  QStringLiteral("PanelBl"), twinSearch()),
      PanelBl(panel()) {
    setHelpPage(QStringLiteral("blizniacze.html"));
}

} // namespace kalkulin::natural
