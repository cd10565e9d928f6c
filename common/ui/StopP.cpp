/*
 * Provides the modal notice dialog that belongs to the host. The constructor builds the "Ok"
 * button and registers the dialog with the host as its notice window. Each show fixes the size,
 * places the dialog relative to the host's frame and copies the status text into its accessible
 * description. "Ok" accepts the dialog and then empties the status panel.
 */
#include "StopP.h"

#include "ColorButton.h"
#include "HostWindow.h"
#include "desktop.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kalkulin::ui {

TStop::TStop(HostWindow* host) : QDialog(host, Qt::Dialog | Qt::FramelessWindowHint), host_(host) {
    setObjectName(QStringLiteral("TStop"));
    setWindowTitle(QStringLiteral("Stop"));
    setModal(true);
    resize(108, 50);
    setAccessibleName(QStringLiteral("Błąd!"));

    ColorButton1 = new ColorButton(QStringLiteral("Ok"), this);
    ColorButton1->setObjectName(QStringLiteral("ColorButton1"));
    ColorButton1->setGeometry(24, 29, 60, 16);
    ColorButton1->setFaceColor(QColor(128, 64, 64));
    ColorButton1->setTextColor(Qt::white);
    ColorButton1->setFocusPolicy(Qt::StrongFocus);
    ColorButton1->setDefault(true);
    ColorButton1->setAccessibleName(QStringLiteral("Ok — zamknij komunikat o błędzie"));
    connect(ColorButton1, &QPushButton::clicked, this, &TStop::ColorButton1Click);

    // Registering here is how the host's notice reaches this dialog.
    host->setNoticeWindow(this);
}

void TStop::showEvent(QShowEvent* event) {
    setFixedSize(kWidth, 50);
    // Recomputed on every show, so the dialog follows wherever the host stands now.
    move(framePosition(host_) + kOffset);
    // A screen reader reads the message that the status bar holds.
    setAccessibleDescription(host_->statusText());
    // The focus goes to "Ok", so Enter or Space dismisses the dialog at once.
    ColorButton1->setFocus();
    QDialog::showEvent(event);
}

void TStop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QSvgRenderer picture(QStringLiteral(":/pictures/stop.svg"));
    picture.render(&p, QRectF(0, 0, 108, 50));
}

void TStop::ColorButton1Click() {
    accept();
    // The message stays in the panel until "Ok", and only then is it cleared.
    host_->setStatusText(QString());
}

} // namespace kalkulin::ui
