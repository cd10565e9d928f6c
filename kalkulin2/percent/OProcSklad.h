#pragma once
// The window "Obliczanie procentu składanego": the savings a deposit grows to in t
// periods at s percent a period.
#include "PercentWindow.h"

namespace kalkulin::percent {

class TProcSklad : public PercentWindow {
    Q_OBJECT
public:
    TProcSklad();

    QLabel* Label11;
    QLineEdit* Kwota;
    QLabel* Label13;
    QLineEdit* Czas;
    QLabel* Label14;
    QLineEdit* Stopa;
    QLabel* Label1;
    QLabel* WynNapSkl;
};

} // namespace kalkulin::percent
