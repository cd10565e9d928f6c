/*
 * Plays named sounds through a player library loaded on the first request: names are turned into
 * resource paths here, and the library plays them. Without that library, or before the application
 * object exists, playing does nothing and no sound counts as loaded.
 */
#include "sound.h"

#include "module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace kalkulin::ui {

namespace {

using Play = void (*)(const QString&);
using Loaded = bool (*)(const QString&);

struct Player {
    Play play = nullptr;
    Loaded loaded = nullptr;
};

// The player module; without it the programs are silent.
const Player& player() {
    // Looked up once per run; a failed load is not retried and leaves both pointers null.
    static const Player found = [] {
        Player p;
        const char* const play = "kalkulinPlaySound";
        const char* const loaded = "kalkulinSoundLoaded";
        if (QLibrary* module = loadModule(QStringLiteral(KALKULIN_SOUND_MODULE_RELATIVE), {play, loaded})) {
            p.play = reinterpret_cast<Play>(module->resolve(play));
            p.loaded = reinterpret_cast<Loaded>(module->resolve(loaded));
        }
        return p;
    }();
    return found;
}

} // namespace

QString soundResource(const QString& name) {
    QString file;
    // Decomposition splits marks from letters, and only ASCII letters and digits are kept,
    // lower-cased: "Dzwonek 2" gives dzwonek2, and Ł, which has no decomposition, is dropped, so
    // "Łódź" gives odz.
    for (QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128) file += c.toLower();
    return QStringLiteral(":/sounds/") + file + QStringLiteral(".wav");
}

bool soundLoaded(const QString& name) {
    // Checks for the application first, so a call made before it exists never loads the library.
    return QCoreApplication::instance() && player().loaded && player().loaded(soundResource(name));
}

void playSound(const QString& name) {
    if (QCoreApplication::instance() && player().play) player().play(soundResource(name));
}

} // namespace kalkulin::ui
