#pragma once
// What a screen reader hears.
//
// Labels whose text changes — results, tasks, verdicts, grades — are marked with
// `speakAs`: their accessible name is what they mean followed by what they show
// now ("Największy wspólny dzielnik: NWD(12,18)=6"), so moving to one reads it,
// and each new text is announced once, when it appears.
//
// An announcement leaves the keyboard focus where it is. Screen readers on the
// desktop ignore a label whose name changes and, with this Qt, cannot read a
// changed name or description either; what they do speak at once is a
// notification that appears. So each window has one invisible notification,
// `Announcer`: everything announced from the window in one turn of the event
// loop is joined into its name and it is shown again, which is heard as
// "notification NWD(12,18)=6, NWW(12,18)=36".
#include <QString>

class QLabel;
class QWidget;

namespace kalkulin::ui {

// How a marked label's new text is announced.
enum class Heard {
    WithMeaning, // "Ocena: 5"
    TextAlone,   // "NWD(12,18)=6": the text says what it is
    Never,       // read when the pupil moves to it, never announced (heard another way)
};

void speakAs(QLabel* label, const QString& meaning, Heard heard = Heard::WithMeaning);

// What a screen reader says for such a label.
QString spokenText(const QString& meaning, const QString& shown);

// Announces `text` from `from`'s window once, joined with whatever else the
// window announces in this turn of the event loop.
void announce(QWidget* from, const QString& text);

// What is announced for `source`'s text set in this turn instead of the text
// itself: the useful part of a long result (its start, its length). Reading
// the control still gives the whole text. One announcement a source a turn.
void announceInstead(QWidget* source, const QString& summary);

// A marked label's text announced even though it did not change: a task, a
// verdict or a prompt given again is heard again.
void announceAgain(QLabel* label);

// A long text as announced: its first `keep` characters, then "…".
QString textStart(const QString& text, int keep = 24);

// A result of whole part, numerator and denominator as read aloud: "2 i 27/50",
// "3/4", "5"; empty when all three are.
QString heardFraction(const QString& whole, const QString& numerator, const QString& denominator);

// Gives the panels, the module windows and the help viewer their roles and
// starts listening for the texts to announce. Idempotent; every piece of this
// library that needs it calls it.
void installAccessibility();

} // namespace kalkulin::ui
