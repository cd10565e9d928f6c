// Kalkulin 2 as a screen reader and the keyboard meet it: each tool's result is
// announced once, in words a pupil understands, while the keyboard stays where it
// works; a long result by its start and its length; the quiz's question, verdict
// and grade; panels, windows and help with their roles; Tab through the percent
// panel and to "?".
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/fractions/OSumaUZw.h"
#include "kalkulin2/fractions/OZamiana.h"
#include "kalkulin2/percent/OProcenty.h"
#include "kalkulin2/roots/OLiczbaPi.h"
#include "kalkulin2/roots/WylPierw.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/help.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

using namespace kalkulin;
using namespace kalkulin::test;

class TestAccessibility2 : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    std::optional<Announcements> announced;
    bool listening = false;

    // Opens the launcher's window, as the pupil would, and gives it the keyboard.
    [[nodiscard]] bool open(QAbstractButton* launcher) {
        if (launcher->isEnabled()) launcher->click();
        ui::ModuleWindow* module = w.host->moduleOf(launcher);
        if (!module->isVisible()) return false;
        module->activateWindow();
        const bool active = QTest::qWaitFor([module] { return QApplication::activeWindow() == module; });
        QCoreApplication::processEvents();
        return active;
    }
    void openPercent(QAbstractButton* launcher) {
        w.host->BProcent->click();
        launcher->click();
        ui::ModuleWindow* module = w.host->madeModuleOf(launcher);
        QVERIFY(module);
        module->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == module);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        announced.emplace();
        listening = Announcements::listening();
        QVERIFY(showAndWait(w.host));
    }

    // Each tool run from the keyboard: its result is announced once, as one
    // sentence, and the keyboard stays in the window.
    void eachToolAnnouncesItsResultOnceWithoutMovingTheFocus() {
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        struct Row {
            const char* name;
            QAbstractButton* launcher;
            std::function<QWidget*()> fill; // types the inputs, returns where Enter is pressed
            QString heard;
        };
        const std::vector<Row> rows = {
            {"Zw. -> Dz.", w.host->BRozw,
             [this] {
                 type(w.rozw->Licznik, QStringLiteral("1"));
                 type(w.rozw->Mianownik, QStringLiteral("3"));
                 return w.rozw->Mianownik;
             },
             QStringLiteral("Rozwinięcie dziesiętne: 0,(3), długość okresu: 1")},
            {"Dz. -> Zw.", w.host->BZamiana,
             [this] {
                 type(w.zamiana->Dana, QStringLiteral("2.54"));
                 return w.zamiana->Dana;
             },
             QStringLiteral("Po zamianie otrzymujemy: 2 i 27/50")},
            {"Pierwiastek", w.host->BPierw,
             [this] {
                 type(w.pierwiastki->St, QStringLiteral("2"));
                 type(w.pierwiastki->Pierw, QStringLiteral("12"));
                 return w.pierwiastki->Pierw;
             },
             QStringLiteral("Po wyłączeniu czynnika otrzymujemy: 2 razy pierwiastek stopnia 2 z 3")},
            {"Uł. zwykłe", w.host->BUZwykle,
             [this] {
                 type(w.sumaUZw->Licznik1, QStringLiteral("1"));
                 type(w.sumaUZw->Mian1, QStringLiteral("2"));
                 type(w.sumaUZw->Licznik2, QStringLiteral("3"));
                 type(w.sumaUZw->Mian2, QStringLiteral("4"));
                 return w.sumaUZw->Dod; // four operations: Enter on the one chosen with Tab
             },
             QStringLiteral("Wynik: 1 i 1/4")},
            {"Pi", w.host->PiBut,
             [this] {
                 type(w.liczbaPi->Prec, QStringLiteral("5"));
                 return w.liczbaPi->Prec;
             },
             QStringLiteral("Pi=3,14159, cyfr po przecinku: 5")},
        };
        for (const Row& row : rows) {
            QVERIFY2(open(row.launcher), row.name);
            announced->take(); // whatever opening the window said
            QWidget* field = row.fill();
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(announced->take(), QStringList{row.heard});
            // The keyboard stays where the window puts it, in the window.
            QVERIFY2(field->window()->focusWidget() && field->window()->isActiveWindow(), row.name);
        }
    }

    void aPercentWindowAnnouncesItsResult() {
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        openPercent(w.host->Proc1But);
        type(w.procenty->IlProcx, QStringLiteral("12.5"));
        type(w.procenty->IlLiczbyx, QStringLiteral("80"));
        announced->take();
        QTest::keyClick(w.procenty->IlLiczbyx, Qt::Key_Return);
        const QStringList heard = announced->take();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0], spokenName(w.procenty->Wyn));
        QVERIFY2(heard[0].startsWith(QStringLiteral("Wynik: ")), qPrintable(heard[0]));
        QVERIFY(w.procenty->isActiveWindow());
    }

    // 1/983 has a period of 982 digits: announced by its start and the period's
    // length, and read whole in the expansion, which Tab reaches after the action.
    void aLongPeriodIsAnnouncedByItsStartAndLength() {
        QVERIFY(open(w.host->BRozw));
        type(w.rozw->Licznik, QStringLiteral("1"));
        type(w.rozw->Mianownik, QStringLiteral("983"));
        announced->take();
        QTest::keyClick(w.rozw->Mianownik, Qt::Key_Return);
        const QStringList heard = announced->take();
        w.rozw->Badaj->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.rozw->Badaj, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.rozw->Wynik);
        QVERIFY(w.rozw->Wynik->isReadOnly());
        QVERIFY(w.rozw->Wynik->toPlainText().size() > 982);
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard[0].startsWith(QStringLiteral("Rozwinięcie dziesiętne: 0,(00101729")),
                 qPrintable(heard[0]));
        QVERIFY2(heard[0].endsWith(QStringLiteral(", długość okresu: 982")), qPrintable(heard[0]));
        QVERIFY(heard[0].size() < 100);
    }

    // The quiz speaks its question, a wrong answer's verdict and, after ten
    // answers, the grade; the keyboard stays on the answer or goes where the quiz puts it.
    void theQuizAnnouncesQuestionVerdictAndGrade() {
        if (!listening) QSKIP("announcements go out only with an accessibility bus (the _a11y run)");
        w.host->PisBut->click();
        words::TForm1* f = w.form1;
        QTRY_VERIFY(f->isVisible());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Zawody2->trigger();
        announced->take();
        QString last;
        for (int asked = 1; asked <= 10; ++asked) {
            QTest::mouseClick(f->Nastepny, Qt::LeftButton);
            const QStringList question = announced->take();
            QCOMPARE(question, QStringList{QStringLiteral("Liczba słownie: ") + f->esLOWNY->toPlainText()});
            QCOMPARE(QApplication::focusWidget(), f->ECyfra);
            const int right = f->quiz().target();
            type(f->ECyfra, QString::number(asked == 1 ? right + 1 : right));
            QTest::keyClick(f->ECyfra, Qt::Key_Return);
            const QStringList verdict = announced->take();
            QCOMPARE(verdict.size(), 1);
            QVERIFY2(verdict[0].startsWith(QStringLiteral("Ocena odpowiedzi: ") + f->Grat->text()),
                     qPrintable(verdict[0]));
            if (asked == 1) QCOMPARE(f->Grat->text(), QStringLiteral("Pomyłka!"));
            last = verdict[0];
        }
        QVERIFY(!f->NapisWyn->text().isEmpty());
        QVERIFY2(last.endsWith(QStringLiteral("Stopień za serię: ") + f->NapisWyn->text()), qPrintable(last));
        f->close();
        QTRY_VERIFY(w.host->isVisible());
    }

    // Panels group the controls on them, each tool window is a window named by its
    // title, and the help is named after its page and read with the caret.
    void panelsWindowsAndHelpHaveTheirRoles() {
        std::vector<ui::ModuleWindow*> modules;
        for (QAbstractButton* launcher : w.host->launchers())
            if (ui::ModuleWindow* module = w.host->moduleOf(launcher)) modules.push_back(module);
        for (QAbstractButton* launcher : w.host->percentLaunchers())
            if (ui::ModuleWindow* module = w.host->moduleOf(launcher)) modules.push_back(module);
        QCOMPARE(modules.size(), 9u);
        for (ui::ModuleWindow* module : modules) {
            QCOMPARE(spokenRole(module), QAccessible::Window);
            QVERIFY2(!spokenName(module).isEmpty(), qPrintable(module->objectName()));
            for (QFrame* panel : module->findChildren<QFrame*>())
                if (qobject_cast<ui::ColorPanel*>(panel) || qobject_cast<ui::ClrBevel*>(panel))
                    QVERIFY2(spokenRole(panel) == QAccessible::Grouping, qPrintable(panel->objectName()));
        }
        QCOMPARE(spokenRole(w.host->PProcent), QAccessible::Grouping);
        ui::helpPage(QStringLiteral("pi.html"));
        ui::HelpViewer* help = ui::HelpViewer::instance();
        QCOMPARE(spokenName(help), QStringLiteral("Pomoc: Liczba pi"));
        QVERIFY(help->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(spokenRole(help), QAccessible::Document);
        QAccessibleTextInterface* page = QAccessible::queryAccessibleInterface(help)->textInterface();
        QVERIFY(page);
        int start = 0;
        int end = 0;
        const QString firstLine = page->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QVERIFY(!firstLine.isEmpty());
        QVERIFY(help->toPlainText().startsWith(firstLine));
        ui::helpQuit();
    }

    // Tab: the open percent panel's four launchers right after "Procenty", then
    // "Pisownia", then "?".
    void tabGoesThroughThePercentPanelAndReachesHelp() {
        w.host->activateWindow();
        QTRY_VERIFY(w.host->isActiveWindow());
        w.host->BProcent->click();
        QVERIFY(w.host->PProcent->isVisible());
        w.host->BProcent->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        const auto percent = w.host->percentLaunchers();
        QCOMPARE(visited, (QList<QWidget*>{percent[0], percent[1], percent[2], percent[3], w.host->PisBut,
                                           w.host->Button1}));
    }

    // The decimal field is heard by its name, not by the example above it.
    void theDecimalFieldIsHeardByItsName() {
        QCOMPARE(spokenName(w.zamiana->Dana), QStringLiteral("Ułamek dziesiętny"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.zamiana->Dana);
        QVERIFY(iface->relations(QAccessible::Label).isEmpty());
    }
};

QTEST_MAIN(TestAccessibility2)
#include "test_accessibility.moc"
