// The controls of the drill window at their places, its menu bar and its pictures.
#include "Glowne.h"

#include "common/records/Journal.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"
#include "common/ui/FitLabel.h"
#include "common/ui/FocusButton.h"
#include "common/ui/Gauge.h"
#include "common/ui/SvgPicture.h"
#include "common/ui/controls.h"
#include "common/ui/spoken.h"

#include <QActionGroup>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QValidator>

#include <vector>

namespace kalkulin::drill {

using namespace kalkulin::ui;

namespace {

const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);

// Fonts are put on the controls when the drill is first shown: resolving them
// costs start-up time, and many pupils never open the drill.
const char* const kFontOnShow = "kalkulinFontOnShow";

// The font waits in a dynamic property until applyFontsOnShow puts it on the widget. A later call
// on the same widget replaces the earlier font, as the keypad keys do.
void setFontOnShow(QWidget* w, const QFont& font) {
    w->setProperty(kFontOnShow, font);
}

// The colour of an enabled control; a disabled one keeps the style's grey.
void colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, c);
    p.setColor(QPalette::Inactive, role, c);
    w->setPalette(p);
}

// Templated so that the grade can be a FitLabel while the other labels are plain QLabels. The type
// needs a (text, parent) constructor and QLabel's setters.
template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const char* name, const QString& text, QRect where, const QColor& ink,
                 const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new Label(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    setFontOnShow(l, font);
    l->setAlignment(align);
    colour(l, QPalette::WindowText, ink);
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect where,
                        const QString& spoken) {
    // autoDefault is off, so a focused button does not take Enter as its own; the window's key
    // handling routes Enter instead.
    auto* b = new FocusButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    setFontOnShow(b, pixelFont(12, true));
    b->setAutoDefault(false);
    b->setAccessibleName(spoken);
    colour(b, QPalette::ButtonText, kNavy);
    return b;
}

// At most three characters can be typed into the answer field. A longer answer keyed
// on the keypad is still shown whole (the window sets it with the limit lifted), and
// deleting from it is allowed.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(QLineEdit* field) : QValidator(field) {
        // shown_ follows every change of the field's text, edits and setText alike, so it holds
        // the text that the next edit starts from.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
    }
    // Accepts any text of up to three characters, or any text no longer than the one shown before
    // the edit. With "12345" keyed in, deleting to "1245" passes (4 <= 5), while typing to
    // "123456" is refused.
    State validate(QString& input, int&) const override {
        return input.size() <= 3 || input.size() <= shown_.size() ? Acceptable : Invalid;
    }

private:
    QString shown_; // the text before the edit being checked
};

struct KeyPlace {
    const char* name;
    int digit;
    int left, top;
};
// Two rows of five keys, 34 pixels apart: 1 to 5 on top, and 6 to 9 then 0 below. Each entry's
// digit, not its position, decides its slot in keys_.
constexpr KeyPlace kKeys[] = {
    {"P", 1, 24, 192},  {"D", 2, 58, 192},  {"T", 3, 92, 192}, {"Cz", 4, 126, 192},  {"Pi", 5, 160, 192},
    {"Sz", 6, 24, 226}, {"Si", 7, 58, 226}, {"O", 8, 92, 226}, {"Dzi", 9, 126, 226}, {"Z", 0, 160, 226}};

} // namespace

void TMenue::buildControls() {
    auto* client = new SvgPicture(QStringLiteral(":/pictures/zliczanki.svg"), this);
    client->setObjectName(QStringLiteral("Panel1"));
    // Together with the fixed-size constraint on the window's layout, this fixes the window to the
    // picture plus the menu bar.
    client->setFixedSize(424, 321);
    client->setAutoFillBackground(true);
    colour(client, QPalette::Window, kSilver);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QFont heading = pixelFont(19, true);
    Label4 = makeLabel(client, "Label4", QStringLiteral("Lekcja"), {120, 8, 120, 26}, Qt::red, heading);
    Temat = makeLabel(client, "Temat", QString(), {64, 40, 260, 26}, Qt::red, heading);
    speakAs(Temat, QStringLiteral("Temat lekcji"));

    const QFont problem = pixelFont(24, true, QStringLiteral("DejaVu Serif"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    Pierwsza = makeLabel(client, "Pierwsza", QString(), {38, 80, 97, 25}, Qt::white, problem, right);
    speakAs(Pierwsza, QStringLiteral("Zadanie"));
    Label3 = makeLabel(client, "Label3", QStringLiteral("="), {138, 81, 16, 25}, Qt::white, problem);

    Wynik = new QLineEdit(client);
    Wynik->setObjectName(QStringLiteral("Wynik"));
    Wynik->setGeometry(156, 78, 65, 34);
    setFontOnShow(Wynik, problem);
    Wynik->setValidator(new TypingLimit(Wynik));
    Wynik->setAccessibleName(QStringLiteral("Twoja odpowiedź"));
    colour(Wynik, QPalette::Base, kSilver);
    // A checked answer is read back against the correct one: the locked field keeps a
    // dark text (7.9:1 on its grey) instead of the style's faint grey.
    QPalette locked = Wynik->palette();
    // Only the Disabled group changes here, so the enabled field keeps the silver base set above.
    locked.setColor(QPalette::Disabled, QPalette::Base, QColor(224, 224, 224));
    locked.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
    Wynik->setPalette(locked);

    QFont narrow = pixelFont(19, true);
    narrow.setStretch(QFont::Condensed);
    Label2 = makeLabel(client, "Label2", QString(), {40, 128, 257, 23}, Qt::blue, narrow, Qt::AlignCenter);
    speakAs(Label2, QStringLiteral("Ocena odpowiedzi"));
    Label5 = makeLabel(client, "Label5", QString(), {40, 152, 257, 23}, Qt::red, narrow, Qt::AlignCenter);
    speakAs(Label5, QStringLiteral("Podpowiedź"));

    buildKeypad(client);
    Cof = makeButton(client, "Cof", QStringLiteral("Cofnij"), {200, 192, 81, 33},
                     QStringLiteral("Cofnij: wymaż odpowiedź"));
    Nast = makeButton(client, "Nast", QStringLiteral("Następny"), {200, 232, 81, 57},
                      QStringLiteral("Następne pytanie"));
    Sprawdz = makeButton(client, "Sprawdz", QStringLiteral("Sprawdź"), {24, 264, 169, 25},
                         QStringLiteral("Sprawdź odpowiedź"));
    // Default button of the window. Enter itself is handled by the window's key filter, which
    // presses this button while it is enabled.
    Sprawdz->setDefault(true);
    // After a question closes, Enter and the Tab key lead from "Następny" to "Sprawdź".
    setTabOrder(Nast, Sprawdz);
    setTabOrder(Sprawdz, Wynik);

    ListwaCzas = new Gauge(Qt::Horizontal, client);
    ListwaCzas->setObjectName(QStringLiteral("ListwaCzas"));
    // The time bar spans x 24 to 24 + 257 = 281, the same right edge as Cof and Nast (200 + 81).
    ListwaCzas->setGeometry(24, 296, 257, 9);
    ListwaCzas->setForeColor(QColor(64, 0, 0));
    ListwaCzas->setBackColor(QColor(234, 255, 255));
    ListwaCzas->setAccessibleName(QStringLiteral("Upływ czasu"));

    // In a class, a quiet line under the time bar says whether the results reached
    // the teacher; hidden otherwise.
    WynikiKlasy = records::makeClassLine(client);
    WynikiKlasy->setGeometry(24, 306, 257, 14);
    WynikiKlasy->setFont(pixelFont(10, false));
    colour(WynikiKlasy, QPalette::WindowText, kNavy);
    colour(WynikiKlasy, QPalette::Window, QColor(234, 255, 255));
    // Fills its own background, so the line sits on the same light tint as the time bar's
    // background above it.
    WynikiKlasy->setAutoFillBackground(true);

    buildPanels(client);
}

void TMenue::buildKeypad(QWidget* client) {
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const KeyPlace& k = kKeys[i];
        // The bevels and digit labels are made first, in a loop of their own. The key buttons made
        // afterwards are later siblings, so they are drawn over them at the same rectangles.
        const QRect where(k.left, k.top, 33, 33);
        const QString digit = QString::number(k.digit);
        auto* bevel = new ClrBevel(client);
        // Named by position in kKeys: Bevel1 to Bevel10, and Label11 to Label20.
        bevel->setObjectName(QStringLiteral("Bevel%1").arg(i + 1));
        bevel->setGeometry(where);
        makeLabel(client, qPrintable(QStringLiteral("Label%1").arg(i + 11)), digit, where, kSilver,
                  pixelFont(14, true), Qt::AlignCenter);
    }
    for (const KeyPlace& k : kKeys) {
        const QString digit = QString::number(k.digit);
        QPushButton* key =
            makeButton(client, k.name, digit, {k.left, k.top, 33, 33}, QStringLiteral("Cyfra ") + digit);
        // Replaces the 12-pixel font that makeButton queued with a 14-pixel one.
        setFontOnShow(key, pixelFont(14, true));
        keys_[static_cast<std::size_t>(k.digit)] = key;
    }
    // The named fields are aliases read back from keys_, so they can be set only after all ten
    // keys exist.
    P = key(1), D = key(2), T = key(3), Cz = key(4), Pi = key(5);
    Sz = key(6), Si = key(7), O = key(8), Dzi = key(9), Z = key(0);
}

void TMenue::buildPanels(QWidget* client) {
    Panel2 = new SvgPicture(QStringLiteral(":/pictures/statystyka.svg"), client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(328, 8, 73, 225);
    struct Bar {
        Gauge** field;
        const char* name;
        QColor colour;
        const char* squareName;
        const char* legendName;
        const char* legend;
        const char* spoken;
    };
    // Each bar gets a vertical gauge at x 8, 32 or 56, and below the gauges a square and a legend
    // 15 pixels apart. For the third bar, the square is at y 178 + 30 = 208 and the legend at y
    // 175 + 30 = 205.
    const Bar bars[] = {{&Dob, "Dob", Qt::blue, "Panel3", "GoodLegend", "Dobre ", "Dobre odpowiedzi"},
                        {&Zle, "Zle", Qt::red, "Panel4", "BadLegend", "Złe ", "Złe odpowiedzi"},
                        {&Cal, "Cal", Qt::green, "Panel5", "TotalLegend", "Razem", "Wszystkie pytania"}};
    for (int i = 0; i < 3; ++i) {
        const Bar& bar = bars[i];
        auto* gauge = new Gauge(Qt::Vertical, Panel2);
        gauge->setObjectName(QLatin1String(bar.name));
        gauge->setGeometry(8 + 24 * i, 8, 9, 161);
        gauge->setForeColor(bar.colour);
        gauge->setAccessibleName(QString::fromUtf8(bar.spoken));
        *bar.field = gauge;
        auto* square = new ColorPanel(bar.colour, Panel2);
        square->setObjectName(QLatin1String(bar.squareName));
        square->setGeometry(8, 178 + 15 * i, 10, 10);
        square->setFrameStyle(QFrame::Box | QFrame::Plain);
        makeLabel(Panel2, bar.legendName, QString::fromUtf8(bar.legend), {22, 175 + 15 * i, 48, 16},
                  Qt::black, pixelFont(11, true));
    }

    Panel6 = new ColorPanel(QColor(255, 210, 210), client);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(288, 248, 121, 57);
    Panel6->setFrameStyle(QFrame::Panel | QFrame::Raised);
    makeLabel(Panel6, "Label10", QStringLiteral("Ocena:"), {8, 4, 80, 18}, kNavy, pixelFont(13, true));
    // The longer grades are drawn in a smaller font, so that every grade is read whole.
    Ocenki = makeLabel<FitLabel>(Panel6, "Ocenki", QString(), {8, 32, 105, 17}, Qt::red, pixelFont(13, true),
                                 Qt::AlignCenter);
    speakAs(Ocenki, QStringLiteral("Ocena"));
    auto* close = new ui::ColorButton(QStringLiteral("[X]"), Panel6);
    close->setObjectName(QStringLiteral("LCloseOcena"));
    // The button's face takes the window colour from the panel's palette.
    close->setFaceColor(Panel6->palette().color(QPalette::Window));
    close->setTextColor(kNavy);
    close->setBold(true);
    close->setFlat(true);
    // Strong focus lets the window hand the keyboard to this button when a grade appears, so that
    // Enter then closes the grade.
    close->setFocusPolicy(Qt::StrongFocus);
    close->setGeometry(100, 4, 18, 16);
    close->setCursor(Qt::PointingHandCursor);
    close->setAccessibleName(QStringLiteral("Zamknij ocenę"));
    LCloseOcena = close;
}

void TMenue::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    setFontOnShow(bar, pixelFont(11, false)); // all eight entries fit in one row
    // Zero spacing and narrow padding, together with the 11-pixel font, keep the eight top-level
    // entries in one row.
    bar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; }"));
    struct Item {
        QAction** field;
        const char* name;
        const char* caption;
        std::function<void(Drill&)> choose;
    };
    struct Group {
        QMenu** field;
        const char* name;
        const char* caption;
        std::vector<Item> items;
        // Index into items. For Czas it is 1, so "10 sekund" is the choice that FormShow restores.
        int defaultItem;
    };
    using Op = Operation;
    // The six groups fill settingsEntries_ and defaults_ by their index, 0 to 5.
    // settingsEntries_[6] is the About entry, set after the loop.
    const Group groups[] = {
        {&Dziaanie1,
         "Dziaanie1",
         "Działanie",
         {{&Dodawanie1, "Dodawanie1", "Dodawanie", [](Drill& d) { d.chooseOperation(Op::Addition); }},
          {&Odejmowanie1, "Odejmowanie1", "Odejmowanie",
           [](Drill& d) { d.chooseOperation(Op::Subtraction); }},
          {&Mnoenie1, "Mnoenie1", "Mnożenie", [](Drill& d) { d.chooseOperation(Op::Multiplication); }},
          {&Dzielenie1, "Dzielenie1", "Dzielenie", [](Drill& d) { d.chooseOperation(Op::Division); }}},
         0},
        {&Poziom1,
         "Poziom1",
         "Poziom",
         {{&PoziomI1, "PoziomI1", "Klasa I", [](Drill& d) { d.chooseLevel(1); }},
          {&PoziomII1, "PoziomII1", "Klasa II", [](Drill& d) { d.chooseLevel(2); }},
          {&PoziomIII1, "PoziomIII1", "Klasa III", [](Drill& d) { d.chooseLevel(3); }}},
         0},
        {&Tryb1,
         "Tryb1",
         "Tryb",
         {{&Trening1, "Trening1", "Trening", [](Drill& d) { d.chooseMode(Mode::Training); }},
          {&Zawody1, "Zawody1", "Zawody", [](Drill& d) { d.chooseMode(Mode::Competition); }}},
         0},
        {&Ilopyta1,
         "Ilopyta1",
         "Ilość pytań",
         {{&N10pyta1, "N10pyta1", "10 pytań", [](Drill& d) { d.chooseQuestionCount(10); }},
          {&N20pyta1, "N20pyta1", "20 pytań", [](Drill& d) { d.chooseQuestionCount(20); }},
          {&N50pyta1, "N50pyta1", "50 pytań", [](Drill& d) { d.chooseQuestionCount(50); }},
          {&N100pyta1, "N100pyta1", "100 pytań", [](Drill& d) { d.chooseQuestionCount(100); }}},
         0},
        {&Czas1,
         "Czas1",
         "Czas",
         {{&N5sekund1, "N5sekund1", "5 sekund", [](Drill& d) { d.chooseTime(5); }},
          {&N10sekund1, "N10sekund1", "10 sekund", [](Drill& d) { d.chooseTime(10); }},
          {&N20sekund1, "N20sekund1", "20 sekund", [](Drill& d) { d.chooseTime(20); }},
          {&BezLimitu1, "BezLimitu1", "Bez limitu czasu", [](Drill& d) { d.chooseTime(kNoTimeLimit); }}},
         1},
        {&Dwiki1,
         "Dwiki1",
         "Dźwięki",
         {{&Zdwikiem1, "Zdwikiem1", "Z dźwiękiem", [](Drill& d) { d.chooseSound(true); }},
          {&Bezdwiku1, "Bezdwiku1", "Bez dźwięku", [](Drill& d) { d.chooseSound(false); }}},
         0},
    };
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        const Group& group = groups[g];
        QMenu* menu = bar->addMenu(QString::fromUtf8(group.caption));
        menu->setObjectName(QLatin1String(group.name));
        menu->menuAction()->setObjectName(QLatin1String(group.name));
        *group.field = menu;
        // The menu's own action is stored, so that showView can switch the whole menu on or off
        // through settingsEnabled.
        settingsEntries_[g] = menu->menuAction();
        auto* radio = new QActionGroup(menu);
        // Exclusive, so checking one item unticks the others in its menu.
        radio->setExclusive(true);
        for (const Item& item : group.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QLatin1String(item.name));
            action->setCheckable(true);
            radio->addAction(action);
            *item.field = action;
            // The chooser is copied into the connection, because groups and its items end with
            // buildMenu.
            connect(action, &QAction::triggered, this, [this, choose = item.choose] { MenuClick(choose); });
        }
        // The default item's action is read through its field pointer, which the inner loop has
        // just filled.
        defaults_[g] = *group.items[static_cast<std::size_t>(group.defaultItem)].field;
        defaults_[g]->setChecked(true);
    }
    // The history and review entries are appended to the Tryb menu after the two modes, outside
    // its radio group.
    const records::RecordsItems records = records::addRecordsItems(Tryb1);
    MojeWyniki1 = records.history;
    Powtorkabledow1 = records.review;
    Oautorze1 = bar->addAction(QStringLiteral("O autorze"));
    Oautorze1->setObjectName(QStringLiteral("Oautorze1"));
    settingsEntries_[6] = Oautorze1;
    // Wyjście is not in settingsEntries_, so it stays usable while the settings are switched off.
    Wyjcie1 = bar->addAction(QStringLiteral("Wyjście"));
    Wyjcie1->setObjectName(QStringLiteral("Wyjcie1"));
}

void TMenue::applyFontsOnShow() {
    // findChildren reaches every widget under the window, the menu bar included. The property is
    // cleared after use, so each font is applied once and later shows skip that widget.
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant font = w->property(kFontOnShow);
        if (!font.isValid()) continue;
        w->setFont(font.value<QFont>());
        w->setProperty(kFontOnShow, QVariant());
    }
}

} // namespace kalkulin::drill
