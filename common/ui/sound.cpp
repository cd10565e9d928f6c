#include "sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace kalkulin::ui {

namespace {

// The loaded sounds, owned by the application object. A name that was asked for
// but has no resource maps to a null pointer, so it is looked up only once.
QHash<QString, QPointer<QSoundEffect>>& loaded() {
    static QHash<QString, QPointer<QSoundEffect>> effects;
    return effects;
}

} // namespace

QString soundResource(const QString& name) {
    QString file;
    for (QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128) file += c.toLower();
    return QStringLiteral(":/sounds/") + file + QStringLiteral(".wav");
}

bool soundLoaded(const QString& name) {
    const auto found = loaded().constFind(name);
    return found != loaded().constEnd() && !found->isNull();
}

void playSound(const QString& name) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    auto found = loaded().find(name);
    if (found == loaded().end()) {
        const QString resource = soundResource(name);
        QSoundEffect* effect = nullptr;
        if (QFile::exists(resource)) {
            // Decoding happens in the background; a sound asked for while it is still
            // loading starts as soon as it is ready.
            effect = new QSoundEffect(app);
            effect->setSource(QUrl(QStringLiteral("qrc") + resource));
        }
        found = loaded().insert(name, effect);
    }
    if (QSoundEffect* effect = *found) effect->play();
}

} // namespace kalkulin::ui
