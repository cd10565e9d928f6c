#include "help.h"

#include "readable_document.h"
#include "spoken.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace kalkulin::ui {

namespace {

QAccessibleInterface* helpDocument(const QString&, QObject* object) {
    if (auto* viewer = qobject_cast<HelpViewer*>(object)) return new ReadableDocument(viewer);
    return nullptr;
}

} // namespace

namespace {
QString theHelpFile = QStringLiteral("Kalkulin");
QString theSection;
QString theFolder = QStringLiteral(":/help");
std::map<int, QString> theTopics;
QPointer<HelpViewer> theViewer;

HelpViewer* viewer() {
    if (!theViewer) theViewer = new HelpViewer;
    return theViewer;
}

const QString kContents = QStringLiteral("index.html");

// The viewer's place beside the window `asker` (its frame), on the side of the
// screen with the most room: right, left, below or above. Where no side has room for
// the whole viewer it is made smaller, down to a least size, so that it covers none of
// the asker's fields and buttons; only where even that does not fit does it overlap.
QRect besideWindow(const QRect& asker, QSize viewer, const QRect& screen, const QMargins& frame) {
    const QSize least(320, 240);
    const QRect right(asker.right() + 1, screen.top(), screen.right() - asker.right(), screen.height());
    const QRect left(screen.left(), screen.top(), asker.left() - screen.left(), screen.height());
    const QRect below(screen.left(), asker.bottom() + 1, screen.width(), screen.bottom() - asker.bottom());
    const QRect above(screen.left(), screen.top(), screen.width(), asker.top() - screen.top());
    const QRect sides[] = {right, left, below, above};
    const auto fits = [&](const QRect& side) {
        return side.width() >= viewer.width() + frame.left() + frame.right() &&
               side.height() >= viewer.height() + frame.top() + frame.bottom();
    };
    const QRect* room = nullptr;
    for (const QRect& side : sides)
        if (fits(side)) {
            room = &side;
            break;
        }
    if (!room) {
        room = &sides[0];
        for (const QRect& side : sides)
            if (qint64(side.width()) * side.height() > qint64(room->width()) * room->height()) room = &side;
        viewer = viewer.boundedTo(room->size().shrunkBy(frame)).expandedTo(least);
    }
    // The outer frame's top-left: beside the asker, level with it where the side allows.
    QPoint at;
    if (room == &sides[0] || room == &sides[1]) {
        at.setX(room == &sides[0] ? room->left()
                                  : room->right() + 1 - viewer.width() - frame.left() - frame.right());
        at.setY(std::clamp(
            asker.top(), screen.top(),
            std::max(screen.top(), screen.bottom() + 1 - viewer.height() - frame.top() - frame.bottom())));
    } else {
        at.setY(room == &sides[2] ? room->top()
                                  : room->bottom() + 1 - viewer.height() - frame.top() - frame.bottom());
        at.setX(std::clamp(
            asker.left(), screen.left(),
            std::max(screen.left(), screen.right() + 1 - viewer.width() - frame.left() - frame.right())));
    }
    return QRect(at, viewer);
}

// Places `viewer` beside the window that asked for help (the active one), covering
// none of its fields where the screen allows.
void placeBeside(HelpViewer* viewer, QWidget* asker) {
    QScreen* screen = asker->screen();
    if (!screen) return;
    // Before its first showing the viewer's frame is not known: it is taken to be
    // like the asker's (a tool window's, which has none, counts as a title bar).
    const QWindow* known = viewer->isVisible() ? viewer->windowHandle() : asker->windowHandle();
    QMargins frame = known ? known->frameMargins() : QMargins();
    if (frame.isNull()) frame = QMargins(4, 24, 4, 4);
    const QRect place =
        besideWindow(asker->frameGeometry(), viewer->size(), screen->availableGeometry(), frame);
    viewer->resize(place.size());
    viewer->move(place.topLeft());
}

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

void setHelpFolder(const QString& folder) {
    theFolder = folder;
    if (theViewer) theViewer->setSearchPaths({theFolder});
}
QString helpFolder() {
    return theFolder;
}

void setHelpTopics(std::map<int, QString> topics) {
    theTopics = std::move(topics);
}

QString helpPageOfTopic(int topic) {
    const auto found = theTopics.find(topic);
    return found == theTopics.end() ? kContents : found->second;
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
        made && !dynamic_cast<ReadableDocument*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    setOpenLinks(true);
    setSearchPaths({theFolder});
    resize(560, 480);
}

HelpViewer* HelpViewer::instance() {
    return theViewer;
}

void HelpViewer::showPage(const QString& page) {
    if (QWidget* active = QApplication::activeWindow(); active && active != this) {
        returnTo_ = active;
        placeBeside(this, active);
    }
    setSource(QUrl(QStringLiteral("qrc") + theFolder + QLatin1Char('/') + page));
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
