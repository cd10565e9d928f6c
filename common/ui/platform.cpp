/*
 * Picks XWayland only when the user named no platform and both a Wayland display and an X display
 * are there.
 */
#include "platform.h"

#include <cstdlib>

namespace kalkulin::ui {

namespace {
// An empty variable counts as unset.
bool isSet(const char* value) {
    return value && *value;
}
} // namespace

const char* preferredPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display) {
    if (isSet(qpaPlatform)) return nullptr;
    // Both are needed: without an X display, xcb has nothing to connect to.
    if (isSet(waylandDisplay) && isSet(display)) return "xcb";
    return nullptr;
}

void choosePlatform() {
    if (const char* platform = preferredPlatform(std::getenv("QT_QPA_PLATFORM"),
                                                 std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")))
        setenv("QT_QPA_PLATFORM", platform, 1); // also over a variable set but empty
}

} // namespace kalkulin::ui
