/*
 * Builds the fixed-size About dialog of the drill: a framed panel with the icon, the title, the
 * version and the credit lines, and an OK button that accepts the dialog. The dialog re-centres
 * itself each time it is shown.
 */
#include "OAutorzeU.h"

#include "common/ui/SvgPicture.h"
#include "common/ui/controls.h"

#include <QLabel>
#include <QPushButton>

namespace kalkulin1 {

using kalkulin::ui::SvgPicture;

namespace {

// Each line reaches to four pixels short of the parent's right edge, so the parent must already
// have its size. On Panel1, 281 wide, a label at x 88 gets 281 - 88 - 4 = 189 pixels.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    // A line reaches to the panel's right edge; measuring each text would load
    // fonts at start-up for a box few pupils open.
    l->setGeometry(at.x(), at.y(), parent->width() - at.x() - 4, 17);
    return l;
}

} // namespace

TAboutBox::TAboutBox() {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("O programie "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(298, 213);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // Lowered outside, raised inside.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Set before any label is made, because label() sizes each line from this width.
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setMidLineWidth(1);

    ProgramIcon = new SvgPicture(QStringLiteral(":/pictures/icon.svg"), Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(24, 16, 33, 33);

    ProductName = label(Panel1, "ProductName", QStringLiteral("Zliczanki"), {88, 16});
    QFont title = font();
    title.setPixelSize(13);
    ProductName->setFont(title);
    // Only the title is drawn in navy, through its own palette's window-text role.
    QPalette navy = ProductName->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    ProductName->setPalette(navy);

    Version = label(Panel1, "Version", QStringLiteral("Wersja 1.1"), {88, 40});
    Comments = label(Panel1, "Comments", QStringLiteral("Comments:"), {8, 80});
    const int creditsLeft = 88; // in line with the title, right of "Comments:"
    label(Panel1, "Credits1", QStringLiteral("Ćwiczenia w rachowaniu"), {creditsLeft, 80});
    label(Panel1, "Credits2", QStringLiteral("dla uczniów klas I–III."), {creditsLeft, 96});
    label(Panel1, "Credits3", QStringLiteral("Dodawanie, odejmowanie, mnożenie i dzielenie"), {8, 120});
    label(Panel1, "Credits4", QStringLiteral("na czas, z ocenami szkolnymi."), {8, 136});

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    OKButton->setAccessibleName(QStringLiteral("Zamknij okno O programie"));
    // accept ends the exec() loop of whatever opened the dialog modally.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Centred on every show, not only the first, before the base class handles the event.
void TAboutBox::showEvent(QShowEvent* event) {
    kalkulin::ui::centreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace kalkulin1
