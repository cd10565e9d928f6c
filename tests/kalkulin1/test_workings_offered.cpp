// The worked solutions the tool windows of Kalkulin 1 offer: after each action
// that shows a result, the offered working ends with that result as the window
// shows it; where the result is cleared, the offer is withdrawn.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/OLBlizn.h"
#include "kalkulin1/natural/OLDosk.h"
#include "kalkulin1/natural/OLPierw.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/natural/OPotenga.h"
#include "kalkulin1/natural/ORozklad.h"
#include "kalkulin1/natural/OSilnia.h"
#include "kalkulin1/natural/RangeWindow.h"
#include "kalkulin1/numerals/ORzym.h"
#include "kalkulin1/numerals/USystemy.h"
#include "kalkulin1/startup.h"
#include "window_test.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/qtext.h"
#include "common/ui/working_offer.h"

#include <QLabel>
#include <QTextEdit>
#include <QtTest>
#include <functional>

using namespace kalkulin;
using namespace kalkulin::test;

namespace {

// The working's last line as it reads, without blanks and digit groups, with "*"
// for "·" and "=" for "≈" (the window writes "360=2*2*2*3*3*5" and "25!=1,55E25").
QString plain(const QString& text) {
    // Works on a copy: drops ordinary blanks and no-break spaces (U+00A0, the digit-group
    // separator), then turns the middle dot into "*" and the almost-equal sign into "=". A working
    // line and a window's text that differ only in these marks then compare as equal strings.
    QString out = text;
    out.remove(QChar(' '))
        .remove(QChar(0x00A0))
        .replace(QChar(0x00B7), QChar('*'))
        .replace(QChar(0x2248), QChar('='));
    return out;
}

// The offer builds the working afresh through make(). A missing working, or one with no lines,
// gives an empty string, which contains always rejects and samePlain accepts only when the shown
// result is empty too.
QString lastLineOf(ui::WorkingOffer& offer) {
    const std::optional<Working> w = offer.make();
    if (!w || w->lines.empty()) return {};
    // The pupil reads the lead words and the formula as one line, so both are joined before the
    // text becomes a QString.
    return ui::toQt(w->lines.back().lead + w->lines.back().text);
}

// Takes the text after the results list's last newline; if the list ends with a newline this is
// empty, and contains then fails.
QString lastListLine(natural::RangeWindow* window) {
    return window->listaWynikow->toPlainText().split(QChar('\n')).last();
}

} // namespace

// All actions run in order on the one set of windows made by startUp, so an action may rely on the
// window and inputs an earlier one left behind.
class TestWorkingsOffered : public QObject {
    Q_OBJECT
    kalkulin1::Windows w;

    // One action in one window: what the pupil does, then the window's result and
    // whether the working's last line holds it.
    struct Action {
        // Printed with the failing check, so a failure names the window and case.
        const char* name;
        // Does what the pupil does and returns the window's own offer by reference, so the check
        // reads the window's live state.
        std::function<ui::WorkingOffer&()> act;
        // Called after act, so it reads the result that act has just produced.
        std::function<QString()> shown;
        // Given the working's last line and the shown result; samePlain, contains or a check
        // written for one case.
        std::function<bool(const QString& last, const QString& shown)> holds;
    };

    // Both sides go through plain, so a last line written with "·" and digit groups still ends
    // with the window's "360=2*2*2*3*3*5".
    static bool samePlain(const QString& last, const QString& shown) {
        return plain(last).endsWith(plain(shown));
    }
    // An empty shown text is refused outright, because every string contains the empty string and
    // the check would then prove nothing.
    static bool contains(const QString& last, const QString& shown) {
        return !shown.isEmpty() && last.contains(shown);
    }

    // The click is what shows the window; the pointer passed in is returned unchanged, typed as
    // its own class, for the caller's next steps.
    template <class Window> Window* open(ui::ColorButton* launcher, Window* window) {
        QTest::mouseClick(launcher, Qt::LeftButton);
        return window;
    }

    // Shared by every range window: opens it, types the left and right bounds, presses Badaj and
    // returns its offer.
    ui::WorkingOffer& range(ui::ColorButton* launcher, natural::RangeWindow* window, const char* left,
                            const char* right) {
        open(launcher, window);
        type(window->ZLewy, QString::fromLatin1(left));
        type(window->ZPrawy, QString::fromLatin1(right));
        QTest::mouseClick(window->Badaj, Qt::LeftButton);
        return window->working();
    }

private slots:
    void initTestCase() {
        w = kalkulin1::startUp();
        // The host has to be exposed before any launcher click can show a tool window.
        QVERIFY(showAndWait(w.host));
    }

    void lastLineHoldsTheWindowsResult() {
        const std::vector<Action> actions{
            {"NWD",
             [this]() -> ui::WorkingOffer& {
                 // The gcd of 84 and 36 is 12, so the last line has to end with the result Wynik2
                 // shows.
                 auto* nwd = open(w.host->NwdBut, w.nwdz.get());
                 type(nwd->Liczb1, QStringLiteral("84"));
                 type(nwd->Liczb2, QStringLiteral("36"));
                 QTest::mouseClick(nwd->Badaj, Qt::LeftButton);
                 return nwd->working();
             },
             [this] { return w.nwdz->Wynik2->text(); }, samePlain},
            {"Rozkład",
             [this]() -> ui::WorkingOffer& {
                 auto* r = open(w.host->RozklBut, w.rozklad.get());
                 type(r->Liczba, QStringLiteral("360"));
                 QTest::mouseClick(r->Badaj, Qt::LeftButton);
                 return r->working();
             },
             [this] { return w.rozklad->Wynik->text(); }, samePlain},
            {"Rozkład, a prime",
             [this]() -> ui::WorkingOffer& {
                 // No launcher click here: the factorisation window is still open from the
                 // previous action. 97 is prime, which covers a result with no "*" in it.
                 type(w.rozklad->Liczba, QStringLiteral("97"));
                 QTest::mouseClick(w.rozklad->Badaj, Qt::LeftButton);
                 return w.rozklad->working();
             },
             [this] { return w.rozklad->Wynik->text(); }, samePlain},
            {"Pierwsze",
             [this]() -> ui::WorkingOffer& { return range(w.host->PierwBut, w.pierwsze.get(), "2", "30"); },
             [this] { return lastListLine(w.pierwsze.get()); }, contains},
            {"Bliźniacze",
             [this]() -> ui::WorkingOffer& { return range(w.host->BliznBut, w.blizn.get(), "2", "30"); },
             [this] { return lastListLine(w.blizn.get()); }, contains},
            {"Doskonałe",
             [this]() -> ui::WorkingOffer& { return range(w.host->doskBut, w.dosk.get(), "2", "1000"); },
             [this] { return lastListLine(w.dosk.get()); }, contains},
            {"Doskonałe, none",
             [this]() -> ui::WorkingOffer& { return range(w.host->doskBut, w.dosk.get(), "2", "5"); },
             [this] { return lastListLine(w.dosk.get()); }, contains},
            {"Potęga",
             [this]() -> ui::WorkingOffer& {
                 // 2 to the 50th is 1125899906842624, sixteen digits, so the result is long enough
                 // to carry digit groups.
                 auto* p = open(w.host->PotBut, w.potenga.get());
                 type(p->Podst, QStringLiteral("2"));
                 type(p->Wykl, QStringLiteral("50"));
                 QTest::mouseClick(p->Badaj, Qt::LeftButton);
                 return p->working();
             },
             [this] { return w.potenga->tPodst->text() + w.potenga->Wyn->text(); },
             [](const QString& last, const QString& shown) {
                 // shown joins the base label and the result; only the part from its first "="
                 // onward has to end the plain last line.
                 return plain(last).endsWith(plain(shown).mid(plain(shown).indexOf('=')));
             }},
            {"Silnia",
             [this]() -> ui::WorkingOffer& {
                 auto* s = open(w.host->SilnBut, w.silnia.get());
                 // 25! is about 1,55·10^25, too long to show exactly; the window writes it with
                 // "≈", which plain maps to "=".
                 type(s->Liczba, QStringLiteral("25"));
                 QTest::mouseClick(s->Badaj, Qt::LeftButton);
                 return s->working();
             },
             [this] { return w.silnia->Wynik->text(); }, samePlain},
            {"Rzymski",
             [this]() -> ui::WorkingOffer& {
                 auto* r = open(w.host->RzymBut, w.rzym.get());
                 // 1994 turns into MCMXCIV, which exercises every subtractive pair.
                 type(r->ENaRzym, QStringLiteral("1994"));
                 QTest::mouseClick(r->Badaj, Qt::LeftButton);
                 return r->working();
             },
             [this] { return w.rzym->ENaDz->text(); }, samePlain},
            {"Rzymski, read back",
             [this]() -> ui::WorkingOffer& {
                 // NaArab turns the window the other way and empties both fields, so the Roman
                 // text is typed after the click. "IIII" is then read back, and the last line must
                 // contain the value together with the window's comment, joined exactly as shown
                 // builds them.
                 QTest::mouseClick(w.rzym->NaArab, Qt::LeftButton);
                 type(w.rzym->ENaDz, QStringLiteral("IIII"));
                 QTest::mouseClick(w.rzym->Badaj, Qt::LeftButton);
                 return w.rzym->working();
             },
             [this] {
                 return w.rzym->ENaRzym->text() + QStringLiteral("; okno pisze: ") +
                        w.rzym->Komentarz->text();
             },
             contains},
            {"Inne systemy",
             [this]() -> ui::WorkingOffer& {
                 // 45 written in base 2 is 101101. The shown result gets a subscript two added so
                 // that it matches the base mark on the working's last line.
                 auto* s = open(w.host->BinarBut, w.systemy.get());
                 type(s->EDana, QStringLiteral("45"));
                 type(s->EPodst, QStringLiteral("10"));
                 type(s->EPodst2, QStringLiteral("2"));
                 QTest::mouseClick(s->BadajS, Qt::LeftButton);
                 return s->working();
             },
             [this] { return w.systemy->LWynik->text() + QStringLiteral("₂"); }, samePlain},
            {"Zliczanki",
             [this]() -> ui::WorkingOffer& {
                 // Rachuj opens the drill and Nast asks a question; the answer 999 is wrong for
                 // any question, so the window names the correct answer in Label5.
                 QTest::mouseClick(w.host->Rachuj, Qt::LeftButton);
                 drill::TMenue* m = w.menue.get();
                 QTest::mouseClick(m->Nast, Qt::LeftButton);
                 QTest::keyClicks(m->Wynik, QStringLiteral("999")); // above every answer the drill asks for
                 QTest::mouseClick(m->Sprawdz, Qt::LeftButton);
                 return m->working();
             },
             [this] { return w.menue->Label5->text(); }, // "Poprawna odpowiedź: 85"
             [](const QString& last, const QString& shown) {
                 // Label5 is split at its last blank. With "Poprawna odpowiedź: 85", the last line
                 // must start with "Poprawna odpowiedź:" and, once plain, end with "=85".
                 return !shown.isEmpty() && last.startsWith(shown.left(shown.lastIndexOf(' '))) &&
                        plain(last).endsWith(QChar('=') + shown.mid(shown.lastIndexOf(' ') + 1));
             }},
        };
        // QVERIFY2 returns from the slot on failure, so the first failing action stops the later
        // ones from running.
        for (const Action& action : actions) {
            ui::WorkingOffer& offer = action.act();
            QVERIFY2(offer.offered(), action.name);
            // make() runs inside lastLineOf before the window's result is read; both reflect the
            // state act left.
            const QString last = lastLineOf(offer), shown = action.shown();
            QVERIFY2(action.holds(last, shown),
                     qPrintable(QString::fromUtf8(action.name) + ": " + last + " | " + shown));
        }
    }

    // Where a window empties its result, its offer goes with it.
    void clearingWithdrawsTheOffer() {
        QTest::mouseClick(w.host->NwdBut, Qt::LeftButton);
        type(w.nwdz->Liczb1, QStringLiteral("12"));
        type(w.nwdz->Liczb2, QStringLiteral("18"));
        QTest::mouseClick(w.nwdz->Badaj, Qt::LeftButton);
        QVERIFY(w.nwdz->working().offered());
        // Czystka empties the result, and the offer has to go with it.
        w.nwdz->Czystka->click();
        QVERIFY(!w.nwdz->working().offered());

        QTest::mouseClick(w.host->RozklBut, Qt::LeftButton);
        type(w.rozklad->Liczba, QStringLiteral("12"));
        QTest::mouseClick(w.rozklad->Badaj, Qt::LeftButton);
        QVERIFY(w.rozklad->working().offered());
        // 1 gives the notice instead of a result. whenModal is armed before the click, because the
        // modal notice would otherwise block inside that click.
        type(w.rozklad->Liczba, QStringLiteral("1")); // the notice: no result shown
        whenModal([](QWidget* modal) { modal->close(); });
        QTest::mouseClick(w.rozklad->Badaj, Qt::LeftButton);
        // Confirms that the notice cleared the earlier result; otherwise the withdrawn offer below
        // would prove nothing.
        QVERIFY(w.rozklad->Wynik->text().isEmpty());
        QVERIFY(!w.rozklad->working().offered());

        QTest::mouseClick(w.host->RzymBut, Qt::LeftButton);
        type(w.rzym->ENaRzym, QStringLiteral("12"));
        QTest::mouseClick(w.rzym->Badaj, Qt::LeftButton);
        QVERIFY(w.rzym->working().offered());
        // Switching direction empties both fields, which counts as clearing the result.
        QTest::mouseClick(w.rzym->NaArab, Qt::LeftButton); // the other way: both fields emptied
        QVERIFY(!w.rzym->working().offered());
    }
};

QTEST_MAIN(TestWorkingsOffered)
#include "test_workings_offered.moc"
