// The sound player proper, kept in a module of its own that the programs load on
// the first sound: Qt Multimedia and the audio libraries under it are then not
// loaded at start-up, and a program that plays no sound never loads them.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The loaded sounds, owned by the application object. A resource that was asked
// for but does not exist maps to a null pointer, so it is looked up only once.
QHash<QString, QPointer<QSoundEffect>>& loaded() {
    static QHash<QString, QPointer<QSoundEffect>> effects;
    return effects;
}

} // namespace

extern "C" Q_DECL_EXPORT void kalkulinPlaySound(const QString& resource) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    auto found = loaded().find(resource);
    if (found == loaded().end()) {
        QSoundEffect* effect = nullptr;
        if (QFile::exists(resource)) {
            // Decoding happens in the background; a sound asked for while it is still
            // loading starts as soon as it is ready.
            effect = new QSoundEffect(app);
            effect->setSource(QUrl(QStringLiteral("qrc") + resource));
        }
        found = loaded().insert(resource, effect);
    }
    if (QSoundEffect* effect = *found) effect->play();
}

extern "C" Q_DECL_EXPORT bool kalkulinSoundLoaded(const QString& resource) {
    const auto found = loaded().constFind(resource);
    return found != loaded().constEnd() && !found->isNull();
}
