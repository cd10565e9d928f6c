// Kalkulin 2 as it really runs: its own event loop, driven along the paths a pupil
// takes through every window and dialog. After each step the program must still be
// running; only closing the main window may end it, and then it ends at once.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

struct Step {
    QString what;
    std::function<void()> act;
};

// Each way a pupil closes a dialog: its button, Enter, Escape, the window manager.
enum class Closing { Button, Enter, Escape, Desktop };

void closeModal(QWidget* modal, Closing how) {
    switch (how) {
    case Closing::Button:
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Ok)->click();
        } else if (auto* notice = modal->findChild<QPushButton*>(QStringLiteral("ColorButton1"))) {
            notice->click();
        }
        break;
    case Closing::Enter: QTest::keyClick(modal, Qt::Key_Return); break;
    case Closing::Escape: QTest::keyClick(modal, Qt::Key_Escape); break;
    case Closing::Desktop: modal->close(); break;
    }
}

void withModal(Closing how, const std::function<void()>& open) {
    whenModal([how](QWidget* modal) { closeModal(modal, how); });
    open();
}

} // namespace

class TestEventLoop : public QObject {
    Q_OBJECT

private slots:
    void onlyTheMainWindowEndsTheProgram() {
        const kalkulin2::Windows w = kalkulin2::startUp();
        std::vector<Step> steps;
        const auto add = [&steps](const QString& what, std::function<void()> act) {
            steps.push_back({what, std::move(act)});
        };
        const QString closings[] = {QStringLiteral("przycisk"), QStringLiteral("Enter"),
                                    QStringLiteral("Escape"), QStringLiteral("menedżer okien")};
        const Closing ways[] = {Closing::Button, Closing::Enter, Closing::Escape, Closing::Desktop};

        // Every tool window, opened by its launcher and closed by the desktop (Alt+F4);
        // the percent windows through the sub-panel.
        for (ui::ColorButton* launcher : w.host->launcherList()) {
            ui::ModuleWindow* module = w.host->moduleOf(launcher);
            if (!module) continue;
            if (launcher->parentWidget() == w.host->PProcent)
                add(QStringLiteral("Procenty"), [&w] { w.host->BProcent->click(); });
            add(QStringLiteral("otwarcie ") + module->objectName(), [launcher] { launcher->click(); });
            add(QStringLiteral("Alt+F4 w ") + module->objectName(), [module] { module->close(); });
        }
        add(QStringLiteral("Procenty"), [&w] { w.host->BProcent->click(); });
        // A notice and an error box over the main window, each closed every way.
        for (int i = 0; i < 4; ++i) {
            add(QStringLiteral("komunikat, ") + closings[i], [how = ways[i]] {
                withModal(how, [] { ui::notice(QStringLiteral("Wpisz poprawnie dane!")); });
            });
            add(QStringLiteral("okno błędu, ") + closings[i], [how = ways[i]] {
                withModal(how, [] { ui::showErrorBox("'12a' is not a valid integer value"); });
            });
        }
        add(QStringLiteral("pomoc"), [&w] { w.host->Button1->click(); });
        add(QStringLiteral("Escape w pomocy"),
            [] { QTest::keyClick(ui::HelpViewer::instance(), Qt::Key_Escape); });
        add(QStringLiteral("minimalizacja"), [&w] { w.host->showMinimized(); });
        add(QStringLiteral("przywrócenie"), [&w] { w.host->showNormal(); });
        const QString last = QStringLiteral("zamknięcie głównego okna");
        add(last, [&w] { w.host->close(); });

        // The step that was running when the event loop ended: the program ended there.
        QString running;
        std::size_t next = 0;
        QTimer driver;
        driver.setInterval(40);
        connect(&driver, &QTimer::timeout, this, [&] {
            if (next == steps.size()) return;
            const Step& step = steps[next++];
            running = step.what;
            step.act();
        });
        // Should the program never end, the test ends it and fails.
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(3); });

        w.host->show();
        driver.start();
        const int code = QApplication::exec();

        QCOMPARE(running, last);
        QCOMPARE(next, steps.size());
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(TestEventLoop)
#include "test_event_loop.moc"
