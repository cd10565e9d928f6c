// The shared window pieces: switching protocol, notice, key filters, the numeric
// field, the gauge, the action guard, help and the platform choice.
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/Gauge.h"
#include "common/ui/HostWindow.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/StopP.h"
#include "common/ui/application.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"
#include "common/ui/keyfilter.h"
#include "common/ui/platform.h"
#include "window_test.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <optional>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::ui;
using kalkulin::test::whenModal;

namespace {

// Only the module size is set. Host and modules share this look.
const Look kPlain{.moduleSize = {279, 203}};
// The help viewer's test pages (help/): the shared layer has no pages of its own.
const QString kPages = QStringLiteral(":/help/proba");

// Counts the calls to the show and close handlers, so tests can check when the host runs them.
class CountingModule : public ModuleWindow {
public:
    // The name passed on is read back as objectName in windowsAreMadeWhenFirstNeeded.
    explicit CountingModule(const char* name) : ModuleWindow(QLatin1String(name), kPlain) {}
    int shown = 0, closed = 0;

protected:
    void FormShow() override { ++shown; }
    void FormClose() override { ++closed; }
};

class Host : public HostWindow {
public:
    Host() : HostWindow(kPlain, 200) { setFixedSize(446, 283); }
};

} // namespace

// The fixtures are made once and shared, so the tests depend on the order they run in.
// launcherAThenB leaves b current, and moduleFollowsTheHost relies on that.
class TestCommonUi : public QObject {
    Q_OBJECT
    Host* host = nullptr;
    // Parented to the host. Its ColorButton1 answers the notices in twoNoticesInARow.
    TStop* stop = nullptr;
    CountingModule *a = nullptr, *b = nullptr;
    ColorButton *launcherA = nullptr, *launcherB = nullptr, *drillLauncher = nullptr;

private slots:
    void initTestCase() {
        // The first name given comes back as the error box title in guardShowsTheErrorBox. The
        // second, "kalkulin1", names the help folder and section.
        startApplication({QStringLiteral("Kalkulin 1"), QStringLiteral("kalkulin1"), QString(),
                          QStringLiteral("Kalkulin")});
        host = new Host;
        stop = new TStop(host);
        a = new CountingModule("A");
        b = new CountingModule("B");
        launcherA = new ColorButton(QStringLiteral("A"), host);
        launcherB = new ColorButton(QStringLiteral("B"), host);
        drillLauncher = new ColorButton(QStringLiteral("D"), host);
        host->bindLauncher(launcherA, a);
        host->bindLauncher(launcherB, b);
        host->move(214, 115);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        // Leaves a as the hidden current module. The first launch then closes it, which is why
        // a->closed is 1 after launcherA.
        host->resetModules(a, launcherB);
    }

    void launcherAThenB() {
        launcherA->click();
        QCOMPARE(a->closed, 1); // the hidden current module is closed first
        QVERIFY(a->isVisible());
        QVERIFY(!launcherA->isEnabled());
        QVERIFY(launcherB->isEnabled());
        launcherB->click();
        QVERIFY(!a->isVisible());
        QCOMPARE(a->closed, 2);
        QVERIFY(launcherA->isEnabled());
        QVERIFY(b->isVisible());
        QCOMPARE(b->shown, 1);
        // A module sits 125, 50 from the top-left of the host's frame.
        QCOMPARE(b->pos(), host->frameGeometry().topLeft() + QPoint(125, 50));
        QVERIFY(!launcherB->isEnabled());
        QCOMPARE(host->currentModule(), b);
    }

    // A launcher bound to a factory: its window is made when it is first needed. The
    // current module, named by its launcher, is made to be closed (its close handler
    // runs) before the launched one is made; a window opened again is not made again.
    void windowsAreMadeWhenFirstNeeded() {
        Host lazy;
        auto* first = new ColorButton(QStringLiteral("1"), &lazy);
        auto* second = new ColorButton(QStringLiteral("2"), &lazy);
        auto* sub = new ColorButton(QStringLiteral("3"), &lazy);
        QList<CountingModule*> made;
        // Each maker appends what it makes, so made records the order of making.
        const auto factory = [&made](const char* name) {
            return [&made, name]() -> ModuleWindow* {
                made << new CountingModule(name);
                return made.last();
            };
        };
        const auto names = [&made] {
            QStringList out;
            for (const CountingModule* module : std::as_const(made)) out << module->objectName();
            return out;
        };
        lazy.bindLauncher(first, factory("1"));
        lazy.bindLauncher(second, factory("2"));
        lazy.bindSubLauncher(sub, factory("3"));
        QVERIFY(first->isEnabled() && second->isEnabled() && sub->isEnabled());
        lazy.resetModules(first, second);
        QVERIFY(made.isEmpty());
        // Binding and resetting make nothing, so no module exists for a launcher yet.
        QCOMPARE(lazy.madeModuleOf(first), nullptr);

        // Clicking second makes module 1 only so that its close handler can run (closed 1, shown
        // 0), and then makes module 2.
        second->click();
        QCOMPARE(names(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(made[0]->closed, 1);
        QCOMPARE(made[0]->shown, 0);
        QVERIFY(made[1]->isVisible());
        QCOMPARE(lazy.madeModuleOf(second), made[1]);
        QCOMPARE(lazy.currentLauncher(), second);
        QVERIFY(!second->isEnabled() && first->isEnabled());

        // A sub launcher closes module 2 and shows module 3, but the current launcher stays
        // second.
        sub->click();
        QCOMPARE(names(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(made[1]->closed, 1);
        QVERIFY(made[2]->isVisible());
        QCOMPARE(lazy.currentLauncher(), second);

        // Module 1 already exists, so it is shown again rather than made anew, and module 3 is
        // closed.
        first->click();
        QCOMPARE(made.size(), 3);
        QCOMPARE(made[2]->closed, 1);
        QVERIFY(made[0]->isVisible());
        QCOMPARE(made[0]->shown, 1);
        QCOMPARE(lazy.moduleOf(first), made[0]);
        QCOMPARE(lazy.currentModule(), made[0]);
        made[0]->close(); // the desktop closes it: its launcher comes back
        QVERIFY(first->isEnabled());
        qDeleteAll(made);
    }

    void moduleFollowsTheHost() {
        host->move(host->pos() + QPoint(-30, 20));
        // Following the host is not immediate, so the check is retried for up to 150 ms.
        QTRY_COMPARE_WITH_TIMEOUT(b->pos(), host->frameGeometry().topLeft() + QPoint(125, 50), 150);
    }

    void leavingForTheDrillAndComingBack() {
        // Leaving hides both host and module and re-enables b's launcher. The drill launcher
        // becomes current and stays enabled.
        host->leaveFor(drillLauncher);
        QVERIFY(!host->isVisible());
        QVERIFY(!b->isVisible());
        QVERIFY(launcherB->isEnabled());
        QCOMPARE(host->currentLauncher(), drillLauncher);
        QVERIFY(drillLauncher->isEnabled());
        host->show();
        // Restores the shared host to the state the later tests expect.
        host->resetModules(a, launcherB);
        QVERIFY(!a->isVisible() && !b->isVisible());
        QVERIFY(launcherA->isEnabled() && launcherB->isEnabled());
    }

    // A trainer is made when its launcher is first pressed; the host gives way to it
    // and comes back, with the launcher enabled, however it is closed.
    void trainerMadeOnFirstUseAndTheHostComesBack() {
        Host lazy;
        auto* launcher = new ColorButton(QStringLiteral("T"), &lazy);
        int made = 0;
        lazy.bindTrainer(launcher, [&made] {
            ++made;
            return new QWidget;
        });
        QVERIFY(launcher->isEnabled());
        QVERIFY(!lazy.trainerOf(launcher).made());
        QVERIFY(kalkulin::test::showAndWait(&lazy));
        // Each way of closing must bring the host back with the launcher enabled. The trainer is
        // made once and reused across all three rounds.
        const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> closings = {
            {"close()", [](QWidget* trainer) { trainer->close(); }},
            {"hide()", [](QWidget* trainer) { trainer->hide(); }},
            {"the desktop", [](QWidget* trainer) { trainer->windowHandle()->close(); }},
        };
        for (const auto& [how, close] : closings) {
            launcher->click();
            QWidget* trainer = lazy.trainerOf(launcher);
            QCOMPARE(made, 1);
            QVERIFY2(trainer->isVisible() && !lazy.isVisible() && !launcher->isEnabled(), how);
            close(trainer);
            QVERIFY2(!trainer->isVisible() && lazy.isVisible() && launcher->isEnabled(), how);
        }
        // The factory's widget has no parent, so the test deletes it.
        delete lazy.trainerOf(launcher).get();
    }

    void twoNoticesInARow() {
        QStringList seen;
        QList<QPoint> places;
        // While a notice is up, its text is on the host's status line. Clicking the stop button
        // clears it.
        const auto answer = [&](QWidget* modal) {
            seen << host->statusText();
            places << modal->pos();
            QCOMPARE(modal->width(), 101);
            QTest::mouseClick(stop->ColorButton1, Qt::LeftButton);
        };
        host->move(300, 200);
        // notice() blocks until answered, so the answer is queued before each call.
        whenModal(answer);
        notice(QStringLiteral("pierwszy"));
        QCOMPARE(host->statusText(), QString());
        whenModal(answer);
        notice(std::string("drugi"));
        QCOMPARE(seen, QStringList({QStringLiteral("pierwszy"), QStringLiteral("drugi")}));
        // Each notice is placed 5, 225 from the host frame's top-left, moved to 300, 200 just
        // before.
        for (const QPoint& at : places) QCOMPARE(at, host->frameGeometry().topLeft() + QPoint(5, 225));
        QCOMPARE(host->statusText(), QString());
    }

    void noticeClosedOtherwiseKeepsTheText() {
        // Closed without the stop button, the notice leaves its text on the status line.
        whenModal([](QWidget* modal) { modal->close(); });
        notice(QStringLiteral("zostaje"));
        QCOMPARE(host->statusText(), QStringLiteral("zostaje"));
    }

    void keyFilterDropsAndRewrites() {
        QLineEdit field;
        applyKeyFilter(&field, digitKeyFilter1);
        // digitKeyFilter1 keeps only digits, so "1a-2,.3 " gives "123". Backspace still edits.
        QTest::keyClicks(&field, QStringLiteral("1a-2,.3 "));
        // A key with no key code, carrying only the text "ą", sent straight to the field. It is
        // dropped too.
        QKeyEvent polish(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ą"));
        QApplication::sendEvent(&field, &polish);
        QCOMPARE(field.text(), QStringLiteral("123"));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QStringLiteral("12"));

        // Tab moves on even where the filter drops code 9.
        QWidget form;
        auto* first = new QLineEdit(&form);
        auto* second = new QLineEdit(&form);
        applyKeyFilter(first, digitKeyFilter2);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_VERIFY(second->hasFocus());

        QLineEdit upper;
        // Lower-case codes shift down by 32, so 'm' (109) becomes 77, 'M'. Other codes pass
        // unchanged.
        applyKeyFilter(&upper, [](int code) { return code >= 'a' && code <= 'z' ? code - 32 : code; });
        QTest::keyClicks(&upper, QStringLiteral("mcm1"));
        QCOMPARE(upper.text(), QStringLiteral("MCM1"));
    }

    void floatEditKeysAndRange() {
        QWidget window;
        auto* edit = new FloatEdit(&window);
        edit->setRange(2, 99999999.9L);
        auto* other = new QLineEdit(&window);
        edit->move(0, 0);
        other->move(0, 40);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // Minus and comma are dropped as typed, so "-1,5" gives "15".
        QTest::keyClicks(edit, QStringLiteral("-1,5"));
        QCOMPARE(edit->text(), QStringLiteral("15"));

        edit->setText(QStringLiteral("1"));
        // A value below the minimum keeps the focus, selects the text and shows the range, with a
        // decimal comma, in a tooltip.
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(edit->hasFocus()); // below Min: the field keeps the focus
        QCOMPARE(edit->selectedText(), QStringLiteral("1"));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Wpisz liczbę od 2 do 99999999,9"));

        edit->clear(); // an empty field may be left
        QTest::keyClick(edit, Qt::Key_Tab);
        // Gives the focus change time to happen before the check.
        QTest::qWait(20);
        QVERIFY(other->hasFocus());
    }

    void gaugeClamps() {
        Gauge gauge;
        // Progress is clamped to 0–100.
        gauge.setProgress(150);
        QCOMPARE(gauge.progress(), 100);
        gauge.setProgress(-4);
        QCOMPARE(gauge.progress(), 0);
    }

    void guardShowsTheErrorBox() {
        QString title, text;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            text = qobject_cast<QMessageBox*>(modal)->text();
            qobject_cast<QMessageBox*>(modal)->accept();
        });
        bool after = false;
        // The Failure thrown inside is caught. The error box shows the application's title and the
        // message with a full stop added, and the rest of the lambda never runs.
        guarded([&] {
            throw Failure("Floating point overflow");
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(title, QStringLiteral("Kalkulin 1"));
        QCOMPARE(text, QStringLiteral("Floating point overflow."));
    }

    // A topic number opens the page the running program gives it; a topic the
    // program does not have opens the contents.
    void helpTopics() {
        // The default folder follows the program name. The tests then switch to the test pages.
        QCOMPARE(helpFolder(), QStringLiteral(":/help/kalkulin1")); // as the program's name
        setHelpFolder(kPages);
        setHelpTopics({{101, QStringLiteral("strona.html")}});
        QCOMPARE(helpPageOfTopic(101), QStringLiteral("strona.html"));
        // A topic the program lacks opens the contents, as 101 does too once the topics are
        // cleared.
        QCOMPARE(helpPageOfTopic(7), QStringLiteral("index.html"));
        helpTopic(101);
        QVERIFY(HelpViewer::instance()->toPlainText().contains(QStringLiteral("temat o numerze")));
        QCOMPARE(HelpViewer::instance()->source(), QUrl(QStringLiteral("qrc:/help/proba/strona.html")));
        helpQuit();
        QVERIFY(!HelpViewer::instance()->isVisible());
        setHelpTopics({});
        QCOMPARE(helpPageOfTopic(101), QStringLiteral("index.html"));
    }

    // The check every program runs over its pages finds each kind of fault: the test
    // pages hold one of each.
    void helpFaultsAreFound() {
        using kalkulin::test::helpFaults;
        // The faults are compared sorted, so their order does not matter.
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        QCOMPARE(sorted(helpFaults(kPages, QStringLiteral("pierwszy"))),
                 sorted({QStringLiteral("index.html -> brak.html: no such page"),
                         QStringLiteral("index.html -> strona.html#nic: no such anchor"),
                         QStringLiteral("druga.html: listed in the contents under drugi"),
                         QStringLiteral("druga.html -> index.html#drugi: not its section"),
                         QStringLiteral("sierota.html: listed in the contents under nothing"),
                         QStringLiteral("sierota.html: no way back to the contents")}));
        QVERIFY(helpFaults(kPages, QStringLiteral("trzeci"))
                    .contains(QStringLiteral("index.html: no section trzeci")));
        // A folder with no pages gives exactly these three faults.
        QCOMPARE(helpFaults(QStringLiteral(":/help/nic"), QStringLiteral("pierwszy")),
                 QStringList({QStringLiteral("no index.html"), QStringLiteral("no tool pages"),
                              QStringLiteral("index.html: no section pierwszy")}));
    }

    // The contents request opens the running program's section, its heading at the
    // top of the viewer.
    void helpContentsOpenTheProgramsSection() {
        QCOMPARE(helpSection(), QStringLiteral("kalkulin1"));
        // The contents page is index.html with the section as its anchor, and plain index.html for
        // an empty section. The section is set back to kalkulin1 at the end.
        QCOMPARE(helpContentsPage(), QStringLiteral("index.html#kalkulin1"));
        for (const QString& section : {QStringLiteral("drugi"), QStringLiteral("pierwszy")}) {
            setHelpSection(section);
            helpContents();
            QVERIFY(kalkulin::test::helpShowsSection(section));
            helpQuit();
        }
        setHelpSection(QString());
        QCOMPARE(helpContentsPage(), QStringLiteral("index.html"));
        setHelpSection(QStringLiteral("kalkulin1"));
    }

    void platformChoice() {
        const auto choice = [](const char* qpa, const char* wayland, const char* display) {
            const char* platform = preferredPlatform(qpa, wayland, display);
            return QString::fromLatin1(platform ? platform : "(Qt chooses)");
        };
        // xcb is chosen only when QT_QPA_PLATFORM is unset or empty and both WAYLAND_DISPLAY and
        // DISPLAY are set. Otherwise nullptr leaves Qt to choose.
        QCOMPARE(choice(nullptr, "wayland-0", ":0"), QStringLiteral("xcb"));
        QCOMPARE(choice("", "wayland-0", ":0"), QStringLiteral("xcb"));
        QCOMPARE(choice("wayland", "wayland-0", ":0"), QStringLiteral("(Qt chooses)"));
        QCOMPARE(choice(nullptr, "wayland-0", nullptr), QStringLiteral("(Qt chooses)"));
        QCOMPARE(choice(nullptr, nullptr, ":0"), QStringLiteral("(Qt chooses)"));

        // Set but empty is as if unset: the programs run through XWayland.
        const QByteArray kept[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                                   qgetenv("DISPLAY")};
        qputenv("QT_QPA_PLATFORM", "");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("DISPLAY", ":0");
        // choosePlatform reads the environment and writes its choice back into QT_QPA_PLATFORM.
        choosePlatform();
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
        qputenv("QT_QPA_PLATFORM", kept[0]);
        qputenv("WAYLAND_DISPLAY", kept[1]);
        qputenv("DISPLAY", kept[2]);
    }
};

QTEST_MAIN(TestCommonUi)
#include "test_common_ui.moc"
