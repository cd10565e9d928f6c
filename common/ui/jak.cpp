/*
 * Runs the one shared "Jak to policzyć?" page, which shows how to work out the result a tool
 * window currently offers, along with the button and F2 key that open it. addJakControl ties a
 * tool's WorkingOffer to a button and a key filter, and both call TJak::open. That call creates
 * the page on first use, points it at the offer and places it beside the tool through jakPlace.
 * While the page is shown, the WorkingOffer::Board signals keep it in step with the tools. Closing
 * the page gives the keyboard back to the window that opened it.
 */
#include "jak.h"

#include "ColorButton.h"
#include "HostWindow.h"
#include "desktop.h"
#include "help.h"
#include "look.h"
#include "module.h"
#include "readable_document.h"
#include "spoken.h"
#include "working_offer.h"
#include "working_view.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLibrary>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <array>

namespace kalkulin::ui {

namespace {

// Null until the first open, and null again if the page window is deleted.
QPointer<TJak> theJak;

// F2 anywhere in a tool window: the key reaches the window when the control that
// has the keyboard does not take it, as every field and button leaves F2.
class JakKey : public QObject {
public:
    JakKey(QWidget* window, WorkingOffer& offer) : QObject(window), offer_(offer) {
        window->installEventFilter(this);
    }

protected:
    // F2 without modifiers is consumed even when nothing is offered, so it never travels further;
    // every other event passes on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F2 || key->modifiers() != Qt::NoModifier) return false;
        if (offer_.offered()) TJak::open(offer_);
        return true;
    }

private:
    WorkingOffer& offer_;
};

// For any object other than the page, this returns null, so Qt looks for an interface elsewhere.
QAccessibleInterface* jakDocument(const QString&, QObject* object) {
    if (auto* jak = qobject_cast<TJak*>(object)) return new ReadableDocument(jak);
    return nullptr;
}

// The main window's launchers on the screen, as one block; empty when the main
// window is not shown (a trainer took its place).
QRect launcherBlock() {
    QRect block;
    HostWindow* host = HostWindow::main();
    if (!host || !host->isVisible()) return block;
    // An empty starting rectangle adds nothing to the union, so a single visible launcher gives
    // exactly its own rectangle in screen coordinates.
    for (const QWidget* launcher : host->launcherList())
        if (launcher->isVisible()) block |= QRect(launcher->mapToGlobal(QPoint(0, 0)), launcher->size());
    return block;
}

} // namespace

QString jakName() {
    return QStringLiteral("Jak to policzyć?");
}

QAbstractButton* addJakControl(QWidget* parent, WorkingOffer& offer, const QRect& place) {
    const Look& look = lookOf(parent);
    auto* jak = new ColorButton(QStringLiteral("Jak?"), parent);
    jak->setObjectName(QStringLiteral("Jak"));
    jak->setAccessibleName(jakName());
    jak->setAccessibleDescription(QStringLiteral("F2"));
    jak->setToolTip(jakName() + QStringLiteral(" (F2)"));
    // Takes no keyboard focus, so clicking it leaves the caret in the field it was in.
    jak->setFocusPolicy(Qt::NoFocus);
    if (look.actionFace.isValid()) {
        jak->setFaceColor(look.actionFace);
        jak->setTextColor(look.actionText);
    }
    jak->setGeometry(place);
    // Enabled only while the offer has a result. The connection's context is the button, so it
    // ends when the button is deleted.
    jak->setEnabled(offer.offered());
    QObject::connect(&offer, &WorkingOffer::changed, jak,
                     [jak, &offer] { jak->setEnabled(offer.offered()); });
    QObject::connect(jak, &QAbstractButton::clicked, &offer, [&offer] {
        if (offer.offered()) TJak::open(offer);
    });
    // The filter sits on the top-level window, so F2 works from any control in it that leaves the
    // key alone.
    new JakKey(parent->window(), offer);
    return jak;
}

QRect jakPlace(const QRect& tool, const QRect& launchers, QSize size, const QRect& screen,
               const QMargins& frame) {
    const QSize least(320, 240);
    // The tool and the launchers count as one occupied block so that the page covers neither; an
    // invalid launcher block leaves just the tool.
    const QRect busy = launchers.isValid() ? tool | launchers : tool;
    // Each side is the screen strip beyond the block, tried in the order right, below, left,
    // above. A strip has zero or negative width when the block touches that screen edge.
    const std::array<QRect, 4> sides = {
        QRect(QPoint(busy.right() + 1, screen.top()), screen.bottomRight()),   // right
        QRect(QPoint(screen.left(), busy.bottom() + 1), screen.bottomRight()), // below
        QRect(screen.topLeft(), QPoint(busy.left() - 1, screen.bottom())),     // left
        QRect(screen.topLeft(), QPoint(screen.right(), busy.top() - 1)),       // above
    };
    const QSize leastOuter = least.grownBy(frame);
    std::size_t side = sides.size();
    for (std::size_t i = 0; i < sides.size() && side == sides.size(); ++i)
        if (sides[i].width() >= leastOuter.width() && sides[i].height() >= leastOuter.height()) side = i;
    // If no side has room for 320 by 240 plus the frame, the largest strip by area is used, with
    // negative extents counted as zero, and the page may overlap the block.
    if (side == sides.size()) {
        side = 0;
        for (std::size_t i = 1; i < sides.size(); ++i)
            if (qint64(std::max(0, sides[i].width())) * std::max(0, sides[i].height()) >
                qint64(std::max(0, sides[side].width())) * std::max(0, sides[side].height()))
                side = i;
    }
    const QRect room = sides[side];
    // The size shrinks to the room left inside the frame but never goes below 320 by 240.
    size = size.boundedTo(room.size().shrunkBy(frame)).expandedTo(least);
    const QSize outer = size.grownBy(frame);
    QPoint at;
    // Example: the screen is 1920 by 1080 at 0,0, the tool frame is 400 by 300 at 100,100, there
    // are no launchers, and the frame is 4,24,4,4. The right strip starts at x 500 and is 1420
    // wide, so side 0 is chosen. The outer size is 448 by 428, x is 500, and y is 100, which is
    // clamped within 0..652.
    if (side == 0 || side == 2) {
        at.setX(side == 0 ? room.left() : room.right() + 1 - outer.width());
        at.setY(std::clamp(tool.top(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - outer.height())));
    } else {
        at.setY(side == 1 ? room.top() : room.bottom() + 1 - outer.height());
        at.setX(std::clamp(tool.left(), screen.left(),
                           std::max(screen.left(), screen.right() + 1 - outer.width())));
    }
    // The point is the frame's top-left, for move(), while the size is the client area, for
    // resize().
    return QRect(at, size);
}

TJak* TJak::instance() {
    return theJak;
}

TJak* TJak::open(WorkingOffer& offer) {
    if (!theJak) theJak = new TJak;
    TJak* jak = theJak;
    // Only another window is remembered for closeEvent to hand the keyboard back to.
    if (QWidget* active = QApplication::activeWindow(); active && active != jak) jak->returnTo_ = active;
    // Repositioned only when hidden or switching to another offer; reopening for the same offer
    // leaves the page where the user put it.
    const bool moving = !jak->isVisible() || jak->offer_ != &offer;
    jak->follow(&offer);
    if (moving) jak->placeBeside(offer.window());
    jak->show();
    jak->raise();
    jak->activateWindow();
    return jak;
}

TJak::TJak() {
    setObjectName(QStringLiteral("TJak"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Tool windows stay above other windows; the page beside one must too.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(jakName());
    setAccessibleName(jakName());
    // Black on white whatever the desktop's scheme: the page's own colours.
    QPalette p = ownPalette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    // The caret moves with the arrow keys, so a screen reader reads the page line by line.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    // Links are not followed inside the page; a clicked link's path opens in the help viewer, so
    // the working stays shown.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl& link) { helpPage(link.path()); });
    installAccessibility();
    // The factory is installed once per process, by the first construction.
    static const bool documentRole = [] {
        QAccessible::installFactory(jakDocument);
        return true;
    }();
    (void)documentRole;
    // An interface made while the window was being built gives way to the document's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
        made && !dynamic_cast<ReadableDocument*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    resize(440, 400);

    WorkingOffer::Board& board = WorkingOffer::board();
    // Acts only while the page is shown. A change of the followed offer redraws the page, and
    // another offer that now has a result takes the page over without moving it.
    connect(&board, &WorkingOffer::Board::changed, this, [this](WorkingOffer* offer) {
        if (!isVisible()) return;
        if (offer == offer_)
            refresh();
        else if (offer->offered())
            follow(offer);
    });
    // A newly opened tool window takes the page over, and the page moves beside it.
    connect(&board, &WorkingOffer::Board::opened, this, [this](WorkingOffer* offer) {
        if (!isVisible() || offer == offer_) return;
        follow(offer);
        placeBeside(offer->window());
    });
}

void TJak::follow(WorkingOffer* offer) {
    offer_ = offer;
    refresh();
}

void TJak::refresh() {
    // With no offer or nothing made, a notice replaces the working. The working's title is kept as
    // the accessible description, which print() uses for the file name.
    const std::optional<kalkulin::Working> working = offer_ ? offer_->make() : std::nullopt;
    if (working) {
        setHtml(workingPage(*working));
        setAccessibleDescription(QString::fromStdString(working->title));
    } else {
        setHtml(QStringLiteral("<p>Okno nie pokazuje teraz wyniku. Gdy go pokaże, tu zobaczysz, "
                               "jak go policzyć.</p>"));
        setAccessibleDescription(QString());
    }
}

void TJak::placeBeside(QWidget* tool) {
    if (!tool) return;
    QScreen* screen = tool->screen();
    if (!screen) return;
    // Before its first showing the window's frame is not known: it is taken to be a
    // title bar and thin edges.
    const QWindow* handle = isVisible() ? windowHandle() : nullptr;
    QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (frame.isNull()) frame = QMargins(4, 24, 4, 4);
    const QRect toolFrame(framePosition(tool), tool->frameGeometry().size());
    const QRect place =
        jakPlace(toolFrame, launcherBlock(), QSize(440, 400), screen->availableGeometry(), frame);
    resize(place.size());
    move(place.topLeft());
}

void TJak::print() {
    using PrintDocument = bool (*)(const QTextDocument*, QWidget*, const QString&);
    // Looked up once per process; if the module or symbol is missing, the null result stays and
    // every attempt shows the warning.
    static const PrintDocument printDocument = [] {
        const char* const symbol = "kalkulinPrintDocument";
        QLibrary* module = loadModule(QStringLiteral(KALKULIN_PRINT_MODULE_RELATIVE), {symbol});
        return module ? reinterpret_cast<PrintDocument>(module->resolve(symbol)) : nullptr;
    }();
    if (!printDocument) {
        QMessageBox::warning(this, jakName(), QStringLiteral("Drukowanie nie jest dostępne."));
        return;
    }
    // The name a PDF file is offered under: what is worked out, without the
    // characters a file name is better without.
    QString name = QStringLiteral("Jak to policzyć");
    if (const QString title = accessibleDescription(); !title.isEmpty())
        name += QStringLiteral(" - ") + title;
    // A title of "12:4 / 2" gives "Jak to policzyć - 124  2".
    static const QRegularExpression unsafe(QStringLiteral("[?/\\\\:*\"<>|]"));
    printDocument(document(), this, name.remove(unsafe));
}

void TJak::keyPressEvent(QKeyEvent* event) {
    // Escape closes only without modifiers, the platform's Print shortcut prints, and any other
    // key goes to the text browser.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
    } else if (event->matches(QKeySequence::Print)) {
        print();
    } else {
        QTextBrowser::keyPressEvent(event);
    }
}

void TJak::closeEvent(QCloseEvent* event) {
    QTextBrowser::closeEvent(event);
    // The QPointer becomes null once the remembered window is deleted, so nothing is activated
    // then.
    if (returnTo_ && returnTo_->isVisible()) returnTo_->activateWindow();
}

} // namespace kalkulin::ui
