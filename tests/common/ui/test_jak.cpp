// "Jak to policzyć?": the page a working makes, the window that shows the working
// a tool window offers and follows the tools, where it stands, how a screen reader
// reads it and how it is closed.
#include "common/ui/ColorButton.h"
#include "common/ui/HostWindow.h"
#include "common/ui/ModuleWindow.h"
#include "common/ui/application.h"
#include "common/ui/desktop.h"
#include "common/ui/help.h"
#include "common/ui/jak.h"
#include "common/ui/working_offer.h"
#include "common/ui/working_view.h"
#include "window_test.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace kalkulin;
using namespace kalkulin::ui;
using namespace kalkulin::test;

namespace {

const Look kPlain{.moduleSize = {279, 203}};

class Tool : public ModuleWindow {
public:
    explicit Tool(const char* name) : ModuleWindow(QLatin1String(name), kPlain) {}
};

class Host : public HostWindow {
public:
    Host() : HostWindow(kPlain, 200) { setFixedSize(446, 283); }
};

// A working in each kind of line, with a text that must not be taken for markup.
Working sample(const std::string& title) {
    return {title,
            {textLine("Dzielimy przez kolejne liczby pierwsze, póki się da:"), columnLine("360 | 2"),
             columnLine("180 | 2"), columnLine(" 45 | 3"), equationLine("360 = 2³ · 3² · 5", "Wynik: "),
             textLine("Gdy a < b, zamieniamy je <b>miejscami</b>.")},
            "rozklad.html"};
}

QStringList lines(const QTextDocument& document) {
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

} // namespace

class TestJak : public QObject {
    Q_OBJECT
    Host* host = nullptr;
    Tool *a = nullptr, *b = nullptr;
    ColorButton *launcherA = nullptr, *launcherB = nullptr;

    void open(ColorButton* launcher, Tool* tool) {
        if (launcher->isEnabled()) launcher->click();
        QTRY_VERIFY(tool->isVisible());
        tool->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tool);
    }
    static TJak* jak() { return TJak::instance(); }

private slots:
    void initTestCase() {
        startApplication({QStringLiteral("Kalkulin 1"), QStringLiteral("kalkulin1"), QString(),
                          QStringLiteral("Kalkulin")});
        host = new Host;
        a = new Tool("A");
        b = new Tool("B");
        launcherA = host->addLauncher(host, {"LA", "A", "A", {2, 40, 75, 20}});
        launcherB = host->addLauncher(host, {"LB", "B", "B", {2, 62, 75, 20}});
        host->bindLauncher(launcherA, a);
        host->bindLauncher(launcherB, b);
        host->move(100, 100);
        QVERIFY(showAndWait(host));
        host->resetModules(a, launcherB);
    }
    void cleanup() {
        if (jak()) jak()->close();
        a->working().withdraw();
        b->working().withdraw();
    }

    // The title on top, every line in order, the rows of a written method each a
    // line of its own in DejaVu Sans Mono, an equation as its words and formula, and
    // the help link at the end; a text is shown as it is, never read as markup.
    void pageShowsEveryLineInOrder() {
        QTextDocument page;
        page.setHtml(workingPage(sample("Rozkład 360")));
        const QStringList shown = lines(page);
        const QStringList expected = {QStringLiteral("Rozkład 360"),
                                      QStringLiteral("Dzielimy przez kolejne liczby pierwsze, póki się da:"),
                                      QStringLiteral("360 | 2"),
                                      QStringLiteral("180 | 2"),
                                      QStringLiteral(" 45 | 3"),
                                      QStringLiteral("Wynik: 360 = 2³ · 3² · 5"),
                                      QStringLiteral("Gdy a < b, zamieniamy je <b>miejscami</b>."),
                                      workingHelpLinkText()};
        QCOMPARE(shown, expected);
        QTextBlock block = page.begin();
        for (int i = 0; block.isValid(); block = block.next(), ++i) {
            const QTextCharFormat format = block.begin().fragment().charFormat();
            const bool column = i >= 2 && i <= 4;
            QCOMPARE(format.fontFamilies().toStringList().value(0) == workingColumnFamily(), column);
        }
        const QTextCharFormat link = page.lastBlock().begin().fragment().charFormat();
        QVERIFY(link.isAnchor());
        QCOMPARE(link.anchorHref(), QStringLiteral("rozklad.html"));
    }

    // Black text on white and a dark link, whatever palette the desktop has.
    void pageKeepsItsColours() {
        TJak* shown = nullptr;
        open(launcherA, a);
        a->working().offer([] { return sample("Rozkład 360"); });
        QTest::keyClick(a, Qt::Key_F2);
        shown = jak();
        QVERIFY(shown && shown->isVisible());
        QPalette dark;
        dark.setColor(QPalette::Base, Qt::black);
        dark.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        const QColor base = shown->palette().color(QPalette::Base);
        const QColor text = shown->document()->begin().begin().fragment().charFormat().foreground().color();
        const QColor link =
            shown->document()->lastBlock().begin().fragment().charFormat().foreground().color();
        QApplication::setPalette(ownPalette());
        const auto ratio = [](const QColor& x, const QColor& y) {
            const auto lum = [](const QColor& c) {
                const auto lin = [](double v) {
                    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
            };
            const double l1 = lum(x), l2 = lum(y);
            return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
        };
        QCOMPARE(base, QColor(Qt::white));
        QVERIFY2(ratio(text, base) >= 4.5, qPrintable(text.name()));
        QVERIFY2(ratio(link, base) >= 4.5, qPrintable(link.name()));
    }

    // The maker runs only when the working is looked at; the window then shows it,
    // follows each new result of its tool, shows that the result is gone when it
    // is cleared, and switches to another tool opened or offering.
    void followsItsToolAndSwitches() {
        int made = 0;
        open(launcherA, a);
        a->working().offer([&made] {
            ++made;
            return sample("A: pierwszy wynik");
        });
        QCOMPARE(made, 0);
        QTest::keyClick(a, Qt::Key_F2);
        QVERIFY(jak() && jak()->isVisible());
        QCOMPARE(made, 1);
        QVERIFY(jak()->toPlainText().startsWith(QStringLiteral("A: pierwszy wynik")));

        a->working().offer([] { return sample("A: drugi wynik"); });
        QVERIFY(jak()->toPlainText().startsWith(QStringLiteral("A: drugi wynik")));
        a->working().withdraw();
        QVERIFY(!jak()->toPlainText().contains(QStringLiteral("A: drugi wynik")));
        a->working().offer([] { return sample("A: trzeci wynik"); });
        QVERIFY(jak()->toPlainText().startsWith(QStringLiteral("A: trzeci wynik")));

        // Another tool opened takes it over, with nothing to show yet, then its result.
        open(launcherB, b);
        QVERIFY(jak()->isVisible());
        QCOMPARE(jak()->following(), &b->working());
        QVERIFY(!jak()->toPlainText().contains(QStringLiteral("A:")));
        b->working().offer([] { return sample("B: wynik"); });
        QVERIFY(jak()->toPlainText().startsWith(QStringLiteral("B: wynik")));
        QVERIFY(!jak()->frameGeometry().intersects(b->frameGeometry()));

        // A working offered by another shown tool (a sub-window) takes it over too.
        a->working().offer([] { return sample("A: czwarty wynik"); });
        QCOMPARE(jak()->following(), &a->working());
        QVERIFY(jak()->toPlainText().startsWith(QStringLiteral("A: czwarty wynik")));

        // Closed, it follows nothing: results made meanwhile are not worked out.
        jak()->close();
        made = 0;
        a->working().offer([&made] {
            ++made;
            return sample("A: piąty wynik");
        });
        QCOMPARE(made, 0);
    }

    // Escape, or the desktop, closes it; the tool window and the main window stay
    // where and as they were, and the keyboard goes back to the tool window.
    void closingLeavesEverythingElseAsItWas() {
        for (const bool byEscape : {true, false}) {
            open(launcherA, a);
            a->working().offer([] { return sample("A"); });
            const QRect toolAt = a->geometry(), hostAt = host->geometry();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : a, Qt::Key_F2);
            QVERIFY(jak()->isVisible());
            QTRY_COMPARE(QApplication::activeWindow(), jak());
            if (byEscape)
                QTest::keyClick(jak(), Qt::Key_Escape);
            else
                jak()->close();
            QVERIFY(!jak()->isVisible());
            QVERIFY(a->isVisible() && host->isVisible());
            QCOMPARE(a->geometry(), toolAt);
            QCOMPARE(host->geometry(), hostAt);
            QCOMPARE(host->currentModule(), a);
            QVERIFY(a->working().offered());
            QVERIFY(a->jak()->isEnabled());
            QTRY_COMPARE(QApplication::activeWindow(), a);
        }
    }

    // Beside the tool window, on the screen, clear of the tool window and the launchers.
    void standsBesideTheToolOffTheLaunchers() {
        open(launcherA, a);
        a->working().offer([] { return sample("A"); });
        a->jak()->click();
        QVERIFY(jak()->isVisible());
        QRect launchers;
        for (const QWidget* l : host->launcherList()) launchers |= QRect(l->mapToGlobal(QPoint()), l->size());
        const QRect at = jak()->frameGeometry();
        QVERIFY(!at.intersects(a->frameGeometry()));
        QVERIFY(!at.intersects(launchers));
        QVERIFY(a->screen()->availableGeometry().contains(at));
    }

    // The side chosen and the size kept or made smaller, on a 1024 × 768 screen.
    void placeTable_data() {
        QTest::addColumn<QRect>("tool");
        QTest::addColumn<QRect>("launchers");
        QTest::addColumn<QRect>("expected");
        // Room on the right: level with the tool window, at its full size.
        QTest::newRow("right") << QRect(100, 150, 279, 203) << QRect(0, 150, 75, 160)
                               << QRect(379, 150, 440, 400);
        // Right, made narrower to fit the room there.
        QTest::newRow("right, narrower")
            << QRect(380, 150, 279, 203) << QRect(260, 150, 75, 160) << QRect(659, 150, 357, 400);
        // Too little on the right even for the least size: below, as far left as the
        // tool window where the screen lets it.
        QTest::newRow("below") << QRect(700, 50, 279, 203) << QRect(580, 50, 75, 160)
                               << QRect(576, 253, 440, 400);
        QTest::newRow("below, shorter")
            << QRect(450, 150, 279, 203) << QRect(330, 150, 75, 160) << QRect(450, 353, 440, 387);
        // Neither right nor below: left of the launchers, as high as the screen lets it.
        QTest::newRow("left") << QRect(700, 400, 279, 203) << QRect(580, 400, 75, 160)
                              << QRect(132, 340, 440, 400);
    }
    void placeTable() {
        QFETCH(QRect, tool);
        QFETCH(QRect, launchers);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1024, 768);
        const QMargins frame(4, 24, 4, 4);
        const QRect at = jakPlace(tool, launchers, QSize(440, 400), screen, frame);
        QCOMPARE(at, expected);
        const QRect outer(at.topLeft(), at.size().grownBy(frame));
        QVERIFY(screen.contains(outer));
        QVERIFY(!outer.intersects(tool));
        QVERIFY(!outer.intersects(launchers));
    }

    // A document named "Jak to policzyć?" whose text a screen reader reads line by line.
    void readByLines() {
        open(launcherA, a);
        a->working().offer([] { return sample("Rozkład 360"); });
        QTest::keyClick(a, Qt::Key_F2);
        QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(jak());
        QVERIFY(doc);
        QCOMPARE(doc->role(), QAccessible::Document);
        QCOMPARE(doc->text(QAccessible::Name), QStringLiteral("Jak to policzyć?"));
        QCOMPARE(doc->text(QAccessible::Description), QStringLiteral("Rozkład 360"));
        QCOMPARE(jak()->windowTitle(), QStringLiteral("Jak to policzyć?"));
        QVERIFY(doc->state().readOnly && doc->state().multiLine);
        QAccessibleTextInterface* text = doc->textInterface();
        QVERIFY(text);
        const int at = static_cast<int>(jak()->toPlainText().indexOf(QStringLiteral("180 | 2")));
        QVERIFY(at > 0);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(at + 2, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("180 | 2"));
        // The arrow keys move the caret line by line.
        QTextCursor c = jak()->textCursor();
        c.setPosition(at);
        jak()->setTextCursor(c);
        QTest::keyClick(jak(), Qt::Key_Down);
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                 QStringLiteral(" 45 | 3"));
    }

    // Ctrl+P prints the page through Qt's print dialog, here into a PDF file; a
    // cancelled dialog prints nothing and leaves the window as it was.
    void ctrlPPrintsThroughTheDialog() {
        open(launcherA, a);
        a->working().offer([] { return sample("Rozkład 360"); });
        QTest::keyClick(a, Qt::Key_F2);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("jak.pdf"));
        for (const bool accept : {false, true}) {
            QString dialogClass;
            whenModal([&](QWidget* modal) {
                dialogClass = QString::fromLatin1(modal->metaObject()->className());
                auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (accept && printers && file) {
                    printers->setCurrentIndex(printers->count() - 1); // "to a PDF file" ends the list
                    file->setText(pdf);
                }
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    accept ? dialog->accept() : dialog->reject();
            });
            QTest::keyClick(jak(), Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(dialogClass, QStringLiteral("QPrintDialog"));
            QVERIFY(jak()->isVisible());
            QFile printed(pdf);
            QCOMPARE(printed.exists(), accept);
        }
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");
        QVERIFY(printed.size() > 1000);
    }

    // Each program's contents page tells of the control and its key.
    void contentsPageTellsOfF2() {
        for (const QString& file : {QFINDTESTDATA("../../../kalkulin1/help/index.html"),
                                    QFINDTESTDATA("../../../kalkulin2/help/index.html")}) {
            QFile contents(file);
            QVERIFY2(contents.open(QIODevice::ReadOnly), qPrintable(file));
            const QString page = QString::fromUtf8(contents.readAll());
            const qsizetype section = page.indexOf(QStringLiteral("<h2>Jak to policzyć?</h2>"));
            QVERIFY(section > 0);
            const QString text = page.mid(section, page.indexOf(QStringLiteral("<h2>"), section + 4) - section);
            for (const char* told : {"<b>Jak?</b>", "<b>F2</b>", "<b>Ctrl+P</b>", "<b>Esc</b>"})
                QVERIFY2(text.contains(QLatin1String(told)), told);
        }
    }

    // The link at the end opens the tool's help page in the help viewer.
    void helpLinkOpensTheToolsPage() {
        open(launcherA, a);
        a->working().offer([] { return sample("Rozkład 360"); });
        QTest::keyClick(a, Qt::Key_F2);
        QTextCursor c(jak()->document()->lastBlock());
        c.movePosition(QTextCursor::Right);
        const QPoint on = jak()->cursorRect(c).center();
        QTest::mouseClick(jak()->viewport(), Qt::LeftButton, {}, on);
        QTRY_VERIFY(HelpViewer::instance() && HelpViewer::instance()->isVisible());
        QCOMPARE(HelpViewer::instance()->source().fileName(), QStringLiteral("rozklad.html"));
        QVERIFY(jak()->isVisible());
        helpQuit();
    }
};

QTEST_MAIN(TestJak)
#include "test_jak.moc"
