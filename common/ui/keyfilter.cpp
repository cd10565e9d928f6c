#include "keyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kalkulin::ui {

namespace {

bool isCommandKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Escape;
}

class KeyFilterAdapter : public QObject {
public:
    KeyFilterAdapter(QWidget* field, KeyFilter filter) : QObject(field), filter_(filter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || forwarding_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab moves the focus before it could be typed, Enter presses the window's
        // action button and Escape leaves the window: they never reach the filter.
        if (isCommandKey(key->key())) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString typed = key->text();
        if (typed.size() != 1) return false;
        const int code = typed.at(0).unicode();
        const int result = filter_(code);
        if (result == 0) return true; // dropped: the field never sees it
        if (result == code) return false;
        QKeyEvent rewritten(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(result)),
                            key->isAutoRepeat(), static_cast<quint16>(key->count()));
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, &rewritten);
        forwarding_ = false;
        return true;
    }

private:
    KeyFilter filter_;
    bool forwarding_ = false;
};

} // namespace

void applyKeyFilter(QWidget* field, KeyFilter filter) {
    field->installEventFilter(new KeyFilterAdapter(field, filter));
}

} // namespace kalkulin::ui
