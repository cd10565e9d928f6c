#pragma once
// The window "Obliczanie liczby na podstawie danego jej procentu": the number x
// whose p percent is w.
#include "PercentWindow.h"

namespace kalkulin::percent {

class TProcNaL : public PercentWindow {
    Q_OBJECT
public:
    TProcNaL();

    QLineEdit* IlProc;
    QLabel* Label6;
    QLineEdit* IlLiczb;
    QLabel* WynNapx;
};

} // namespace kalkulin::percent
