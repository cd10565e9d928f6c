#include "sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kalkulin::ui {

namespace {

using Play = void (*)(const QString&);
using Loaded = bool (*)(const QString&);

struct Player {
    Play play = nullptr;
    Loaded loaded = nullptr;
};

// The player module, looked for beside the installed program and in the build
// tree; without it the programs are silent.
const Player& player() {
    static const Player found = [] {
        Player p;
        const QString here = QCoreApplication::applicationDirPath();
        const QStringList places = {
            QDir(here).filePath(QStringLiteral(KALKULIN_SOUND_MODULE_RELATIVE)),
            QStringLiteral(KALKULIN_SOUND_MODULE_BUILT),
        };
        for (const QString& place : places) {
            QLibrary module(place);
            if (!module.load()) continue;
            p.play = reinterpret_cast<Play>(module.resolve("kalkulinPlaySound"));
            p.loaded = reinterpret_cast<Loaded>(module.resolve("kalkulinSoundLoaded"));
            if (p.play && p.loaded) break;
            p = {};
        }
        return p;
    }();
    return found;
}

} // namespace

QString soundResource(const QString& name) {
    QString file;
    for (QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128) file += c.toLower();
    return QStringLiteral(":/sounds/") + file + QStringLiteral(".wav");
}

bool soundLoaded(const QString& name) {
    return QCoreApplication::instance() && player().loaded && player().loaded(soundResource(name));
}

void playSound(const QString& name) {
    if (QCoreApplication::instance() && player().play) player().play(soundResource(name));
}

} // namespace kalkulin::ui
