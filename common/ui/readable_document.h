/*
 * Gives a QTextBrowser an accessible interface that reports a read-only, multi-line, focusable
 * document. Caret and selection calls read and write the browser's own text cursor, so whatever
 * the screen reader moves is what the page shows. Every offset is a position in the document's
 * plain text. Line queries are answered from the laid-out lines; every other boundary is left to
 * Qt's default text interface.
 */
#pragma once
// A read-only page (the help, a worked solution) as a screen reader sees it: a
// document whose text is read where the caret stands, line by line as the page
// shows it, so that the arrow keys read it line by line.
#include <QAccessibleWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kalkulin::ui {

// Each call reaches the browser through widget(), so the browser must outlive this interface.
class ReadableDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableDocument(QTextBrowser* viewer) : QAccessibleWidget(viewer, QAccessible::Document) {}

    // The text interface is this same object; every other interface comes from the widget base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // Read-only, multi-line and focusable are always set on top of the base state, whatever the
    // browser's own flags are.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        st.multiLine = true;
        st.focusable = true;
        return st;
    }

    // There is only the browser's one selection, so the index is ignored; with nothing selected,
    // start and end both equal the caret.
    void selection(int, int* start, int* end) const override {
        const QTextCursor c = viewer()->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return viewer()->textCursor().hasSelection() ? 1 : 0; }
    // Adding a selection replaces the single one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = viewer()->textCursor();
        c.clearSelection();
        viewer()->setTextCursor(c);
    }
    // The anchor goes to start and the caret to end, so a range given backwards leaves the caret
    // at the earlier position.
    void setSelection(int, int start, int end) override {
        QTextCursor c = viewer()->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        viewer()->setTextCursor(c);
    }
    int cursorPosition() const override { return viewer()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = viewer()->textCursor();
        c.setPosition(position);
        viewer()->setTextCursor(c);
    }
    // Rebuilds the plain text on every call, as characterCount does, so the cost grows with the
    // page.
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(plain().size()); }
    // Takes the caret rectangle at the offset in viewport coordinates and moves it to screen
    // coordinates, keeping its size.
    QRect characterRect(int offset) const override {
        QTextCursor c(viewer()->document());
        c.setPosition(offset);
        const QRect r = viewer()->cursorRect(c);
        return QRect(viewer()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    // The inverse of characterRect: a screen point goes to the viewport, then to the nearest
    // cursor position.
    int offsetAtPoint(const QPoint& point) const override {
        return viewer()->cursorForPosition(viewer()->viewport()->mapFromGlobal(point)).position();
    }
    // The end is ignored; the caret itself moves to start, so the next arrow key goes on from
    // there.
    void scrollToSubstring(int start, int) override {
        QTextCursor c(viewer()->document());
        c.setPosition(start);
        viewer()->setTextCursor(c);
        viewer()->ensureCursorVisible();
    }
    // No formatting is reported: an empty range at the offset with no attributes.
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return QString();
    }
    // A line is a line as the page shows it, not a whole paragraph.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        QTextCursor c(viewer()->document());
        // Clamped, so an offset past the end reads the last line: offset 500 on a 120-character
        // page reads the line holding position 120.
        c.setPosition(std::clamp(offset, 0, characterCount()));
        // StartOfLine and EndOfLine follow the layout, so a wrapped paragraph gives one line per
        // row on screen.
        c.movePosition(QTextCursor::StartOfLine);
        *start = c.position();
        c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        *end = c.position();
        // selectedText marks paragraph breaks with U+2029, which become newlines here.
        return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

private:
    // The constructor only takes a QTextBrowser, so this cast holds.
    QTextBrowser* viewer() const { return static_cast<QTextBrowser*>(widget()); }
    QString plain() const { return viewer()->document()->toPlainText(); }
};

} // namespace kalkulin::ui
