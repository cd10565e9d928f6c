#pragma once
// Short named sounds, played in the background. A program carries each sound as
// the resource ":/sounds/<file>.wav", the file named after the sound in lower-case
// letters without diacritics ("Trąbka" is trabka.wav). A sound is loaded the first
// time it is asked for; playing returns at once and never waits for the sound.
// A missing sound or a machine without an audio device means silence, never an error.
#include <QString>

namespace kalkulin::ui {

void playSound(const QString& name);

// The resource path of a named sound.
QString soundResource(const QString& name);

// Whether a named sound has been loaded (asked for at least once and found).
bool soundLoaded(const QString& name);

} // namespace kalkulin::ui
