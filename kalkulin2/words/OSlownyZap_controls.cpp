// The quiz window's controls at their places, its menu, and the font of the words box.
#include "OSlownyZap.h"

#include "common/records/Journal.h"

#include "common/ui/ColorPanel.h"
#include "common/ui/FocusButton.h"
#include "common/ui/Gauge.h"
#include "common/ui/controls.h"
#include "common/ui/spoken.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace kalkulin::words {

using namespace kalkulin::ui;

namespace {

// The window's colours: kBackground fills the client area, and kPanel is the panels' colour, the
// dark edge of the client's bevel and the bars' back; the other three are the inks of the buttons,
// the verdicts and the bars.
const QColor kBackground(80, 146, 88);
const QColor kPanel(24, 73, 10);
const QColor kSilver(192, 192, 192);
const QColor kMaroon(128, 0, 0);
const QColor kLime(0, 255, 0);

// Sets the colour in the Active and Inactive groups only, so the widget looks the same whether or
// not the window has the keyboard; the Disabled group keeps whatever the inherited palette gives
// it.
void colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

// The client area: the green background inside a raised bevel of the panels' colour.
class Client : public QWidget {
public:
    explicit Client(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kBackground);
        // The edges are drawn one pixel in from the right and bottom border of the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // Two passes, the second one pixel further in, make a two-pixel bevel: top and left in
        // kPanel lightened to 220 %, bottom and right in kPanel itself, so the area looks raised
        // like the panels on it.
        for (int inset = 0; inset < 2; ++inset) {
            const QRect edge = r.adjusted(inset, inset, -inset, -inset);
            p.setPen(kPanel.lighter(220));
            p.drawLine(edge.topLeft(), edge.topRight());
            p.drawLine(edge.topLeft(), edge.bottomLeft());
            p.setPen(kPanel);
            p.drawLine(edge.bottomLeft(), edge.bottomRight());
            p.drawLine(edge.topRight(), edge.bottomRight());
        }
    }
};

// A panel in kPanel with a raised frame two pixels wide, matching the client's bevel; the
// rectangle is in the parent's coordinates.
ColorPanel* makePanel(QWidget* parent, const char* name, QRect where) {
    auto* panel = new ColorPanel(kPanel, parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(where);
    return panel;
}

// Captions are white bold 12 px text on the dark panel.
QLabel* makeCaption(QWidget* panel, const char* name, const QString& text, QRect where) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QLatin1String(name));
    label->setFont(pixelFont(12, true));
    label->setGeometry(where);
    colour(label, QPalette::WindowText, Qt::white);
    return label;
}

// A verdict label starts empty; showScreen fills it from the view. The meaning is passed to
// speakAs, while the ink comes from the caller.
QLabel* makeVerdict(QWidget* panel, const char* name, const QString& meaning, QRect where,
                    const QColor& ink) {
    auto* label = new QLabel(panel);
    label->setObjectName(QLatin1String(name));
    label->setFont(pixelFont(13, true));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(where);
    colour(label, QPalette::WindowText, ink);
    speakAs(label, meaning);
    return label;
}

// The button's spoken name can differ from its caption, as with "Sprawdź" and "Sprawdź odpowiedź";
// its caption is maroon.
QPushButton* makeButton(QWidget* panel, const char* name, const QString& caption, const QString& spoken,
                        QRect where) {
    auto* button = new FocusButton(caption, panel);
    button->setObjectName(QLatin1String(name));
    button->setFont(pixelFont(12, true));
    button->setGeometry(where);
    button->setAccessibleName(spoken);
    button->setAutoDefault(true); // Enter presses the button that has the keyboard
    colour(button, QPalette::ButtonText, kMaroon);
    return button;
}

// Built hidden: showScreen shows both bars only in competition mode, and sets their progress after
// every step.
Gauge* makeBar(QWidget* panel, const char* name, const QString& spoken, QRect where, const QColor& fore) {
    auto* bar = new Gauge(Qt::Horizontal, panel);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(where);
    bar->setForeColor(fore);
    bar->setBackColor(kPanel);
    bar->setAccessibleName(spoken);
    bar->hide();
    return bar;
}

} // namespace

// The client has a fixed 388 × 189 size and the layout a fixed-size constraint, so the window
// takes exactly the client plus the menu bar and cannot be resized; every control below is placed
// by hand.
void TForm1::buildControls() {
    auto* client = new Client(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(388, 189);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAccessibleName(windowTitle());

    // The words panel spans the top; under it the answer panel runs from x 4 to 189 and the score
    // panel from x 192 to 385, leaving a three-pixel gap between them.
    wordsPanel = makePanel(client, "wordsPanel", {4, 4, 381, 81});
    Label2 =
        makeCaption(wordsPanel, "Label2", QStringLiteral("Zapis słowny liczby naturalnej"), {8, 6, 365, 16});
    esLOWNY = new QTextEdit(wordsPanel);
    esLOWNY->setObjectName(QStringLiteral("esLOWNY"));
    esLOWNY->setGeometry(8, 30, 365, 41);
    esLOWNY->setReadOnly(true);
    esLOWNY->setAcceptRichText(false);
    // With no horizontal scroll bar the text wraps at the box's width, which is what fitWords
    // measures against.
    esLOWNY->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    esLOWNY->setAccessibleName(QStringLiteral("Liczba słownie"));
    // No frame and a thin margin: the longest numbers take three lines of the box.
    esLOWNY->setFrameStyle(QFrame::NoFrame);
    esLOWNY->document()->setDocumentMargin(1);
    Label2->setBuddy(esLOWNY);

    answerPanel = makePanel(client, "answerPanel", {4, 88, 185, 97});
    Label1 = makeCaption(answerPanel, "Label1", QStringLiteral("Zapis cyfrowy"), {8, 8, 100, 16});
    ECyfra = makeTextField(answerPanel, "ECyfra", QStringLiteral("Zapis cyfrowy"),
                           QStringLiteral("Tu wpisz liczbę"), {8, 30, 65, 21}, 9, digitKeyFilter2);
    // Right-aligned, so the digits line up as a written number does.
    ECyfra->setAlignment(Qt::AlignRight);
    Label1->setBuddy(ECyfra);
    Sprawdz = makeButton(answerPanel, "Sprawdz", QStringLiteral("Sprawdź"),
                         QStringLiteral("Sprawdź odpowiedź"), {8, 64, 81, 25});
    Sprawdz->setDefault(true);
    Nastepny = makeButton(answerPanel, "Nastepny", QStringLiteral("Następny"),
                          QStringLiteral("Następna liczba"), {96, 64, 81, 25});

    scorePanel = makePanel(client, "scorePanel", {192, 88, 193, 97});
    // Grat shows the verdict in silver; NapisWyn the series grade in red, on the black plate that
    // showScreen turns on only while a grade is shown.
    Grat = makeVerdict(scorePanel, "Grat", QStringLiteral("Ocena odpowiedzi"), {24, 8, 145, 20}, kSilver);
    NapisWyn =
        makeVerdict(scorePanel, "NapisWyn", QStringLiteral("Stopień za serię"), {8, 32, 177, 25}, Qt::red);
    colour(NapisWyn, QPalette::Window, Qt::black); // its plate, shown with a grade (5.3:1)
    // Two six-pixel bars, twelve pixels apart: silver for the answers of the series, lime for the
    // right ones.
    Listwa = makeBar(scorePanel, "Listwa", QStringLiteral("Pytania serii"), {8, 68, 177, 6}, kSilver);
    ListwaDb =
        makeBar(scorePanel, "ListwaDb", QStringLiteral("Dobre odpowiedzi serii"), {8, 80, 177, 6}, kLime);

    // Tab goes from the answer to "Sprawdź", then "Następny", then the words box.
    setTabOrder(ECyfra, Sprawdz);
    setTabOrder(Sprawdz, Nastepny);
    setTabOrder(Nastepny, esLOWNY);
}

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Poziom1 = bar->addMenu(QStringLiteral("&Poziom"));
    Poziom1->setObjectName(QStringLiteral("Poziom1"));
    Poziom1->menuAction()->setObjectName(QStringLiteral("Poziom1"));
    // The exclusive group keeps one level checked; showScreen still sets all three from the view
    // after each step, so the menu follows the quiz when it changes the level itself, as show
    // does.
    auto* levels = new QActionGroup(Poziom1);
    levels->setExclusive(true);
    struct Level {
        QAction** field;
        const char* name;
        const char* caption;
    };
    const Level items[] = {{&Setki1, "Setki1", "&Setki"},
                           {&Tysice1, "Tysice1", "T&ysiące"},
                           {&Miliony1, "Miliony1", "&Miliony"}};
    // Level numbers run from 1 to 3 and pick items[level − 1]; each lambda keeps its own level, so
    // choosing "Tysiące" calls LevelClick(2) and the quiz then draws up to 999 998.
    for (int level = 1; level <= 3; ++level) {
        const Level& item = items[level - 1];
        QAction* action = Poziom1->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        levels->addAction(action);
        connect(action, &QAction::triggered, this, [this, level] { LevelClick(level); });
        *item.field = action;
    }

    Zawody1 = bar->addMenu(QStringLiteral("&Tryb"));
    Zawody1->setObjectName(QStringLiteral("Zawody1"));
    Zawody1->menuAction()->setObjectName(QStringLiteral("Zawody1"));
    Zawody2 = Zawody1->addAction(QStringLiteral("&Zawody"));
    Zawody2->setObjectName(QStringLiteral("Zawody2"));
    // Checkable, but its tick is set again by showScreen from the view, so a given series that
    // turns competition off also clears it.
    Zawody2->setCheckable(true);
    connect(Zawody2, &QAction::triggered, this, &TForm1::Zawody2Click);
    // The history and the mistakes series are added to the same "Tryb" menu, after "Zawody".
    const records::RecordsItems records = records::addRecordsItems(Zawody1);
    MojeWyniki1 = records.history;
    Powtorkabledow1 = records.review;
    connect(MojeWyniki1, &QAction::triggered, this, &TForm1::MojeWyniki1Click);
    connect(Powtorkabledow1, &QAction::triggered, this, &TForm1::Powtorkabledow1Click);

    // An action placed straight on the menu bar, so one click closes the window without opening a
    // menu.
    Wyjcie1 = bar->addAction(QStringLiteral("&Wyjście"));
    Wyjcie1->setObjectName(QStringLiteral("Wyjcie1"));
    connect(Wyjcie1, &QAction::triggered, this, &TForm1::Wyjcie1Click);

    // In a class, a quiet line in the free end of the menu bar says whether the
    // results reached the teacher; hidden otherwise.
    WynikiKlasy = records::makeClassLine(bar);
    WynikiKlasy->setFont(pixelFont(10, false));
    WynikiKlasy->setContentsMargins(0, 0, 6, 0);
    bar->setCornerWidget(WynikiKlasy, Qt::TopRightCorner);
}

// Tries 14 px down to 8 px and stops at the first size whose laid-out height fits the box; if none
// fits, the text is left at 8 px.
void TForm1::fitWords() {
    // The largest font, up to 14 px, at which the words fit the box without scrolling:
    // the longest numbers take three lines.
    const QSize room = esLOWNY->contentsRect().size();
    QTextDocument* doc = esLOWNY->document();
    // The document is laid out at the box's inner width, so the wrapping measured here is the one
    // shown.
    doc->setTextWidth(room.width());
    for (int size = 14; size >= 8; --size) {
        esLOWNY->setFont(pixelFont(size, true));
        // The document gets the size just tried as well, so its measured height is at that size.
        doc->setDefaultFont(esLOWNY->font());
        if (doc->size().height() <= room.height()) break;
    }
}

} // namespace kalkulin::words
