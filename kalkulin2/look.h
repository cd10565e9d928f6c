#pragma once
// Kalkulin 2's look: green module windows with a raised frame, dark titles,
// dark green action buttons and launchers.
#include "common/ui/look.h"

namespace kalkulin2 {

inline const kalkulin::ui::Look kLook{
    .moduleSize = {282, 206},
    .moduleBackground = QColor(80, 146, 88),
    .frameOuter = QColor(32, 64, 36),
    .frameInner = QColor(168, 214, 172),
    .raisedFrame = true,
    .title = QColor(0, 0, 80),
    .actionFace = QColor(24, 73, 10),
    .actionText = QColor(255, 255, 255),
    .launcherFace = QColor(24, 73, 10),
    .launcherText = QColor(255, 255, 255),
};

} // namespace kalkulin2
