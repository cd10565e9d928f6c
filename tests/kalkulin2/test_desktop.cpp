// Kalkulin 2 on any desktop: every field takes the focus wherever it is clicked;
// under a dark desktop palette every text of every window is drawn in the
// program's own colours on its own background, as under the default palette, and
// stands out from it. Prints the contrast of each text under both palettes.
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/desktop.h"
#include "desktop_test.h"
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "window_test.h"

#include <QMenu>
#include <QtTest>

#include <memory>

using namespace kalkulin;
using namespace kalkulin::test;

class TestDesktop : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;

    // Every window, with results shown.
    std::vector<Sight> sights() {
        std::vector<Sight> sights{{QStringLiteral("Kalkulin 2"), [this] { return w.host; }}};
        for (auto* launcher : w.host->launchers())
            if (launcher != w.host->PisBut && launcher != w.host->BProcent)
                sights.push_back(
                    {launcher->text(), [this, launcher] { return openWithResults(w.host, launcher); }});
        for (auto* launcher : w.host->percentLaunchers())
            sights.push_back({launcher->text(), [this, launcher] {
                                  if (!launcher->isVisible()) w.host->BProcent->click();
                                  return openWithResults(w.host, launcher);
                              }});
        sights.push_back({QStringLiteral("Stop"), [this] {
                              w.host->setStatusText(QStringLiteral("Wpisz liczbę"));
                              w.stop->show();
                              return static_cast<QWidget*>(w.stop);
                          }});
        sights.push_back({QStringLiteral("Pisownia"), [this]() -> QWidget* {
                              w.stop->hide();
                              w.host->PisBut->click();
                              QTest::mouseClick(w.form1->Nastepny, Qt::LeftButton);
                              return w.form1;
                          }});
        return sights;
    }

    // Back to the main window, every other window closed.
    void goHome() {
        w.stop->hide();
        if (w.form1.made()) w.form1->close();
        QTRY_VERIFY(w.host->isVisible());
    }

private slots:
    void initTestCase() {
        // The desktop's palette is dark before the program starts.
        QApplication::setPalette(darkDesktopPalette());
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
    }

    // A click anywhere on a field puts the focus in it: no label drawn over a field's
    // edge (a fraction bar) takes the click.
    void everyFieldTakesTheFocusWhereverItIsClicked() {
        QStringList missed;
        const auto check = [&missed](QWidget* window, const QString& what) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            missed << clicksMissingTheirField(window, what);
        };
        for (auto* launcher : w.host->launchers()) {
            if (launcher == w.host->PisBut || launcher == w.host->BProcent) continue;
            launcher->click();
            check(w.host->moduleOf(launcher), launcher->text());
        }
        for (auto* launcher : w.host->percentLaunchers()) {
            if (!launcher->isVisible()) w.host->BProcent->click();
            launcher->click();
            check(w.host->moduleOf(launcher), launcher->text());
        }
        w.host->PisBut->click();
        check(w.form1, QStringLiteral("Pisownia"));
        w.form1->close();
        QTRY_VERIFY(w.host->isVisible());
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char('\n'))));
    }

    // Every text is drawn in DejaVu, whatever the machine's default font, and whole.
    // KALKULIN_ANY_FONT=1 leaves out the face, to see what is cut off where DejaVu
    // is missing.
    void everyTextIsInDejaVuAndWhole() {
        const bool faces = qEnvironmentVariableIsEmpty("KALKULIN_ANY_FONT");
        QStringList faults;
        for (const Sight& sight : sights())
            if (QWidget* window = sight.reach()) faults << fontFaults(window, sight.what, faces);
        goHome();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The texts Qt draws itself are Polish: a field's context menu.
    void qtTextsArePolish() {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList items;
        for (QAction* item : menu->actions())
            if (!item->isSeparator())
                items << item->text().section(QLatin1Char('\t'), 0, 0); // without its shortcut
        QVERIFY2(items.contains(QStringLiteral("&Cofnij")), qPrintable(items.join(QLatin1String(", "))));
        QVERIFY2(items.contains(QStringLiteral("Zaznacz wszystko")),
                 qPrintable(items.join(QLatin1String(", "))));
        QVERIFY(!items.contains(QStringLiteral("&Undo")));
    }

    // F1 opens the help beside the window that asked for it, over none of its fields
    // and buttons.
    void helpOpensBesideTheWindowAskingForIt() {
        QStringList covered;
        w.host->BRozw->click();
        covered << helpCovers(w.rozw, w.rozw->Licznik);
        w.host->PisBut->click();
        covered << helpCovers(w.form1, w.form1->ECyfra);
        goHome();
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1Char('\n'))));
    }

    void everyTextKeepsItsColoursUnderADarkPalette() {
        const QStringList faint = darkAndDefault(sights(), ui::ownPalette());
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
