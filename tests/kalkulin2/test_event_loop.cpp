// Kalkulin 2 as it really runs: its own event loop, driven along the paths a pupil
// takes through every window and dialog. After each step the program must still be
// running; only closing the main window may end it, and then it ends at once.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/guard.h"
#include "common/ui/help.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::test;

class TestEventLoop : public QObject {
    Q_OBJECT

private slots:
    void onlyTheMainWindowEndsTheProgram() {
        const kalkulin2::Windows w = kalkulin2::startUp();
        Path path;
        const auto add = [&path](const QString& what, std::function<void()> act) {
            path.add(what, std::move(act));
        };

        // Every tool window, made and opened by its launcher inside the running loop and
        // closed by the desktop (Alt+F4); the percent windows through the sub-panel.
        for (ui::ColorButton* launcher : w.host->launcherList()) {
            if (launcher == w.host->BProcent || launcher == w.host->PisBut) continue;
            if (launcher->parentWidget() == w.host->PProcent)
                add(QStringLiteral("Procenty"), [&w] { w.host->BProcent->click(); });
            path.openAndClose(w.host, launcher);
        }
        add(QStringLiteral("Procenty"), [&w] { w.host->BProcent->click(); });
        // A notice and an error box over the main window, each closed every way.
        for (const auto& [closing, way] : kClosings) {
            add(QStringLiteral("komunikat, ") + closing,
                [how = way] { withModal(how, [] { ui::notice(QStringLiteral("Wpisz poprawnie dane!")); }); });
            add(QStringLiteral("okno błędu, ") + closing, [how = way] {
                withModal(how, [] { ui::showErrorBox("'12a' is not a valid integer value"); });
            });
        }
        // The quiz, left by "Wyjście" and by the window's close button, from training and
        // from competition; each time the main window must be back, alone, with every
        // launcher enabled.
        QStringList quizProblems;
        const auto bound =
            [&w](QAbstractButton* launcher) { // the others stay greyed until their windows exist
                return w.host->moduleOf(launcher) || launcher == w.host->BProcent ||
                       launcher == w.host->PisBut;
            };
        const auto hostBack = [&w, &quizProblems, bound](const QString& after) {
            if (w.form1->isVisible()) quizProblems << after + QStringLiteral(": quiz still shown");
            if (!w.host->isVisible()) quizProblems << after + QStringLiteral(": main window hidden");
            for (auto* launcher : w.host->launchers())
                if (bound(launcher) && !launcher->isEnabled())
                    quizProblems << after + QStringLiteral(": ") + launcher->objectName();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != w.host && top->isVisible())
                    quizProblems << after + QStringLiteral(": ") + top->objectName();
        };
        const std::pair<QString, std::function<void()>> quizClosings[] = {
            {QStringLiteral("Wyjście z Pisowni"), [&w] { w.form1->Wyjcie1->trigger(); }},
            {QStringLiteral("krzyżyk Pisowni"), [&w] { w.form1->windowHandle()->close(); }},
        };
        for (bool competition : {false, true})
            for (const auto& [what, closeQuiz] : quizClosings) {
                add(QStringLiteral("Pisownia"), [&w] { w.host->PisBut->click(); });
                if (competition) add(QStringLiteral("Zawody"), [&w] { w.form1->Zawody2->trigger(); });
                add(QStringLiteral("Następny"), [&w] { w.form1->Nastepny->click(); });
                add(QStringLiteral("odpowiedź"), [&w] {
                    QTest::keyClicks(w.form1->ECyfra, QStringLiteral("123"));
                    QTest::keyClick(w.form1->ECyfra, Qt::Key_Return);
                });
                add(what, closeQuiz);
                add(QStringLiteral("po ") + what, [hostBack, what = what] { hostBack(what); });
            }
        add(QStringLiteral("pomoc"), [&w] { w.host->Button1->click(); });
        add(QStringLiteral("Escape w pomocy"),
            [] { QTest::keyClick(ui::HelpViewer::instance(), Qt::Key_Escape); });
        add(QStringLiteral("minimalizacja"), [&w] { w.host->showMinimized(); });
        add(QStringLiteral("przywrócenie"), [&w] { w.host->showNormal(); });
        const QString last = QStringLiteral("zamknięcie głównego okna");
        add(last, [&w] { w.host->close(); });

        w.host->show();
        const LoopEnd end = runSteps(path.steps);
        QCOMPARE(end.running, last); // the program ended at this step and no earlier
        QCOMPARE(end.stepsRun, path.steps.size());
        QCOMPARE(end.code, 0);
        QVERIFY2(path.unopened.isEmpty(), qPrintable(path.unopened.join(QStringLiteral(", "))));
        QVERIFY2(quizProblems.isEmpty(), qPrintable(quizProblems.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestEventLoop)
#include "test_event_loop.moc"
