#pragma once
// Labels whose text changes — results, tasks, verdicts, grades, the status text —
// are heard by a screen reader with their current text: their accessible name is
// what they mean followed by what they show now ("Największy wspólny dzielnik:
// NWD(12,18)=6"), and each new text is announced as a change of that name.
#include <QString>

class QLabel;

namespace kalkulin::ui {

void speakAs(QLabel* label, const QString& meaning);

// What a screen reader says for such a label.
QString spokenText(const QString& meaning, const QString& shown);

} // namespace kalkulin::ui
