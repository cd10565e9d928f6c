/*
 * The primes window: gives the shared range window its title, panel name and primeSearch, keeps
 * the panel as ColorPanel1 and sets its help page.
 */
#include "OLPierw.h"

#include "primes.h"

namespace kalkulin::natural {

TPierwsze::TPierwsze()
    : RangeWindow(QStringLiteral("TPierwsze"), QStringLiteral("Wyszukiwanie liczb pierwszych"),
                  QStringLiteral("ColorPanel1"), primeSearch()),
      ColorPanel1(panel()) {
    setHelpPage(QStringLiteral("pierwsze.html"));
}

} // namespace kalkulin::natural
