/*
 * Builds Kalkulin 2's main window on HostWindow: a column panel of seven launchers and a hidden
 * percent panel of four, each launcher paired with its hint in hints_, which FormShow puts on as
 * tool tips. Callers attach modules, percent windows or the quiz through the bind methods, which
 * only hand them on to HostWindow's binding calls. "Procenty" closes the current module and shows
 * the percent panel, and the launched signal hides it again, so the panel stays in view only until
 * some launcher opens a window.
 */
#include "Orzeczywiste.h"

#include "look.h"

#include "common/ui/ColorButton.h"
#include "common/ui/ColorPanel.h"

#include <QPushButton>

namespace kalkulin2 {

using namespace kalkulin::ui;

namespace {

// kColumn fills both panels; kQuizFace is the face given only to the Pisownia launcher.
constexpr QColor kColumn(24, 73, 10);
constexpr QColor kQuizFace(128, 0, 64);

// Launchers and their hints. The column's launchers stand in `Panel1`, which lies
// at (-1, -1): their places here are the client places + (1, 1).
struct Hinted {
    // Object name, caption, a further text, the rectangle within its panel and, only for PisBut, a
    // face colour, as the entries below fill it.
    LauncherPlace place;
    const char* hint;
};

// Entry i is stored through the i-th pointer of the constructor's column array, so this order must
// stay BRozw, BZamiana, BPierw, BUZwykle, PiBut, BProcent, PisBut; rows are 20 px high at steps of
// 20 or 21 px.
const Hinted kColumnLaunchers[] = {
    {{"BRozw", "Zw. -> Dz.", "Rozwinięcie dziesiętne ułamka zwykłego", {2, 1, 75, 20}},
     "Rozwinięcie dziesiętne ułamka zwykłego"},
    {{"BZamiana", "Dz. -> Zw.", "Zamiana ułamka dziesiętnego na zwykły", {2, 21, 75, 20}},
     "Zamiana ułamka dziesiętnego na zwykły"},
    {{"BPierw", "Pierwiastek", "Wyłączanie czynnika przed znak pierwiastka", {2, 41, 75, 20}},
     "Wyłączanie czynnika przed znak pierwiastka"},
    {{"BUZwykle", "Uł. zwykłe", "Działania na ułamkach zwykłych", {2, 61, 75, 20}},
     "Działania na ułamkach zwykłych"},
    {{"PiBut", "Pi", "Liczba pi z zadaną dokładnością", {2, 81, 75, 20}},
     "Obliczenie wartości liczby pi z zadaną dokładnością"},
    {{"BProcent", "Procenty", "Obliczenia procentowe", {2, 102, 75, 20}}, "Obliczenia procentowe"},
    {{"PisBut", "Pisownia", "Zapis liczby słownie", {2, 123, 75, 20}, kQuizFace}, "Zapis liczby słownie"},
};

// Paired by index with Proc1But to Proc4But; each launcher is as wide as its caption needs, and
// the widest (344 px at x 2) still fits the 353 px panel.
const Hinted kPercentLaunchers[] = {
    {{"Proc1But", "Obliczanie procentu z liczby", "Obliczanie procentu z liczby", {2, 2, 168, 20}},
     "Obliczenie procentu z liczby"},
    {{"Proc2But",
      "Obliczanie liczby na podstawie jej procentu",
      "Obliczanie liczby na podstawie jej procentu",
      {2, 23, 256, 20}},
     "Obliczenie liczby na podstawie jej procentu"},
    {{"Proc3But",
      "Obliczanie, jakim procentem jednej liczby jest druga liczba",
      "Obliczanie, jakim procentem jednej liczby jest druga liczba",
      {2, 45, 344, 20}},
     "Obliczenie jakim procentem liczby jest inna liczba"},
    {{"Proc4But", "Obliczanie procentu składanego", "Obliczanie procentu składanego", {2, 67, 200, 20}},
     "Obliczenie procentu składanego"},
};

} // namespace

// Public so the text can be read outside the window; frame() hands it to HostWindow as the start
// text.
const QString TRzeczywiste::kStartText =
    QStringLiteral("Nie rozumiesz - zrozum. Nie wiesz - zapytaj. Nie masz kogo zapytać - zrezygnuj. ");

namespace {
// Centred on the screen when first shown.
MainFrame frame() {
    return {
        .name = QStringLiteral("TRzeczywiste"),
        .title = QStringLiteral("Kalkulin 2"),
        .picture = QStringLiteral(":/pictures/rzeczywiste.svg"),
        .startText = TRzeczywiste::kStartText,
        .place = std::nullopt,
        .helpName = "Button1",
        .helpPlace = {424, 8, 16, 16},
        .helpTip = QStringLiteral("Pomoc"),
    };
}
} // namespace

TRzeczywiste::TRzeczywiste() : HostWindow(kLook, frame()) {
    QWidget* background = this->background();

    Panel1 = new ColorPanel(kColumn, background);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(-1, -1, 79, 146);
    // Pointers to the members, so the loop can store each new launcher in its field and pair it
    // with its hint.
    Launcher** column[] = {&BRozw, &BZamiana, &BPierw, &BUZwykle, &PiBut, &BProcent, &PisBut};
    for (std::size_t i = 0; i < std::size(kColumnLaunchers); ++i) {
        *column[i] = addLauncher(Panel1, kColumnLaunchers[i].place);
        hints_.push_back({*column[i], QString::fromUtf8(kColumnLaunchers[i].hint)});
    }

    // Placed just right of the column, at the height of "Procenty", and hidden until BProcentClick
    // shows it.
    PProcent = new ColorPanel(kColumn, background);
    PProcent->setObjectName(QStringLiteral("PProcent"));
    PProcent->setGeometry(77, 102, 353, 89);
    PProcent->hide();
    Launcher** percent[] = {&Proc1But, &Proc2But, &Proc3But, &Proc4But};
    for (std::size_t i = 0; i < std::size(kPercentLaunchers); ++i) {
        *percent[i] = addLauncher(PProcent, kPercentLaunchers[i].place);
        hints_.push_back({*percent[i], QString::fromUtf8(kPercentLaunchers[i].hint)});
    }

    // "Procenty" opens the sub-panel and is never disabled.
    BProcent->setEnabled(true);
    connect(BProcent, &QPushButton::clicked, this, &TRzeczywiste::BProcentClick);

    // Taken after every launcher exists, so the tab chain below can end on it.
    Button1 = helpButton();

    // Any launcher pressed, the sub-panel gives way to its window.
    connect(this, &HostWindow::launched, PProcent, &QWidget::hide);

    // Tab: the open percent panel's four launchers come right after "Procenty"; "?" ends the round.
    setTabOrder(BProcent, Proc1But);
    setTabOrder(Proc1But, Proc2But);
    setTabOrder(Proc2But, Proc3But);
    setTabOrder(Proc3But, Proc4But);
    setTabOrder(Proc4But, PisBut);
    setTabOrder(PisBut, Button1);
}

std::array<TRzeczywiste::Launcher*, 7> TRzeczywiste::launchers() const {
    return {BRozw, BZamiana, BPierw, BUZwykle, PiBut, BProcent, PisBut};
}

std::array<TRzeczywiste::Launcher*, 4> TRzeczywiste::percentLaunchers() const {
    return {Proc1But, Proc2But, Proc3But, Proc4But};
}

// The bind methods only forward: column launchers to bindLauncher, percent launchers to
// bindSubLauncher, Pisownia to bindTrainer.
void TRzeczywiste::bindModule(Launcher* launcher, ModuleFactory make) {
    bindLauncher(launcher, std::move(make));
}

void TRzeczywiste::bindModule(Launcher* launcher, ModuleWindow* module) {
    bindLauncher(launcher, module);
}

void TRzeczywiste::bindPercent(Launcher* launcher, ModuleFactory make) {
    bindSubLauncher(launcher, std::move(make));
}

void TRzeczywiste::bindPercent(Launcher* launcher, ModuleWindow* module) {
    bindSubLauncher(launcher, module);
}

void TRzeczywiste::bindQuiz(WindowFactory make) {
    bindTrainer(PisBut, std::move(make));
}

void TRzeczywiste::bindQuiz(QWidget* quiz) {
    // Wraps the ready widget in a factory that returns it, then calls quiz() so the trainer is
    // made at once and madeQuiz() returns it from then on.
    bindQuiz([quiz] { return quiz; });
    this->quiz();
}

QWidget* TRzeczywiste::quiz() const {
    return trainerOf(PisBut).get();
}

QWidget* TRzeczywiste::madeQuiz() const {
    return trainerOf(PisBut).ifMade();
}

// The tool tips are put back from hints_ on every showing, not set once when the window is built.
void TRzeczywiste::FormShow() {
    resetModules(BRozw, BRozw);
    for (const auto& [button, hint] : hints_) button->setToolTip(hint);
}

void TRzeczywiste::BProcentClick() {
    // The current module closes before the panel shows; the panel then stays until a launcher's
    // launched signal hides it.
    closeCurrent();
    PProcent->show();
}

} // namespace kalkulin2
