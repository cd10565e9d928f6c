#pragma once
// What the window tests share: typing as the pupil types, where a module window
// stands, what a screen reader hears, and the modal windows (the notice, the
// error box) — `whenModal` answers the next one from a timer, after reading what
// it needs from it; `errorBoxOf` and `noticeOf` run an action and tell what its
// error box or notice said.
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"
#include "common/ui/notice.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <utility>
#include <vector>

namespace kalkulin::test {

// Empties the field and types `keys` into it, key by key (so the key filters run).
inline void type(QLineEdit* field, const QString& keys) {
    field->clear();
    QTest::keyClicks(field, keys);
}

// Shows the main window and waits until it is on the screen.
[[nodiscard]] inline bool showAndWait(QWidget* host) {
    host->show();
    return QTest::qWaitForWindowExposed(host);
}

// A module window's place: beside the main window's frame, 125 right and 50 down.
inline QPoint besideHost(const QWidget* host) {
    return host->frameGeometry().topLeft() + QPoint(125, 50);
}

// What a screen reader hears as the widget's name, and its value where it has one.
inline QString spokenName(QObject* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}
inline QVariant spokenValue(QObject* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface && iface->valueInterface() ? iface->valueInterface()->currentValue() : QVariant();
}

// What the windows announce to a screen reader, in order: the name of each
// notification shown (the windows' one way of speaking without moving the focus),
// caught by an update handler that passes every event on. Make one after the
// windows, keep it to the end of the test.
class Announcements {
public:
    Announcements() {
        current() = this;
        previous() = QAccessible::installUpdateHandler(&Announcements::handle);
    }
    ~Announcements() {
        QAccessible::installUpdateHandler(previous());
        current() = nullptr;
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // Whether events go out to a screen reader at all: Qt sends none while no
    // accessibility bus is there (offscreen, or an X server without one). Waits a
    // moment for the bridge to find the bus.
    static bool listening() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    }

    // What was announced since the last call, once the event loop has run.
    QStringList take() {
        QCoreApplication::processEvents();
        return std::exchange(heard_, {});
    }

private:
    static Announcements*& current() {
        static Announcements* log = nullptr;
        return log;
    }
    static QAccessible::UpdateHandler& previous() {
        static QAccessible::UpdateHandler handler = nullptr;
        return handler;
    }
    static void handle(QAccessibleEvent* event) {
        const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(previous());
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(self);
        if (event->type() != QAccessible::ObjectShow || !current()) return;
        if (QAccessibleInterface* iface = event->accessibleInterface();
            iface && iface->role() == QAccessible::Notification)
            current()->heard_ << iface->text(QAccessible::Name);
    }

    QStringList heard_;
};

// The role a screen reader is told for the widget.
inline QAccessible::Role spokenRole(QObject* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->role() : QAccessible::NoRole;
}

// What is wrong with a program's help pages, the resource folder `folder`
// (":/help/kalkulin1") whose contents page "index.html" has the program's section
// `section`: each fault a line, none when all is well. Every link of every page
// leads to a page of the folder, and to an anchor of it that exists (a renamed or
// missing page or section, or a link to the other program's pages, which are not
// in this program, shows here); every tool page is listed in the contents in one
// section, the program's, and leads back to the contents, to that section if to
// any.
[[nodiscard]] inline QStringList helpFaults(const QString& folder, const QString& section) {
    QStringList faults;
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
    const QString contents = QStringLiteral("index.html");
    if (!pages.contains(contents)) faults << QStringLiteral("no ") + contents;
    if (pages.size() < 2) faults << QStringLiteral("no tool pages");
    QHash<QString, QList<QUrl>> links;     // each page's links, a link within the page under its name
    QHash<QString, QStringList> anchors;   // each page's anchor names
    QHash<QString, QStringList> sectionOf; // a page listed in the contents: the sections it stands in
    for (const QString& page : pages) {
        QFile file(folder + QLatin1Char('/') + page);
        if (!file.open(QIODevice::ReadOnly)) {
            faults << page + QStringLiteral(": unreadable");
            continue;
        }
        QTextDocument shown;
        shown.setHtml(QString::fromUtf8(file.readAll()));
        QString inSection; // the last anchor of the contents passed
        for (QTextBlock block = shown.begin(); block.isValid(); block = block.next())
            for (auto part = block.begin(); !part.atEnd(); ++part) {
                const QTextCharFormat format = part.fragment().charFormat();
                if (!format.isAnchor()) continue;
                for (const QString& name : format.anchorNames()) {
                    anchors[page] << name;
                    inSection = name;
                }
                if (format.anchorHref().isEmpty()) continue;
                QUrl link(format.anchorHref());
                if (link.path().isEmpty()) link.setPath(page);
                links[page] << link;
                if (page == contents && link.path() != contents &&
                    !sectionOf[link.path()].contains(inSection))
                    sectionOf[link.path()] << inSection;
            }
    }
    if (!anchors[contents].contains(section)) faults << contents + QStringLiteral(": no section ") + section;
    for (const QString& page : pages) {
        for (const QUrl& target : std::as_const(links[page])) {
            const QString where = page + QStringLiteral(" -> ") + target.toString();
            if (!pages.contains(target.path()))
                faults << where + QStringLiteral(": no such page");
            else if (target.hasFragment() && !anchors[target.path()].contains(target.fragment()))
                faults << where + QStringLiteral(": no such anchor");
        }
        if (page == contents) continue;
        if (sectionOf[page] != QStringList{section})
            faults << page + QStringLiteral(": listed in the contents under ") +
                          (sectionOf[page].isEmpty() ? QStringLiteral("nothing")
                                                     : sectionOf[page].join(QStringLiteral(", ")));
        bool back = false; // to the contents, at the program's section if at a section
        for (const QUrl& target : std::as_const(links[page])) {
            if (target.path() != contents) continue;
            back = true;
            if (target.hasFragment() && target.fragment() != section)
                faults << page + QStringLiteral(" -> ") + target.toString() +
                              QStringLiteral(": not its section");
        }
        if (!back) faults << page + QStringLiteral(": no way back to the contents");
    }
    return faults;
}

// Whether the help viewer shows the contents page at its section `anchor`: that
// page and anchor asked for, and the section's heading on view at the top of the
// viewer (or as high as the end of the page lets it stand).
[[nodiscard]] inline bool helpShowsSection(const QString& anchor) {
    ui::HelpViewer* viewer = ui::HelpViewer::instance();
    if (!viewer || !QTest::qWaitFor([viewer] { return viewer->isVisible(); })) return false;
    if (viewer->source().fileName() != QLatin1String("index.html") || viewer->source().fragment() != anchor)
        return false;
    QTextBlock heading;
    for (QTextBlock block = viewer->document()->begin(); block.isValid() && !heading.isValid();
         block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part)
            if (part.fragment().charFormat().anchorNames().contains(anchor)) heading = block;
    if (!heading.isValid()) return false;
    return QTest::qWaitFor([viewer, heading] {
        const QRectF at = viewer->document()->documentLayout()->blockBoundingRect(heading);
        const QScrollBar* bar = viewer->verticalScrollBar();
        const double top = at.top() - bar->value();
        const bool onView = top >= 0 && top + at.height() <= viewer->viewport()->height();
        return onView && (top <= at.height() || bar->value() == bar->maximum());
    });
}

inline void whenModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}

struct ErrorBoxSeen {
    QString title; // null when no error box was shown
    QString text;
    bool critical = false;
};

// Runs `action` and answers the error box it shows with "OK".
inline ErrorBoxSeen errorBoxOf(const std::function<void()>& action) {
    ErrorBoxSeen seen;
    whenModal([&seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen = {box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical};
            box->accept();
        } else {
            modal->close();
        }
    });
    action();
    return seen;
}

// Runs `action` and presses "Ok" on the notice it shows: the message that stood in
// the status bar meanwhile (null when no notice came).
inline QString noticeOf(ui::HostWindow* host, const std::function<void()>& action) {
    QString seen;
    whenModal([&seen, host](QWidget* modal) {
        if (modal == host->noticeWindow()) {
            seen = host->statusText();
            host->noticeWindow()->ColorButton1->click();
        } else {
            modal->close();
        }
    });
    action();
    return seen;
}

// Each way a pupil closes a dialog: its button, Enter, Escape, the window manager.
enum class Closing { Button, Enter, Escape, Desktop };

inline void closeModal(QWidget* modal, Closing how) {
    switch (how) {
    case Closing::Button:
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click();
        } else if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OKButton"))) {
            ok->click(); // the About window
        } else if (auto* notice = modal->findChild<QPushButton*>(QStringLiteral("ColorButton1"))) {
            notice->click();
        }
        break;
    case Closing::Enter: QTest::keyClick(modal, Qt::Key_Return); break;
    case Closing::Escape: QTest::keyClick(modal, Qt::Key_Escape); break;
    case Closing::Desktop: modal->close(); break;
    }
}

// The four ways with their names, in the order the event-loop tests take them.
inline const std::pair<QString, Closing> kClosings[] = {{QStringLiteral("przycisk"), Closing::Button},
                                                        {QStringLiteral("Enter"), Closing::Enter},
                                                        {QStringLiteral("Escape"), Closing::Escape},
                                                        {QStringLiteral("menedżer okien"), Closing::Desktop}};

// Opens a modal window and closes it `how`.
inline void withModal(Closing how, const std::function<void()>& open) {
    whenModal([how](QWidget* modal) { closeModal(modal, how); });
    open();
}

// One step of a pupil's path through a program.
struct Step {
    QString what;
    std::function<void()> act;
};

// A pupil's path, step by step, for `runSteps`.
struct Path {
    std::vector<Step> steps;
    QStringList unopened; // launchers whose window was not on the screen after their press

    void add(const QString& what, std::function<void()> act) { steps.push_back({what, std::move(act)}); }

    // Opens the launcher's tool window inside the running loop, then closes it by
    // the desktop (Alt+F4); a window that was not on the screen is noted.
    void openAndClose(ui::HostWindow* host, ui::ColorButton* launcher) {
        add(QStringLiteral("otwarcie z ") + launcher->objectName(), [launcher] { launcher->click(); });
        add(QStringLiteral("Alt+F4 po ") + launcher->objectName(), [this, host, launcher] {
            ui::ModuleWindow* module = host->madeModuleOf(launcher);
            if (module && module->isVisible())
                module->close();
            else
                unopened << launcher->objectName();
        });
    }
};

// How a program's own event loop ended: the step that was running then, how
// many steps had run, and the exit code.
struct LoopEnd {
    QString running;
    std::size_t stepsRun = 0;
    int code = -1;
};

// Runs the application's own event loop (exec) and takes the steps one by one,
// `intervalMs` apart. The next step waits while a modal window is up (until it is
// answered) and while a step still runs (one that waits in a loop of its own). A
// program that never ends is ended after a minute with code 3.
inline LoopEnd runSteps(const std::vector<Step>& steps, int intervalMs = 40) {
    LoopEnd end;
    QTimer driver;
    driver.setInterval(intervalMs);
    bool stepping = false;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (stepping || end.stepsRun == steps.size() || QApplication::activeModalWidget()) return;
        const Step& step = steps[end.stepsRun++];
        end.running = step.what;
        stepping = true;
        step.act();
        stepping = false;
    });
    QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(3); });
    driver.start();
    end.code = QApplication::exec();
    return end;
}

} // namespace kalkulin::test
