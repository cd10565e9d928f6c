/*
 * A modal dialog in which the pupil picks a class and a name from lists that ClassSync delivers by
 * signal, and types a PIN. The constructor asks for the classes. Choosing a class in Klasa empties
 * Uczen and asks for that class's pupils, and each reply fills its list with names and ids and
 * updates Stan. Ok is enabled only while a pupil is chosen and at least four digits are typed;
 * accepting stores the pupil's id and name and the class name, while Lokalnie rejects the dialog.
 * When the server cannot be reached, both lists are disabled and focus moves to Lokalnie.
 */
#include "TUczen.h"

#include "ClassSync.h"

#include "common/ui/spoken.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kalkulin::records {

TUczen::TUczen(ClassSync& sync, QWidget* parent) : QDialog(parent), sync_(sync) {
    setObjectName(QStringLiteral("TUczen"));
    setWindowTitle(QStringLiteral("Kto ćwiczy?"));
    setModal(true);
    // Above a trainer that stays on top of the other windows (the quiz), as its own
    // messages are.
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        setWindowFlag(Qt::WindowStaysOnTopHint);

    Klasa = new QComboBox(this);
    Klasa->setObjectName(QStringLiteral("Klasa"));
    Klasa->setAccessibleName(QStringLiteral("Klasa"));
    Uczen = new QComboBox(this);
    Uczen->setObjectName(QStringLiteral("Uczen"));
    Uczen->setAccessibleName(QStringLiteral("Uczeń"));
    Pin = new QLineEdit(this);
    Pin->setObjectName(QStringLiteral("Pin"));
    Pin->setAccessibleName(QStringLiteral("PIN"));
    Pin->setEchoMode(QLineEdit::Password);
    Pin->setMaxLength(8); // PINs are 4 to 8 digits
    // Only digits can be typed. With the length cap and updateOk's minimum of four characters,
    // this allows a PIN of 4 to 8 digits.
    Pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Pin));
    Ok = new QPushButton(QStringLiteral("Ok"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setDefault(true);
    Lokalnie = new QPushButton(QStringLiteral("Ćwicz bez klasy"), this);
    Lokalnie->setObjectName(QStringLiteral("Lokalnie"));
    Stan = new QLabel(QStringLiteral("Łączenie z serwerem klasy…"), this);
    Stan->setObjectName(QStringLiteral("Stan"));
    Stan->setWordWrap(true);
    // Read as "Stan: …"; what goes wrong (no server, an empty list) is also heard
    // when it appears, the keyboard staying where the pupil is.
    ui::speakAs(Stan, QStringLiteral("Stan"), ui::Heard::Never);

    auto* form = new QFormLayout;
    auto* intro = new QLabel(QStringLiteral("Wybierz swoją klasę i swoje imię, wpisz PIN.\n"
                                            "Twoje wyniki trafią do nauczyciela."),
                             this);
    form->addRow(QStringLiteral("&Klasa:"), Klasa);
    form->addRow(QStringLiteral("&Uczeń:"), Uczen);
    form->addRow(QStringLiteral("&PIN:"), Pin);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Lokalnie);
    buttons->addStretch();
    buttons->addWidget(Ok);
    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addLayout(form);
    column->addWidget(Stan);
    column->addLayout(buttons);
    setTabOrder(Klasa, Uczen);
    setTabOrder(Uczen, Pin);
    setTabOrder(Pin, Ok);
    setTabOrder(Ok, Lokalnie);
    setMinimumWidth(340);
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Both lists stay disabled until their data arrive, so Ok starts disabled too.
    Klasa->setEnabled(false);
    Uczen->setEnabled(false);
    updateOk();
    connect(&sync_, &ClassSync::classesArrived, this, &TUczen::classesArrived);
    connect(&sync_, &ClassSync::pupilsArrived, this, &TUczen::pupilsArrived);
    connect(Klasa, &QComboBox::currentIndexChanged, this, &TUczen::KlasaChange);
    // A closed list chosen from with the arrows: the screen reader says nothing of
    // the new item on its own.
    for (QComboBox* list : {Klasa, Uczen})
        connect(list, &QComboBox::activated, this, [list] { ui::announce(list, list->currentText()); });
    connect(Pin, &QLineEdit::textChanged, this, &TUczen::updateOk);
    connect(Uczen, &QComboBox::currentIndexChanged, this, &TUczen::updateOk);
    connect(Ok, &QPushButton::clicked, this, &TUczen::OkClick);
    connect(Lokalnie, &QPushButton::clicked, this, &QDialog::reject);
    // The request is made after every connection is in place, so even an immediate reply reaches
    // classesArrived.
    sync_.requestClasses();
}

QString TUczen::pin() const {
    return Pin->text();
}

// The error text, when there is one, is trimmed and added in parentheses on a second line.
void TUczen::unreachable(const QString& error) {
    Stan->setText(QStringLiteral("Nie można połączyć się z serwerem klasy. Ćwicz dalej: wyniki zostaną "
                                 "zapisane na tym komputerze.") +
                  (error.isEmpty() ? QString() : QStringLiteral("\n(") + error.trimmed() + QLatin1Char(')')));
    Klasa->setEnabled(false);
    Uczen->setEnabled(false);
    updateOk();
    Lokalnie->setFocus();
    ui::announce(Stan, Stan->text());
}

void TUczen::classesArrived(bool reached, const QList<Named>& classes, const QString& error) {
    if (!reached) {
        unreachable(error);
        return;
    }
    // Signals are blocked while the list is refilled, so clearing and adding items do not run
    // KlasaChange. Index -1 leaves no class chosen.
    Klasa->blockSignals(true);
    Klasa->clear();
    for (const Named& klasa : classes) Klasa->addItem(klasa.name, klasa.id);
    Klasa->setCurrentIndex(-1);
    Klasa->blockSignals(false);
    Klasa->setEnabled(!classes.isEmpty());
    Stan->setText(classes.isEmpty() ? QStringLiteral("Na serwerze nie ma jeszcze żadnej klasy.")
                                    : QStringLiteral("Wybierz klasę."));
    if (classes.isEmpty()) ui::announce(Stan, Stan->text());
    if (!classes.isEmpty()) Klasa->setFocus();
    // A single class is chosen for the pupil. With signals back on, this runs KlasaChange, which
    // asks for that class's pupils.
    if (classes.size() == 1) Klasa->setCurrentIndex(0);
}

void TUczen::KlasaChange(int index) {
    // The old pupil list goes at once, so Ok stays disabled until the new class's pupils arrive.
    Uczen->clear();
    Uczen->setEnabled(false);
    updateOk();
    if (index < 0) return;
    Stan->setText(QStringLiteral("Wczytywanie listy uczniów…"));
    // The class id comes from the item's data, and pupilsArrived matches its reply against it.
    sync_.requestPupils(Klasa->itemData(index).toInt());
}

void TUczen::pupilsArrived(int klasa, bool reached, const QList<Named>& pupils, const QString& error) {
    // A reply for a class no longer chosen is dropped: after switching from class 3 to class 5
    // before class 3's list came, that list is ignored.
    if (Klasa->currentIndex() < 0 || Klasa->currentData().toInt() != klasa) return; // an older request
    if (!reached) {
        unreachable(error);
        return;
    }
    Uczen->blockSignals(true);
    Uczen->clear();
    for (const Named& pupil : pupils) Uczen->addItem(pupil.name, pupil.id);
    Uczen->setCurrentIndex(-1);
    Uczen->blockSignals(false);
    Uczen->setEnabled(!pupils.isEmpty());
    Stan->setText(pupils.isEmpty() ? QStringLiteral("W tej klasie nie ma jeszcze uczniów.")
                                   : QStringLiteral("Wybierz swoje imię i wpisz PIN."));
    if (pupils.isEmpty()) ui::announce(Stan, Stan->text());
    updateOk();
}

void TUczen::updateOk() {
    // The PIN length is counted in characters; the validator keeps them digits.
    Ok->setEnabled(Uczen->currentIndex() >= 0 && Pin->text().size() >= 4);
}

void TUczen::OkClick() {
    // The conditions are checked again, so a click that reaches this slot while Ok should be
    // disabled does nothing.
    if (!Ok->isEnabled()) return;
    pupilId_ = Uczen->currentData().toInt();
    pupilName_ = Uczen->currentText();
    className_ = Klasa->currentText();
    accept();
}

} // namespace kalkulin::records
