#include "spoken.h"

#include "ColorPanel.h"
#include "ModuleWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace kalkulin::ui {

namespace {

constexpr const char* kMeaning = "kalkulinMeaning";
constexpr const char* kHeard = "kalkulinHeard";

// The label's own accessible name stays empty, so the label reports every new
// text (as a change of its name); this interface supplies the name.
class SpokenLabel : public QAccessibleWidget {
public:
    explicit SpokenLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(object());
        const QString meaning = label->property(kMeaning).toString();
        switch (t) {
        case QAccessible::Name: return spokenText(meaning, label->text());
        case QAccessible::Description: return label->accessibleDescription();
        default: return QAccessibleWidget::text(t);
        }
    }
};

// A window's invisible notification: shown again for each announcement, with
// the announcement as its name.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* window);

    QString heard() const { return heard_; }

    // Hidden with its window, so showing the window again does not say the last
    // announcement again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Hide) hide();
        return false;
    }

    // `source`'s text for this turn; a later one from the same source replaces it.
    // A text from a widget is heard only if the widget is on view when it is announced.
    void put(QWidget* source, const QString& text) {
        auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [source](const Entry& entry) { return source && entry.source == source; });
        if (same != pending_.end())
            same->text = text;
        else
            pending_.append({source, source != nullptr, text});
        if (!scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, this, [this] { flush(); });
        }
    }

private:
    void flush() {
        scheduled_ = false;
        // Texts from the window's labels are heard in the order they stand, top to bottom.
        const auto place = [this](const Entry& entry) {
            if (!entry.source) return QPoint(-1, -1);
            const QPoint at = entry.source->mapTo(window(), QPoint(0, 0));
            return QPoint(at.x(), at.y());
        };
        std::stable_sort(pending_.begin(), pending_.end(), [&place](const Entry& a, const Entry& b) {
            const QPoint pa = place(a);
            const QPoint pb = place(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QString joined;
        for (const Entry& entry : std::as_const(pending_)) {
            if (entry.fromWidget && (!entry.source || !entry.source->isVisibleTo(window()))) continue;
            const QString part = entry.text.simplified();
            if (part.isEmpty()) continue;
            if (!joined.isEmpty()) {
                const QChar last = joined.back();
                joined += (last == u'.' || last == u'!' || last == u'?' || last == u':')
                              ? QStringLiteral(" ")
                              : QStringLiteral(", ");
            }
            joined += part;
        }
        pending_.clear();
        if (joined.isEmpty() || !window()->isVisible()) return;
        heard_ = joined;
        hide();
        show();
    }

    struct Entry {
        QPointer<QWidget> source;
        bool fromWidget;
        QString text;
    };
    QList<Entry> pending_;
    QString heard_;
    bool scheduled_ = false;
};

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(object())->heard();
        return QAccessibleWidget::text(t);
    }
};

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    window->installEventFilter(this);
    // An interface Qt made for the widget while it was being built, before it was
    // named, is replaced by the notification's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
        made && !dynamic_cast<AnnouncerInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

Announcer* announcerOf(QWidget* from) {
    QWidget* window = from->window();
    auto* found = window->findChild<QWidget*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly);
    return found ? static_cast<Announcer*>(found) : new Announcer(window);
}

QAccessibleInterface* kalkulinInterfaces(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->property(kMeaning).isValid())
        return new SpokenLabel(label);
    if (widget->objectName() == QLatin1String("Announcer") && widget->parentWidget() &&
        widget->parentWidget()->isWindow())
        return new AnnouncerInterface(static_cast<Announcer*>(widget));
    // A coloured panel groups the controls on it; it is no window of its own.
    if (qobject_cast<ColorPanel*>(widget) || qobject_cast<ClrBevel*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (qobject_cast<ModuleWindow*>(widget)) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

QAccessible::UpdateHandler previousHandler = nullptr;

void listen(QAccessibleEvent* event);

void passOn(QAccessibleEvent* event) {
    QAccessible::installUpdateHandler(previousHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(listen);
}

// What is typed into a password field (the teacher's password, a pupil's PIN)
// goes to the screen reader as dots, as the field shows it: Qt hands it the
// characters themselves, and they were read out aloud.
bool passedOnMasked(QAccessibleEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(event->object());
    if (!field || field->echoMode() == QLineEdit::Normal) return false;
    const auto dots = [field](const QString& text) {
        return field->echoMode() == QLineEdit::NoEcho ? QString() : QString(text.size(), QChar(0x25CF));
    };
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* typed = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(field, typed->changePosition(), dots(typed->textInserted()));
        passOn(&masked);
        return true;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(field, removed->changePosition(), dots(removed->textRemoved()));
        passOn(&masked);
        return true;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(field, updated->changePosition(), dots(updated->textRemoved()),
                                          dots(updated->textInserted()));
        passOn(&masked);
        return true;
    }
    default: return false;
    }
}

// Passes every event on as before, then announces the new text of a marked label.
void listen(QAccessibleEvent* event) {
    if (passedOnMasked(event)) return;
    passOn(event);

    if (event->type() != QAccessible::NameChanged) return;
    auto* label = qobject_cast<QLabel*>(event->object());
    if (label && label->property(kMeaning).isValid()) announceAgain(label);
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(kalkulinInterfaces);
        previousHandler = QAccessible::installUpdateHandler(listen);
        return true;
    }();
    (void)installed;
}

QString spokenText(const QString& meaning, const QString& shown) {
    const QString plain =
        Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
    if (plain.trimmed().isEmpty()) return meaning;
    if (meaning.isEmpty()) return plain.simplified();
    return meaning + QStringLiteral(": ") + plain.simplified();
}

void speakAs(QLabel* label, const QString& meaning, Heard heard) {
    installAccessibility();
    label->setAccessibleName(QString());
    label->setProperty(kMeaning, meaning);
    label->setProperty(kHeard, int(heard));
    // An interface made for the label before it was marked is replaced.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        made && !dynamic_cast<SpokenLabel*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget* from, const QString& text) {
    installAccessibility();
    if (from) announcerOf(from)->put(nullptr, text);
}

void announceAgain(QLabel* label) {
    const auto heard = Heard(label->property(kHeard).toInt());
    if (!label->property(kMeaning).isValid() || heard == Heard::Never) return;
    const QString shown = spokenText(QString(), label->text());
    announceInstead(label, heard == Heard::TextAlone || shown.isEmpty()
                               ? shown
                               : spokenText(label->property(kMeaning).toString(), label->text()));
}

void announceInstead(QWidget* label, const QString& summary) {
    installAccessibility();
    if (label) announcerOf(label)->put(label, summary);
}

QString heardFraction(const QString& whole, const QString& numerator, const QString& denominator) {
    const QString w = whole.simplified();
    const QString n = numerator.simplified();
    const QString d = denominator.simplified();
    if (n.isEmpty() || d.isEmpty()) return w;
    const QString fraction = n + QLatin1Char('/') + d;
    return w.isEmpty() ? fraction : w + QStringLiteral(" i ") + fraction;
}

QString textStart(const QString& text, int keep) {
    const QString plain = text.simplified();
    if (plain.size() <= keep) return plain;
    return plain.left(keep) + QChar(0x2026);
}

} // namespace kalkulin::ui
