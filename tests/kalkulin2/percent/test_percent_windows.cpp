// The four percent windows as the pupil uses them: opened from the percent panel
// beside the main window, typed into through their key filter, computed, warned,
// refused by the error box, heard by a screen reader, and cleared on every showing.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/fractions/ORozw.h"
#include "kalkulin2/fractions/OZamiana.h"
#include "kalkulin2/percent/OProcL1L2.h"
#include "kalkulin2/percent/OProcNaL.h"
#include "kalkulin2/percent/OProcSklad.h"
#include "kalkulin2/percent/OProcenty.h"
#include "kalkulin2/startup.h"
#include "window_test.h"

#include "common/ui/ArtLabel.h"
#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/help.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;
using percent::PercentWindow;

namespace {

// The text the host's status panel must show when a field is not a number.
const QString kNotice = QStringLiteral("Podaj poprawnie dane!");

} // namespace

// One set of windows is built in initTestCase and shared by every slot. QtTest runs the slots in
// the order they are declared, so each slot starts from the windows, fields and host state the
// earlier ones left behind.
class TestPercentWindows : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;
    // The launchers of the column that are enabled at start: all of them, once every
    // tool has its window (a launcher stays greyed until its window is bound).
    QList<QAbstractButton*> enabledAtStart;

    // Each window with the launcher of the percent panel that opens it.
    std::vector<std::pair<PercentWindow*, ui::ColorButton*>> windows() const {
        // The order of this list sets the order of the opening loop below. It leaves procSklad as
        // the last window opened, which is why that loop's closing checks look at procSklad.
        return {{w.procenty, w.host->Proc1But},
                {w.procNaL, w.host->Proc2But},
                {w.procL1L2, w.host->Proc3But},
                {w.procSklad, w.host->Proc4But}};
    }

    // The percent launchers sit on PProcent, so the panel must be shown through BProcent first. If
    // the QVERIFY fails it returns from this helper only, not from the calling slot.
    void open(ui::ColorButton* launcher) {
        QTest::mouseClick(w.host->BProcent, Qt::LeftButton);
        QVERIFY(w.host->PProcent->isVisible());
        QTest::mouseClick(launcher, Qt::LeftButton);
    }

    // Types the texts into the window's fields, key by key, and presses "Znajdź wartość".
    void compute(PercentWindow* window, const QStringList& texts) {
        // texts.value gives an empty string for a missing index, so a shorter list types nothing
        // into the remaining fields.
        for (std::size_t i = 0; i < window->fields().size(); ++i)
            type(window->fields()[i], texts.value(static_cast<qsizetype>(i)));
        QTest::mouseClick(window->Badaj, Qt::LeftButton);
    }

    // Pastes the texts (no key filter) and presses "Znajdź wartość".
    void paste(PercentWindow* window, const QStringList& texts) {
        // setText replaces the whole text and skips the key filter. Letters, points and blanks
        // therefore reach the reading unchanged.
        for (std::size_t i = 0; i < window->fields().size(); ++i)
            window->fields()[i]->setText(texts.value(static_cast<qsizetype>(i)));
        QTest::mouseClick(window->Badaj, Qt::LeftButton);
    }

    // Opens the window of that name from the percent panel, as the pupil does.
    PercentWindow* opened(const QString& name) {
        // The window is opened only when hidden, so consecutive data rows for the same window keep
        // it showing along with whatever those rows left in its fields. An unknown name yields
        // nullptr.
        for (const auto& [window, launcher] : windows()) {
            if (window->objectName() != name) continue;
            if (!window->isVisible()) open(launcher);
            return window;
        }
        return nullptr;
    }

private slots:
    // The launchers enabled right after start-up are remembered. Later checks then confirm that
    // opening a percent window never greys any of them.
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
        for (auto* launcher : w.host->launchers())
            if (launcher->isEnabled()) enabledAtStart << launcher;
        QVERIFY(enabledAtStart.contains(w.host->BProcent));
        QVERIFY(enabledAtStart.contains(w.host->BZamiana));
    }

    void eachLauncherOpensItsWindowBesideTheHost() {
        // A column launcher is made current first. The loop then checks that percent windows open
        // without taking over currentLauncher.
        QTest::mouseClick(w.host->BZamiana, Qt::LeftButton); // a launcher of the column is current
        for (const auto& [window, launcher] : windows()) {
            QVERIFY(launcher->isEnabled());
            open(launcher);
            QVERIFY2(window->isVisible(), qPrintable(window->objectName()));
            QCOMPARE(window->pos(), besideHost(w.host));
            QCOMPARE(window->size(), QSize(282, 206));
            QCOMPARE(w.host->currentModule(), window);
            // Showing a percent window hides both the percent panel and the column's own window.
            QVERIFY(!w.host->PProcent->isVisible());
            QVERIFY(!w.zamiana->isVisible());
            // While a percent window is current, every launcher enabled at start is enabled,
            // BZamiana included.
            for (QAbstractButton* columnLauncher : std::as_const(enabledAtStart))
                QVERIFY(columnLauncher->isEnabled());
            for (auto* percentLauncher : w.host->percentLaunchers()) QVERIFY(percentLauncher->isEnabled());
            QCOMPARE(w.host->currentLauncher(), w.host->BZamiana);
            for (QLineEdit* field : window->fields()) QCOMPARE(field->text(), QString());
            QCOMPARE(window->result()->text(), QString());
            // Focus arrives through the event loop after showing, hence the retrying check.
            QTRY_VERIFY(window->fields().front()->hasFocus());
            // Only one percent window at a time.
            for (const auto& [other, otherLauncher] : windows())
                if (other != window) QVERIFY(!other->isVisible());
        }
        // The column's launcher closes the percent window and takes over again.
        QTest::mouseClick(w.host->BZamiana, Qt::LeftButton);
        QVERIFY(!w.procSklad->isVisible());
        QVERIFY(w.zamiana->isVisible());
        QVERIFY(!w.host->BZamiana->isEnabled());
    }

    void theCommonFrame() {
        for (const auto& [window, launcher] : windows()) {
            const char* name = qPrintable(window->objectName());
            QCOMPARE(window->Badaj->text(), QStringLiteral("Znajdź wartość"));
            QCOMPARE(window->Badaj->size(), QSize(233, 20));
            // Badaj is each window's action button.
            QCOMPARE(window->actionButton(), window->Badaj);
            QCOMPARE(window->Panel1->palette().color(QPalette::Window), QColor(24, 73, 10));
            QCOMPARE(window->Panel2->palette().color(QPalette::Window), QColor(24, 73, 10));
            QCOMPARE(window->palette().color(QPalette::Window), QColor(80, 146, 88));
            QVERIFY2(window->result()->parentWidget() == window->Panel2, name);
            QCOMPARE(window->result()->alignment(), Qt::AlignCenter);
            QVERIFY(window->result()->font().bold());
            QCOMPARE(window->result()->palette().color(QPalette::WindowText), QColor(Qt::white));
            // Czystka exists but stays hidden and can never take focus.
            QVERIFY(!window->Czystka->isVisible());
            QCOMPARE(window->Czystka->focusPolicy(), Qt::NoFocus);
            QCOMPARE(window->helpPage(), QStringLiteral("procenty.html"));
            for (QLineEdit* field : window->fields()) {
                QCOMPARE(field->parentWidget(), window->Panel1);
                QVERIFY2(field->alignment() & Qt::AlignRight, qPrintable(field->objectName()));
                QVERIFY2(!field->toolTip().isEmpty(), qPrintable(field->objectName()));
                QVERIFY2(!spokenName(field).isEmpty(), qPrintable(field->objectName()));
            }
            QVERIFY2(!spokenName(window->Badaj).isEmpty(), name);
        }
    }

    void eachWindowsTitleFieldsAndLabels() {
        QCOMPARE(w.procenty->ArtLabel1->text(), QStringLiteral("Obliczanie procentu danej liczby"));
        // This window's title fits on one line, so it has no second title label.
        QVERIFY(!w.procenty->ArtLabel2);
        QCOMPARE(w.procenty->IlProcx->toolTip(), QStringLiteral("Tu wpisz procent"));
        QCOMPARE(w.procenty->IlLiczbyx->toolTip(), QStringLiteral("Tu wpisz liczbę"));
        QCOMPARE(w.procenty->Label4->text(), QStringLiteral("% liczby"));
        QCOMPARE(w.procenty->Wyn->width(), 217);
        // These coordinates check that the row reads left to right: the percent, then "% liczby",
        // then the number.
        QVERIFY(w.procenty->IlProcx->x() < w.procenty->Label4->x());
        QVERIFY(w.procenty->Label4->x() < w.procenty->IlLiczbyx->x());

        QCOMPARE(w.procNaL->ArtLabel1->text(), QStringLiteral("Obliczanie liczby na podstawie"));
        QCOMPARE(w.procNaL->ArtLabel2->text(), QStringLiteral("danego jej procentu"));
        QCOMPARE(w.procNaL->IlProc->toolTip(), QStringLiteral("Tu wpisz ilość procent"));
        QCOMPARE(w.procNaL->IlLiczb->toolTip(), QStringLiteral("Tu wpisz wartość liczby"));
        QCOMPARE(w.procNaL->Label6->text(), QStringLiteral(" liczby x ="));
        QCOMPARE(w.procNaL->WynNapx->size(), QSize(185, 20));
        QVERIFY(w.procNaL->Label6->x() < w.procNaL->IlLiczb->x());

        QCOMPARE(w.procL1L2->ArtLabel1->text(), QStringLiteral("Obliczanie jakim procentem liczby"));
        QCOMPARE(w.procL1L2->ArtLabel2->text(), QStringLiteral("jest druga liczba"));
        QCOMPARE(w.procL1L2->IlProcxx->toolTip(), QStringLiteral("Liczba rzeczywista dodatnia"));
        QCOMPARE(w.procL1L2->IlLiczbxx->toolTip(), QStringLiteral("Liczba rzeczywista dodatnia"));
        QCOMPARE(w.procL1L2->Label1->text(), QStringLiteral("__________"));
        QCOMPARE(w.procL1L2->Panel1->size(), QSize(105, 67));
        QCOMPARE(w.procL1L2->WynNapxx->size(), QSize(249, 16));
        // One above the other, the bar between them.
        QVERIFY(w.procL1L2->IlProcxx->geometry().bottom() < w.procL1L2->IlLiczbxx->y());
        QVERIFY(w.procL1L2->Label1->y() < w.procL1L2->IlLiczbxx->y());
        QVERIFY(w.procL1L2->Label1->geometry().bottom() > w.procL1L2->IlProcxx->geometry().bottom());

        QCOMPARE(w.procSklad->ArtLabel1->text(), QStringLiteral("Obliczanie procentu składanego"));
        QVERIFY(!w.procSklad->ArtLabel2);
        QCOMPARE(w.procSklad->Label11->text(), QStringLiteral("Kwota:"));
        QCOMPARE(w.procSklad->Label13->text(), QStringLiteral("Czas:"));
        QCOMPARE(w.procSklad->Label14->text(), QStringLiteral("Stopa:"));
        QCOMPARE(w.procSklad->Label1->text(), QStringLiteral("X - kwota oszczędności "));
        QCOMPARE(w.procSklad->Kwota->toolTip(), QStringLiteral("Kwota wpłaty"));
        QCOMPARE(w.procSklad->Czas->toolTip(), QStringLiteral("Okres oszczędzania"));
        QCOMPARE(w.procSklad->Stopa->toolTip(), QStringLiteral("Stopa procentowa"));
        QCOMPARE(w.procSklad->WynNapSkl->size(), QSize(265, 20));
        QCOMPARE(w.procSklad->Panel2->size(), QSize(265, 27));
        QVERIFY(w.procSklad->Panel2->width() > w.procSklad->Panel1->width());
        QVERIFY(w.procSklad->Label1->y() > w.procSklad->Kwota->geometry().bottom());
    }

    // Each row gives the keys typed and the text the field must end up with. The filter keeps a
    // second comma ("1,2.3" shows "1,2,3"), leaving it for the reading to refuse. The length
    // limits differ by field: eight here, six for the amount, four for the periods and the rate.
    void theKeyFilterTypedThroughTheWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("point becomes comma") << "TProcenty" << 0 << "12.5"
                                             << "12,5";
        QTest::newRow("signs letters blanks") << "TProcenty" << 1 << "-8a 0+e"
                                              << "80";
        QTest::newRow("eight characters") << "TProcNaL" << 1 << "123456789"
                                          << "12345678";
        // No two rows of one window type into the same field. The window stays open between rows,
        // so a field would otherwise still hold the previous row's text.
        QTest::newRow("second comma typed") << "TProcL1L2" << 0 << "1,2.3"
                                            << "1,2,3";
        QTest::newRow("amount: six") << "TProcSklad" << 0 << "1234567"
                                     << "123456";
        QTest::newRow("periods: four") << "TProcSklad" << 1 << "0.5.5.5"
                                       << "0,5,";
        QTest::newRow("rate: four") << "TProcSklad" << 2 << "E-12345"
                                    << "1234";
    }
    void theKeyFilterTypedThroughTheWindows() {
        QFETCH(QString, window);
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QLineEdit* edit = opened(window)->fields().at(static_cast<std::size_t>(field));
        type(edit, keys);
        QCOMPARE(edit->text(), shown);
        // Backspace passes the filter as control code 8, so it removes only the last kept
        // character.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), shown.chopped(1));
    }

    // Typed keys go through the filter, so "12.5" reaches the reading as "12,5". The last row
    // expects a result near 10^4104, far past the range of double, and it must still be shown
    // rather than refused as an overflow.
    void workedExamples_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("12,5% z 80") << "TProcenty" << QStringList{"12.5", "80"} << "12,5% z 80 = 10";
        QTest::newRow("5% z 3") << "TProcenty" << QStringList{"5", "3"} << "5% z 3 = 0,15";
        QTest::newRow("echo as numbers") << "TProcenty" << QStringList{",5", "007"} << "0,5% z 7 = 0,035";
        QTest::newRow("the longest") << "TProcenty" << QStringList{"99999999", "99999999"}
                                     << "99999999% z 99999999 = 99999998000000";
        QTest::newRow("X=40") << "TProcNaL" << QStringList{"25", "10"} << "X=40";
        QTest::newRow("X=33,333") << "TProcNaL" << QStringList{"3", "1"} << "X=33,333";
        QTest::newRow("X=1,562 a tie") << "TProcNaL" << QStringList{"64", "1"} << "X=1,562";
        QTest::newRow("X=0,2") << "TProcNaL" << QStringList{"0.5", "0.001"} << "X=0,2";
        QTest::newRow("25%") << "TProcL1L2" << QStringList{"1", "4"} << "1 stanowi 25% z 4";
        QTest::newRow("0,7812% a tie") << "TProcL1L2" << QStringList{"1", "128"} << "1 stanowi 0,7812% z 128";
        QTest::newRow("2, as 2") << "TProcL1L2" << QStringList{"0,5", "2,"} << "0,5 stanowi 25% z 2";
        QTest::newRow("1103,00") << "TProcSklad" << QStringList{"1000", "2", "5"} << "X=1103,00";
        QTest::newRow("1,02 half a period") << "TProcSklad" << QStringList{"1", "0.5", "5"} << "X=1,02";
        QTest::newRow("1,05E4") << "TProcSklad" << QStringList{"10000", "1", "5"} << "X=1,05E4";
        QTest::newRow("1E6") << "TProcSklad" << QStringList{"999999", "0", "0"} << "X=1E6";
        QTest::newRow("no false overflow")
            << "TProcSklad" << QStringList{"1", "2048", "9999"} << "X=5,782E4104";
    }
    void workedExamples() {
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, result);
        PercentWindow* percentWindow = opened(window);
        // The status text is taken beforehand so the check after computing proves no notice was
        // raised.
        const QString status = w.host->statusText();
        compute(percentWindow, typed);
        QCOMPARE(percentWindow->result()->text(), result);
        QCOMPARE(w.host->statusText(), status); // no notice
    }

    void resultsAreHeard() {
        // Each result label's spoken name is a fixed caption followed by the result text, so it
        // has to follow every computation.
        compute(w.procenty, {"12,5", "80"});
        QCOMPARE(spokenName(w.procenty->Wyn), QStringLiteral("Wynik: 12,5% z 80 = 10"));
        compute(w.procNaL, {"64", "1"});
        QCOMPARE(spokenName(w.procNaL->WynNapx), QStringLiteral("Szukana liczba: X=1,562"));
        compute(w.procL1L2, {"1", "128"});
        QCOMPARE(spokenName(w.procL1L2->WynNapxx), QStringLiteral("Wynik: 1 stanowi 0,7812% z 128"));
        compute(w.procSklad, {"1000", "2", "5"});
        QCOMPARE(spokenName(w.procSklad->WynNapSkl), QStringLiteral("Kwota oszczędności: X=1103,00"));
        QCOMPARE(spokenName(w.procSklad),
                 QStringLiteral("Obliczanie procentu składanego")); // the window's name is its title
        QCOMPARE(spokenName(w.procNaL), QStringLiteral("Obliczanie liczby na podstawie danego jej procentu"));
    }

    void enterInAFieldComputes() {
        open(w.host->Proc1But);
        type(w.procenty->IlProcx, QStringLiteral("5"));
        type(w.procenty->IlLiczbyx, QStringLiteral("3"));
        // Return in the last field runs the computation without clicking Badaj.
        QTest::keyClick(w.procenty->IlLiczbyx, Qt::Key_Return);
        QCOMPARE(w.procenty->Wyn->text(), QStringLiteral("5% z 3 = 0,15"));
    }

    // Typed rows pass the filter first, so "2.," reaches the reading as "2,,". Pasted rows skip
    // the filter: a point, letters, an exponent beyond the range or a hexadecimal prefix each
    // reach the reading and are refused there.
    void aFieldThatIsNotANumberGivesTheNotice_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("second field empty") << "TProcenty" << QStringList{"12,5", ""} << false;
        QTest::newRow("first field empty") << "TProcenty" << QStringList{"", "80"} << false;
        QTest::newRow("two commas") << "TProcNaL" << QStringList{"1,2,3", "1"} << false;
        QTest::newRow("only the percent") << "TProcNaL" << QStringList{"25", ""} << false;
        QTest::newRow("comma and point") << "TProcL1L2" << QStringList{"1", "2.,"} << false;
        QTest::newRow("periods empty") << "TProcSklad" << QStringList{"1000", "", "5"} << false;
        QTest::newRow("rate two commas") << "TProcSklad" << QStringList{"1000", "2", ",5,"} << false;
        QTest::newRow("pasted letters") << "TProcenty" << QStringList{"12a", "80"} << true;
        QTest::newRow("pasted point") << "TProcNaL" << QStringList{"25", "1.5"} << true;
        QTest::newRow("pasted beyond the type") << "TProcL1L2" << QStringList{"1E5000", "1"} << true;
        QTest::newRow("pasted hexadecimal") << "TProcSklad" << QStringList{"0x10", "1", "1"} << true;
    }
    void aFieldThatIsNotANumberGivesTheNotice() {
        QFETCH(QString, window);
        QFETCH(QStringList, texts);
        QFETCH(bool, pasted);
        PercentWindow* percentWindow = opened(window);
        // A sentinel text shows that a refused computation leaves the result label untouched.
        percentWindow->result()->setText(QStringLiteral("before"));
        const QString seen =
            noticeOf(w.host, [&] { pasted ? paste(percentWindow, texts) : compute(percentWindow, texts); });
        QCOMPARE(seen, kNotice);
        QCOMPARE(percentWindow->result()->text(), QStringLiteral("before")); // the label keeps its text
        QCOMPARE(w.host->statusText(), QString());                           // "Ok" empties the panel
        // Only emptiness is compared, because typed texts can differ from what was given: "2.," is
        // shown as "2,,".
        for (std::size_t i = 0; i < percentWindow->fields().size(); ++i)     // the texts stay for mending
            QCOMPARE(percentWindow->fields()[i]->text().isEmpty(),
                     texts.value(static_cast<qsizetype>(i)).isEmpty());
    }

    // The messages are the error box's texts, checked with their final point. The 2461-period row
    // and the 2048-period worked example at the same rate sit on either side of the overflow.
    void arithmeticFailuresShowTheErrorBox_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("x of 0%") << "TProcNaL" << QStringList{"0", "5"} << false
                                 << "Floating point division by zero.";
        QTest::newRow("0 of 0%") << "TProcNaL" << QStringList{"0", "0"} << false
                                 << "Invalid floating point operation.";
        QTest::newRow("past 2^63 thousandths") << "TProcNaL" << QStringList{"0,000001", "99999999"} << false
                                               << "Invalid floating point operation.";
        QTest::newRow("5 of 0") << "TProcL1L2" << QStringList{"5", "0"} << false
                                << "Floating point division by zero.";
        QTest::newRow("0 of 0") << "TProcL1L2" << QStringList{"0", "0"} << false
                                << "Invalid floating point operation.";
        QTest::newRow("past 2^63 ten-thousandths") << "TProcL1L2" << QStringList{"99999999", "0,000001"}
                                                   << false << "Invalid floating point operation.";
        QTest::newRow("9999 periods at 9999%")
            << "TProcSklad" << QStringList{"1", "9999", "9999"} << false << "Floating point overflow.";
        QTest::newRow("the first overflowing period")
            << "TProcSklad" << QStringList{"1", "2461", "9999"} << false << "Floating point overflow.";
        QTest::newRow("pasted exponents")
            << "TProcenty" << QStringList{"1E4000", "1E4000"} << true << "Floating point overflow.";
        QTest::newRow("pasted rate -100%, -1 period")
            << "TProcSklad" << QStringList{"100", "-1", "-100"} << true << "Floating point division by zero.";
        QTest::newRow("pasted rate -200%, half a period") << "TProcSklad" << QStringList{"100", "0,5", "-200"}
                                                          << true << "Invalid floating point operation.";
    }
    void arithmeticFailuresShowTheErrorBox() {
        QFETCH(QString, window);
        QFETCH(QStringList, texts);
        QFETCH(bool, pasted);
        QFETCH(QString, message);
        PercentWindow* percentWindow = opened(window);
        percentWindow->result()->setText(QStringLiteral("before"));
        const QString status = w.host->statusText();
        // errorBoxOf captures the box's title, text and whether it is critical.
        const ErrorBoxSeen seen =
            errorBoxOf([&] { pasted ? paste(percentWindow, texts) : compute(percentWindow, texts); });
        QCOMPARE(seen.title, QStringLiteral("Kalkulin 2"));
        QCOMPARE(seen.text, message);
        QVERIFY(seen.critical);
        QCOMPARE(percentWindow->result()->text(), QStringLiteral("before")); // never "inf" or "nan"
        QCOMPARE(w.host->statusText(), status);                              // no notice
    }

    void theWindowStaysUsableAfterAFailure() {
        open(w.host->Proc2But);
        // A division by zero must not leave the window unable to compute again.
        errorBoxOf([&] { compute(w.procNaL, {"0", "5"}); });
        compute(w.procNaL, {"8", "1"});
        QCOMPARE(w.procNaL->WynNapx->text(), QStringLiteral("X=12,5"));
    }

    void pastedTextsGoThroughTheSameReading() {
        // A period of -1 divides by one period's growth: 100 / 1,1 = 90,909…, shown as 90,91.
        paste(w.procSklad, {"100", "-1", "10"}); // mended: a negative whole number of periods divides
        QCOMPARE(w.procSklad->WynNapSkl->text(), QStringLiteral("X=90,91"));
        paste(w.procenty, {" -50 ", "+8"});
        QCOMPARE(w.procenty->Wyn->text(), QStringLiteral("-50% z 8 = -4"));
        // The exponents read as 100 and 400, and 100 / 400 · 100 = 25.
        paste(w.procL1L2, {"1e2", "4E2"});
        QCOMPARE(w.procL1L2->WynNapxx->text(), QStringLiteral("100 stanowi 25% z 400"));
    }

    void closingKeepsItsTextsShowingClearsThem() {
        open(w.host->Proc3But);
        compute(w.procL1L2, {"2", "3"});
        QCOMPARE(w.procL1L2->WynNapxx->text(), QStringLiteral("2 stanowi 66,6667% z 3"));
        // BProcent toggles the panel, and with it the percent window. Hiding keeps the texts; only
        // the next showing clears them.
        QTest::mouseClick(w.host->BProcent, Qt::LeftButton); // closes the percent window
        QVERIFY(!w.procL1L2->isVisible());
        QCOMPARE(w.procL1L2->IlProcxx->text(), QStringLiteral("2"));
        QCOMPARE(w.procL1L2->WynNapxx->text(), QStringLiteral("2 stanowi 66,6667% z 3"));
        QTest::mouseClick(w.host->Proc3But, Qt::LeftButton); // shown again: empty
        QVERIFY(w.procL1L2->isVisible());
        QCOMPARE(w.procL1L2->IlProcxx->text(), QString());
        QCOMPARE(w.procL1L2->IlLiczbxx->text(), QString());
        QCOMPARE(w.procL1L2->WynNapxx->text(), QString());
        QTRY_VERIFY(w.procL1L2->IlProcxx->hasFocus());
    }

    void showingAgainAfterAnotherWindowStartsClean() {
        open(w.host->Proc4But);
        compute(w.procSklad, {"1000", "10", "10"});
        QCOMPARE(w.procSklad->WynNapSkl->text(), QStringLiteral("X=2594,00"));
        // Opening a column window closes the percent window and disables that column's launcher.
        // Opening a percent window afterwards enables it again.
        QTest::mouseClick(w.host->BRozw, Qt::LeftButton);
        QVERIFY(!w.procSklad->isVisible());
        QVERIFY(w.rozw->isVisible());
        QVERIFY(!w.host->BRozw->isEnabled());
        open(w.host->Proc4But);
        QVERIFY(w.host->BRozw->isEnabled());
        for (QLineEdit* field : w.procSklad->fields()) QCOMPARE(field->text(), QString());
        QCOMPARE(w.procSklad->WynNapSkl->text(), QString());
    }

    // F1 in a field opens the shared help viewer at the window's page. helpQuit closes it again so
    // the viewer does not stay open.
    void f1OpensThePercentPage() {
        open(w.host->Proc1But);
        QTest::keyClick(w.procenty->IlProcx, Qt::Key_F1);
        QVERIFY(ui::HelpViewer::instance()->isVisible());
        QVERIFY(ui::HelpViewer::instance()->source().toString().endsWith(QStringLiteral("procenty.html")));
        ui::helpQuit();
    }
};

// The class is declared in this source with Q_OBJECT, so the moc output for this file has to be
// included after it.
QTEST_MAIN(TestPercentWindows)
#include "test_percent_windows.moc"
