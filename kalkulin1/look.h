#pragma once
// Kalkulin 1's look: beige module windows edged in brown, dark red titles,
// brown action buttons and dark launchers.
#include "common/ui/look.h"

namespace kalkulin1 {

inline const kalkulin::ui::Look kLook{
    .moduleSize = {279, 203},
    .moduleBackground = QColor(236, 226, 206),
    .frameOuter = QColor(128, 64, 64),
    .frameInner = QColor(255, 255, 255),
    .title = QColor(128, 0, 0),
    .actionFace = QColor(128, 64, 64),
    .actionText = QColor(255, 255, 255),
    .launcherFace = QColor(64, 0, 0),
    .launcherText = QColor(255, 255, 255),
};

} // namespace kalkulin1
