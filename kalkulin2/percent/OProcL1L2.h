#pragma once
// The window "Obliczanie jakim procentem liczby jest druga liczba": what percent a
// is of b, the two numbers written one above the other like a fraction.
#include "PercentWindow.h"

namespace kalkulin::percent {

class TProcL1L2 : public PercentWindow {
    Q_OBJECT
public:
    TProcL1L2();

    QLineEdit* IlProcxx;
    QLabel* Label1;
    QLineEdit* IlLiczbxx;
    QLabel* WynNapxx;
};

} // namespace kalkulin::percent
