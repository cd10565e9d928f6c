// Kalkulin 1 on any desktop: every field takes the focus wherever it is clicked;
// under a dark desktop palette every text of every window is drawn in the
// program's own colours on its own background, as under the default palette, and
// stands out from it. Prints the contrast of each text under both palettes.
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/desktop.h"
#include "desktop_test.h"
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/OAutorzeU.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/ORozklad.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include <QMenu>
#include <QtTest>

#include <memory>

using namespace kalkulin;
using namespace kalkulin::test;

class TestDesktop : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

    // Every window, with results shown.
    std::vector<Sight> sights() {
        std::vector<Sight> sights{{QStringLiteral("Kalkulin 1"), [this] { return w.host; }}};
        for (ui::ColorButton* launcher : w.host->launcherList())
            if (launcher != w.host->Rachuj)
                sights.push_back(
                    {launcher->text(), [this, launcher] { return openWithResults(w.host, launcher); }});
        sights.push_back({QStringLiteral("Stop"), [this] {
                              w.host->setStatusText(QStringLiteral("Wpisz liczbę naturalną większą od 1"));
                              w.stop->show();
                              return static_cast<QWidget*>(w.stop);
                          }});
        sights.push_back({QStringLiteral("Zliczanki"), [this]() -> QWidget* {
                              w.stop->hide();
                              w.host->Rachuj->click();
                              QTest::mouseClick(w.menue->Nast, Qt::LeftButton);
                              return w.menue;
                          }});
        sights.push_back({QStringLiteral("O programie"), [this]() -> QWidget* {
                              w.about->show();
                              return w.about;
                          }});
        return sights;
    }

    // Back to the main window, every other window closed.
    void goHome() {
        w.about->close();
        if (w.menue.made()) w.menue->close();
        QTRY_VERIFY(w.host->isVisible());
    }

private slots:
    void initTestCase() {
        // The desktop's palette is dark before the program starts.
        QApplication::setPalette(darkDesktopPalette());
        w = kalkulin1::startUp();
        QVERIFY(showAndWait(w.host));
    }

    // A click anywhere on a field puts the focus in it: no label drawn over a field's
    // edge takes the click.
    void everyFieldTakesTheFocusWhereverItIsClicked() {
        QStringList missed;
        for (ui::ColorButton* launcher : w.host->launcherList()) {
            if (launcher == w.host->Rachuj) continue;
            launcher->click();
            ui::ModuleWindow* module = w.host->moduleOf(launcher);
            QVERIFY(QTest::qWaitForWindowExposed(module));
            missed << clicksMissingTheirField(module, launcher->text());
        }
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
        w.host->RozklBut->click();
        covered << helpCovers(w.rozklad, w.rozklad->Liczba);
        w.host->Rachuj->click();
        covered << helpCovers(w.menue, w.menue);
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
