/*
 * Returns the ModuleWindow's own look for any widget inside one; a null widget or any other window
 * gets a default Look.
 */
#include "look.h"

#include "ModuleWindow.h"

namespace kalkulin::ui {

namespace {
const Look kNeutral{};
}

const Look& lookOf(const QWidget* widget) {
    if (const auto* module = qobject_cast<const ModuleWindow*>(widget ? widget->window() : nullptr))
        return module->look();
    return kNeutral;
}

} // namespace kalkulin::ui
