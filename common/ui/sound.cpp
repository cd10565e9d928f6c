#include "sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

namespace kalkulin::ui {

namespace {

using Play = void (*)(const QString&);
using Loaded = bool (*)(const QString&);

struct Player {
    Play play = nullptr;
    Loaded loaded = nullptr;
};

// The player module: where the installation puts it beside the program's folder
// ("../lib/kalkulin/..." from it), or, for a program deeper in a build tree (a
// test), at that place from the nearest folder above that has it. Without it the
// programs are silent.
const Player& player() {
    static const Player found = [] {
        Player p;
        QStringList places;
        for (QDir dir(QCoreApplication::applicationDirPath());;) {
            places << QDir::cleanPath(dir.filePath(QStringLiteral(KALKULIN_SOUND_MODULE_RELATIVE)));
            if (!dir.cdUp()) break;
        }
        for (const QString& place : places) {
            if (!QFile::exists(place)) continue;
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
