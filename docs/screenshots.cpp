// Opens the windows of Kalkulin as a pupil would use them, with example input,
// and saves a picture of each into the folder given as the first argument.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/natural/OPotenga.h"
#include "kalkulin1/natural/OSilnia.h"
#include "kalkulin1/startup.h"

#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QPainter>
#include <QTimer>

namespace {

QString folder;

void save(QWidget* window, const QString& name) { window->grab().save(folder + QLatin1Char('/') + name); }

// The main window with its module window and, optionally, the notice where they
// stand on the screen (the frame of the main window left out).
void saveScene(kalkulin1::TONaturalne* host, QWidget* module, QWidget* stop, const QString& name) {
    const QPoint client = host->geometry().topLeft();
    QRect scene = host->geometry();
    const QRect moduleRect(module->pos(), module->size());
    scene = scene.united(moduleRect);
    QPixmap picture(scene.size());
    picture.fill(QColor(60, 60, 60));
    QPainter p(&picture);
    p.drawPixmap(client - scene.topLeft(), host->grab());
    p.drawPixmap(moduleRect.topLeft() - scene.topLeft(), module->grab());
    if (stop) p.drawPixmap(stop->pos() - scene.topLeft(), stop->grab());
    p.end();
    picture.save(folder + QLatin1Char('/') + name);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const kalkulin1::Windows w = kalkulin1::startUp();
    w.host->show();
    save(w.host, QStringLiteral("kalkulin1-main.png"));

    w.host->NwdBut->click();
    w.nwdz->Liczb1->setText(QStringLiteral("12"));
    w.nwdz->Liczb2->setText(QStringLiteral("18"));
    w.nwdz->Badaj->click();
    save(w.nwdz, QStringLiteral("kalkulin1-nwd.png"));
    saveScene(w.host, w.nwdz, nullptr, QStringLiteral("kalkulin1.png"));

    w.host->PotBut->click();
    w.potenga->Podst->setText(QStringLiteral("2"));
    w.potenga->Wykl->setText(QStringLiteral("50"));
    w.potenga->Badaj->click();
    save(w.potenga, QStringLiteral("kalkulin1-potega.png"));

    w.host->SilnBut->click();
    w.silnia->Liczba->setText(QStringLiteral("999"));
    w.silnia->Badaj->click();
    save(w.silnia, QStringLiteral("kalkulin1-silnia.png"));

    // The notice for an empty field, pictured while it is open.
    w.host->NwdBut->click();
    w.nwdz->Liczb1->clear();
    w.nwdz->Liczb2->setText(QStringLiteral("18"));
    QTimer::singleShot(50, [&] {
        save(w.stop, QStringLiteral("kalkulin1-notice.png"));
        saveScene(w.host, w.nwdz, w.stop, QStringLiteral("kalkulin1-notice-scene.png"));
        w.stop->ColorButton1->click();
    });
    w.nwdz->Badaj->click();
    return 0;
}
