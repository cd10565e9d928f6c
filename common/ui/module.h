#pragma once
// The parts that pull in heavy libraries (sound, printing) are modules loaded on
// first use, so start-up does not pay for them.
#include <QString>

#include <initializer_list>

class QLibrary;

namespace kalkulin::ui {

// The module at `relative` from the program's folder ("../lib/kalkulin/..."),
// where the installation puts it, or, for a program deeper in a build tree (a
// test), at that place from the nearest folder above that has it; loaded and
// kept loaded. The first one found that has all of `symbols`; nullptr when none.
QLibrary* loadModule(const QString& relative, std::initializer_list<const char*> symbols);

} // namespace kalkulin::ui
