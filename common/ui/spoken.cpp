#include "spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>

namespace kalkulin::ui {

namespace {

constexpr const char* kMeaning = "kalkulinMeaning";

// The label's own accessible name stays empty, so the label announces every new
// text itself (as a name change); this interface supplies the name it announces.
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

QAccessibleInterface* spokenLabels(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || !label->property(kMeaning).isValid()) return nullptr;
    return new SpokenLabel(label);
}

} // namespace

QString spokenText(const QString& meaning, const QString& shown) {
    const QString plain =
        Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
    if (plain.trimmed().isEmpty()) return meaning;
    return meaning + QStringLiteral(": ") + plain.simplified();
}

void speakAs(QLabel* label, const QString& meaning) {
    static const bool installed = [] {
        QAccessible::installFactory(spokenLabels);
        return true;
    }();
    (void)installed;
    label->setAccessibleName(QString());
    label->setProperty(kMeaning, meaning);
    // An interface made for the label before it was marked is replaced.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
        made && !dynamic_cast<SpokenLabel*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace kalkulin::ui
