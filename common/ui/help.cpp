#include "help.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QUrl>

namespace kalkulin::ui {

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
