#pragma once
// The window "Obliczanie procentu danej liczby": p percent of a number x.
#include "PercentWindow.h"

namespace kalkulin::percent {

class TProcenty : public PercentWindow {
    Q_OBJECT
public:
    TProcenty();

    QLineEdit* IlProcx;
    QLabel* Label4;
    QLineEdit* IlLiczbyx;
    QLabel* Wyn;
};

} // namespace kalkulin::percent
