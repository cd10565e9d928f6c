#include "OLBlizn.h"

#include "twins.h"

namespace kalkulin::natural {

TLBlizn::TLBlizn()
    : RangeWindow(QStringLiteral("TLBlizn"), QStringLiteral("Wyszukiwanie liczb bliźniaczych"),
                  QStringLiteral("PanelBl"), twinSearch()),
      PanelBl(panel()) {}

} // namespace kalkulin::natural
