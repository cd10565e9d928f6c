#pragma once
// Wayland does not let a program place its own windows, but the module windows
// must stand beside their main window. Where the user chose no platform and
// XWayland is there, the programs run through it.

namespace kalkulin::ui {

// The platform to pick for these environment values (nullptr: leave the choice to Qt).
const char* preferredPlatform(const char* qpaPlatform, const char* waylandDisplay, const char* display);

// Sets QT_QPA_PLATFORM accordingly; call before the application object exists.
void choosePlatform();

} // namespace kalkulin::ui
