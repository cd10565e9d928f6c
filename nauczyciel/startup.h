#pragma once
// The teacher's program as it starts: the application's name, icon and help, and
// its window on the server kalkulin.ini names.
class QWidget;

namespace kalkulin::teacher {

QWidget* startUp();

} // namespace kalkulin::teacher
