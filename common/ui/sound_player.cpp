// The sound player proper, kept in a module of its own that the programs load on
// the first sound: Qt Multimedia and the audio libraries under it are then not
// loaded at start-up, and a program that plays no sound never loads them.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// The sounds asked for: whether each resource exists, looked up only once.
QHash<QString, bool>& known() {
    static QHash<QString, bool> exists;
    return exists;
}

} // namespace

// Each play has a sound effect of its own, gone when it has finished. One effect
// played over and over stops being heard under PulseAudio after a few plays (the
// stream's buffer runs dry and stays so); a fresh one for every play is heard every
// time, and overlapping plays mix. The decoded sound is shared by Qt's sample cache,
// so only the first play of a sound decodes it, in the background; a play asked for
// while it is still loading starts as soon as it is ready.
extern "C" Q_DECL_EXPORT void kalkulinPlaySound(const QString& resource) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    auto found = known().find(resource);
    if (found == known().end()) found = known().insert(resource, QFile::exists(resource));
    if (!*found) return;
    auto* effect = new QSoundEffect(app);
    // "Not playing" comes when the last of the sound has been handed to the audio
    // stream, not when it has been heard: the effect (and its stream) is kept three
    // seconds more, so that it drains and no other play starts as it is torn down.
    auto* linger = new QTimer(effect);
    linger->setSingleShot(true);
    linger->setInterval(3000);
    QObject::connect(linger, &QTimer::timeout, effect, &QObject::deleteLater);
    QObject::connect(effect, &QSoundEffect::playingChanged, linger, [effect, linger] {
        if (!effect->isPlaying()) linger->start();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error) effect->deleteLater();
    });
    effect->setSource(QUrl(QStringLiteral("qrc") + resource));
    effect->play();
}

extern "C" Q_DECL_EXPORT bool kalkulinSoundLoaded(const QString& resource) {
    return known().value(resource, false);
}
