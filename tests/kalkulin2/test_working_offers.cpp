// Every tool window of Kalkulin 2 offers the working of the result it shows: after
// the pupil's action the offered working's last line holds the window's result,
// every equation in it is true, and clearing the result withdraws the offer.
#include "kalkulin2/Orzeczywiste.h"
#include "kalkulin2/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "reference/working_check.h"
#include "window_test.h"

#include "common/ui/working_offer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

// A working's last line as the window writes numbers: no digit-group spaces, "-".
QString lastLine(const Working& w) {
    // With no lines there is no last line, so the empty text is returned and cannot hold any
    // non-empty result.
    if (w.lines.empty()) return {};
    QString text = QString::fromStdString(w.lines.back().lead + w.lines.back().text);
    // Drops no-break spaces and turns the minus sign U+2212 into a hyphen, so a working line
    // reading "1 000" with a no-break space compares as "1000", the way the window prints it.
    return text.remove(QChar(0x00A0)).replace(QChar(0x2212), QLatin1Char('-'));
}

// Reads the shown text of a child found by object name, trying a label, then a plain-text memo,
// then a line edit; a missing or other child gives "<no name>", which names the field in the
// failure message.
QString textOf(QWidget* window, const char* name) {
    QObject* child = window->findChild<QObject*>(QLatin1String(name));
    if (auto* label = qobject_cast<QLabel*>(child)) return label->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(child)) return memo->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(child)) return edit->text();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// One action in one window: what is typed where, which button is pressed, and
// what of the window's result the working's last line must hold.
struct Action {
    // Object name of the module window that open() looks for.
    const char* window;
    // Pairs of line-edit object name and the keys typed into it, in this order.
    std::vector<std::pair<const char*, const char*>> typed;
    // Object name of the button pressed once all fields are typed.
    const char* button;
    // Builds, from the window's own fields, the text the working's last line must contain.
    QString (*result)(QWidget* window);
};

const Action kActions[] = {
    {"TRozw",
     {{"Licznik", "7"}, {"Mianownik", "12"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "Wynik"); }},
    {"TZamiana",
     {{"Dana", "2.54(345)"}},
     "Badaj",
     [](QWidget* w) {
         // A mixed number is read from three labels and joined as "whole i numerator/denominator".
         return textOf(w, "LbCalk") + QStringLiteral(" i ") + textOf(w, "LbLicz") + QLatin1Char('/') +
                textOf(w, "LbMian");
     }},
    {"TSumaUZw",
     {{"Licznik1", "3"}, {"Mian1", "4"}, {"Licznik2", "5"}, {"Mian2", "8"}},
     "Dziel",
     [](QWidget* w) {
         return textOf(w, "SCale") + QStringLiteral(" i ") + textOf(w, "Lsuma") + QLatin1Char('/') +
                textOf(w, "mSuma");
     }},
    {"TSumaUZw",
     {{"Licznik1", "1"}, {"Mian1", "2"}, {"Licznik2", "1"}, {"Mian2", "3"}},
     "Dod",
     [](QWidget* w) { return textOf(w, "Lsuma") + QLatin1Char('/') + textOf(w, "mSuma"); }},
    {"TPierwiastki",
     {{"St", "2"}, {"Pierw", "72"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "LbPrzed") + QStringLiteral("√") + textOf(w, "Lbpod"); }},
    {"TPierwiastki",
     {{"St", "3"}, {"Pierw", "54"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "LbPrzed") + QStringLiteral("∛") + textOf(w, "Lbpod"); }},
    {"TLiczbaPi", {{"Prec", "12"}}, "Badaj", [](QWidget* w) { return textOf(w, "WartPi").mid(3); }},
    {"TProcenty",
     {{"IlProcx", "12,5"}, {"IlLiczbyx", "80"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "Wyn"); }},
    {"TProcNaL",
     {{"IlProc", "64"}, {"IlLiczb", "1"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "WynNapx").mid(2); }},
    {"TProcL1L2",
     {{"IlProcxx", "1"}, {"IlLiczbxx", "3"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "WynNapxx"); }},
    {"TProcSklad",
     {{"Kwota", "1000"}, {"Czas", "2"}, {"Stopa", "5"}},
     "Badaj",
     [](QWidget* w) { return textOf(w, "WynNapSkl").mid(2); }},
};

} // namespace

// Kalkulin 2 is started once, so each action runs in a window that earlier actions may have left
// open and cleared.
class TestWorkingOffers : public QObject {
    Q_OBJECT
    kalkulin2::Windows w;

    // Looks for the module window through the launchers' windows and clicks the launcher only if
    // the window is hidden. It returns null when no launcher leads to a window of that name.
    ui::ModuleWindow* open(const char* name) {
        for (ui::ColorButton* launcher : w.host->launcherList()) {
            ui::ModuleWindow* module = w.host->moduleOf(launcher);
            if (!module || module->objectName() != QLatin1String(name)) continue;
            if (!module->isVisible()) launcher->click();
            return module;
        }
        return nullptr;
    }

private slots:
    void initTestCase() {
        w = kalkulin2::startUp();
        QVERIFY(showAndWait(w.host));
    }

    // The first failing check ends the whole loop, so later actions are not tried.
    void eachResultOffersItsWorkingAndClearingWithdrawsIt() {
        for (const Action& action : kActions) {
            ui::ModuleWindow* window = open(action.window);
            QVERIFY2(window, action.window);
            QTRY_VERIFY(window->isVisible());
            // Whether newly opened or cleared by "Czystka" in an earlier action, the window must
            // offer nothing before its button is pressed.
            QVERIFY2(!window->working().offered(), action.window);
            for (auto [field, keys] : action.typed) {
                auto* edit = window->findChild<QLineEdit*>(QLatin1String(field));
                QVERIFY2(edit, field);
                type(edit, QString::fromUtf8(keys));
            }
            auto* button = window->findChild<QAbstractButton*>(QLatin1String(action.button));
            QVERIFY2(button, action.button);
            button->click();
            QVERIFY2(window->working().offered(), action.window);
            const std::optional<Working> working = window->working().make();
            QVERIFY2(working.has_value(), action.window);
            const QString result = action.result(window);
            QVERIFY2(!result.isEmpty(), action.window);
            // For example, TRozw with 7 over 12 must have Wynik's text somewhere in the working's
            // last line.
            QVERIFY2(lastLine(*working).contains(result),
                     qPrintable(QStringLiteral("%1: \"%2\" lacks \"%3\"")
                                    .arg(QLatin1String(action.window), lastLine(*working), result)));
            // checkWorking lists the equations it finds false; an empty list means every one
            // holds.
            QCOMPARE(reference::checkWorking(*working), std::vector<std::string>{});

            // Clearing must withdraw the offer, which also leaves the window ready for the next
            // action on it.
            window->findChild<QAbstractButton*>(QStringLiteral("Czystka"))->click();
            QVERIFY2(!window->working().offered(), action.window);
        }
    }

    // A judged answer offers the working of the number asked; the next number withdraws it.
    void theQuizOffersTheCheckedNumber() {
        words::TForm1* quiz = w.form1.get();
        // The quiz may appear only after the click returns, so the check waits for it.
        w.host->PisBut->click();
        QTRY_VERIFY(quiz->isVisible());
        // A new number must leave no offer until an answer is judged.
        quiz->Nastepny->click();
        QVERIFY(!quiz->working().offered());
        type(quiz->ECyfra, QStringLiteral("5"));
        quiz->Sprawdz->click();
        QVERIFY(quiz->working().offered());
        const std::optional<Working> working = quiz->working().make();
        QVERIFY(working.has_value());
        // The number in words from the memo is what the last line must hold.
        const QString words = quiz->esLOWNY->toPlainText();
        QVERIFY(!words.isEmpty());
        QVERIFY2(lastLine(*working).contains(words), qPrintable(lastLine(*working)));
        QCOMPARE(reference::checkWorking(*working), std::vector<std::string>{});
        // Asking for the next number withdraws the offer made for the judged one.
        quiz->Nastepny->click();
        QVERIFY(!quiz->working().offered());
        quiz->close();
    }
};

QTEST_MAIN(TestWorkingOffers)
#include "test_working_offers.moc"
