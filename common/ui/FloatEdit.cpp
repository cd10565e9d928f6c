/*
 * Filters each typed character through floatEditAdmits, using rules_ and the text the character
 * would replace. When the focus leaves, the text is checked with floatEditRangeHint. When there is
 * a hint, the field takes the focus back on the next event-loop pass, selects its text and shows
 * the hint as a tooltip below itself.
 */
#include "FloatEdit.h"

#include "qtext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

namespace kalkulin::ui {

FloatEdit::FloatEdit(QWidget* parent) : QLineEdit(parent) {}

void FloatEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Shortcuts, Enter, Escape and keys that type no single character, such as arrows or
    // Backspace, skip the check.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    const bool enterOrEscape = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    if (!command && !enterOrEscape && typed.size() == 1) {
        const int code = typed.at(0).unicode();
        const std::size_t cursor = static_cast<std::size_t>(cursorPosition());
        // A selection is replaced by what is typed, so its start and length are passed. Without
        // one, the character goes in at the cursor and replaces nothing.
        const std::size_t from = hasSelectedText() ? static_cast<std::size_t>(selectionStart()) : cursor;
        const std::size_t selected = hasSelectedText() ? static_cast<std::size_t>(selectedText().size()) : 0;
        if (!floatEditAdmits(rules_, toStd(text()), from, selected, code)) {
            // The refused key is accepted, so it is neither inserted nor passed on to the parent.
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void FloatEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move to another control of the same window is checked; a notice or
    // another window taking the focus must not be fought over.
    const auto reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason &&
        reason != Qt::ShortcutFocusReason)
        return;
    const auto hint = floatEditRangeHint(rules_, toStd(text()));
    if (!hint) return;
    QPointer<FloatEdit> self(this);
    // Deferred with a zero timer so the focus change now under way finishes first. The QPointer
    // and the visibility check cover a field that was deleted or hidden in between.
    QTimer::singleShot(0, this, [self, message = toQt(*hint)] {
        if (!self || !self->isVisible()) return;
        self->setFocus(Qt::OtherFocusReason);
        self->selectAll();
        QToolTip::showText(self->mapToGlobal(QPoint(0, self->height())), message, self);
    });
}

} // namespace kalkulin::ui
