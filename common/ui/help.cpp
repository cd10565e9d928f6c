#include "help.h"

#include "spoken.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>

namespace kalkulin::ui {

namespace {

// The help viewer as a screen reader sees it: a document named after its page,
// whose text is read where the caret stands, line by line as the page shows it.
class HelpDocument : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpDocument(QTextBrowser* viewer) : QAccessibleWidget(viewer, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        st.multiLine = true;
        st.focusable = true;
        return st;
    }

    void selection(int, int* start, int* end) const override {
        const QTextCursor c = viewer()->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return viewer()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = viewer()->textCursor();
        c.clearSelection();
        viewer()->setTextCursor(c);
    }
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
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    using QAccessibleWidget::text;
    int characterCount() const override { return static_cast<int>(plain().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor c(viewer()->document());
        c.setPosition(offset);
        const QRect r = viewer()->cursorRect(c);
        return QRect(viewer()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return viewer()->cursorForPosition(viewer()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        QTextCursor c(viewer()->document());
        c.setPosition(start);
        viewer()->setTextCursor(c);
        viewer()->ensureCursorVisible();
    }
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
        c.setPosition(std::clamp(offset, 0, characterCount()));
        c.movePosition(QTextCursor::StartOfLine);
        *start = c.position();
        c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        *end = c.position();
        return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }

private:
    QTextBrowser* viewer() const { return static_cast<QTextBrowser*>(widget()); }
    QString plain() const { return viewer()->document()->toPlainText(); }
};

QAccessibleInterface* helpDocument(const QString&, QObject* object) {
    if (auto* viewer = qobject_cast<HelpViewer*>(object)) return new HelpDocument(viewer);
    return nullptr;
}

} // namespace

namespace {
QString theHelpFile = QStringLiteral("Kalkulin");
QString theSection;
QPointer<HelpViewer> theViewer;

HelpViewer* viewer() {
    if (!theViewer) theViewer = new HelpViewer;
    return theViewer;
}

const QString kContents = QStringLiteral("index.html");
} // namespace

void setHelpFile(const QString& name) {
    theHelpFile = name;
}
QString helpFile() {
    return theHelpFile;
}

void setHelpSection(const QString& anchor) {
    theSection = anchor;
}
QString helpSection() {
    return theSection;
}

QString helpContentsPage() {
    return theSection.isEmpty() ? kContents : kContents + QLatin1Char('#') + theSection;
}

QString helpPageOfTopic(int topic) {
    switch (topic) {
    case 101: return QStringLiteral("rozklad.html");
    default: return kContents;
    }
}

void helpContents() {
    viewer()->showPage(helpContentsPage());
}
void helpTopic(int topic) {
    viewer()->showPage(helpPageOfTopic(topic));
}

void helpPage(const QString& page) {
    viewer()->showPage(page);
}

void helpQuit() {
    if (theViewer) theViewer->close();
}

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Tool windows stay above other windows; help asked for from one must not open
    // underneath it.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("%1 — pomoc").arg(theHelpFile));
    setAccessibleName(QStringLiteral("Pomoc"));
    // The caret moves with the arrow keys, so a screen reader reads the page line by
    // line; the page is named by its title.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = documentTitle();
        setAccessibleName(title.isEmpty() ? QStringLiteral("Pomoc") : QStringLiteral("Pomoc: ") + title);
    });
    installAccessibility();
    static const bool documentRole = [] {
        QAccessible::installFactory(helpDocument);
        return true;
    }();
    (void)documentRole;
    // An interface made while the viewer was being built gives way to the document's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
        made && !dynamic_cast<HelpDocument*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    setOpenLinks(true);
    setSearchPaths({QStringLiteral(":/help")});
    resize(560, 480);
}

HelpViewer* HelpViewer::instance() {
    return theViewer;
}

void HelpViewer::showPage(const QString& page) {
    if (QWidget* active = QApplication::activeWindow(); active && active != this) returnTo_ = active;
    setSource(QUrl(QStringLiteral("qrc:/help/") + page));
    show();
    raise();
    activateWindow();
}

void HelpViewer::closeEvent(QCloseEvent* event) {
    QTextBrowser::closeEvent(event);
    if (returnTo_ && returnTo_->isVisible()) returnTo_->activateWindow();
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    // Backspace or Alt+Left goes back a page, Escape closes the viewer.
    if (event->key() == Qt::Key_Escape) {
        close();
    } else if (event->key() == Qt::Key_Backspace ||
               (event->key() == Qt::Key_Left && event->modifiers() & Qt::AltModifier)) {
        backward();
    } else {
        QTextBrowser::keyPressEvent(event);
    }
}

} // namespace kalkulin::ui
