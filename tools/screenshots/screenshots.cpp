// Opens the windows of Kalkulin as a pupil would use them, with example input,
// and saves a picture of each into the folder given as the first argument. With a
// second folder, the example history pictured in "Moje wyniki" is also exported
// there, as "Zapisz wyniki…" writes it.
#include "kalkulin1/Naturalne.h"
#include "kalkulin1/OAutorzeU.h"
#include "kalkulin1/drill/Glowne.h"
#include "kalkulin1/natural/OLBlizn.h"
#include "kalkulin1/natural/OLPierw.h"
#include "kalkulin1/natural/ONwd.h"
#include "kalkulin1/natural/OPotenga.h"
#include "kalkulin1/natural/ORozklad.h"
#include "kalkulin1/natural/OSilnia.h"
#include "kalkulin1/natural/RangeWindow.h"
#include "kalkulin1/numerals/ORzym.h"
#include "kalkulin1/numerals/USystemy.h"
#include "kalkulin1/startup.h"
#include "kalkulin2/words/OSlownyZap.h"
#include "kalkulin2/words/quiz.h"

#include "common/records/Journal.h"
#include "common/records/TWyniki.h"
#include "common/ui/ColorButton.h"
#include "common/ui/FloatEdit.h"
#include "common/ui/StopP.h"
#include "common/ui/help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString folder;

// A fortnight of a pupil's work before today's: a competition series of the drill
// and one of the quiz every other day, the grades rising, and some training.
class PastDays : public kalkulin::records::Calendar {
public:
    kalkulin::records::Stamp stamp;
    kalkulin::records::Stamp now() const override { return stamp; }
};

void seedHistory(const QString& file) {
    using namespace kalkulin::records;
    PastDays days;
    RecordStore store(file, desktopUser(), days);
    const QDate today = QDate::currentDate();
    const int drillRight[] = {5, 6, 7, 7, 8, 9, 10};
    const int quizRight[] = {4, 6, 6, 7, 8, 8, 9};
    const char* const drillGrades[] = {"Niedostateczny", "Niedostateczny", "Dostateczny", "Dostateczny",
                                       "Dobry",          "Bardzo dobry",   "Celujący"};
    for (int day = 0; day < 7; ++day) {
        const QString date = today.addDays(2 * day - 14).toString(Qt::ISODate);
        const auto play = [&](const char* trainer, const char* kind, const char* topic, int right, int count,
                              const std::optional<std::string>& grade, const QString& time) {
            days.stamp = (date + QLatin1Char(' ') + time).toStdString();
            const SeriesHead head{date.toStdString() + trainer + kind, trainer, kind, topic, days.stamp};
            for (int i = 0; i < count; ++i) {
                const bool ok = i < right;
                const bool drill = trainer == std::string(kDrill);
                const int value = drill ? 3 + i + day + 2 : 1000 * day + 17 * i + 5;
                const std::string task =
                    drill ? std::to_string(3 + i) + "+" + std::to_string(day + 2) : std::to_string(value);
                store.record(head,
                             {days.stamp, task, std::to_string(value), std::to_string(ok ? value : value + 1),
                              ok, 2500 + 300 * i},
                             i == count - 1 ? grade : std::nullopt);
            }
        };
        play(kDrill, kTraining, "Dodawanie, klasa I", 8, 10, std::nullopt, QStringLiteral("16:05:00"));
        play(kDrill, kCompetition, "Dodawanie, klasa I", drillRight[day], 10, std::string(drillGrades[day]),
             QStringLiteral("16:20:00"));
        play(kQuiz, kCompetition, "Tysiące", quizRight[day], 10, kalkulin::words::gradeOf(quizRight[day]),
             QStringLiteral("17:00:00"));
    }
}

void save(QWidget* window, const QString& name) {
    window->grab().save(folder + QLatin1Char('/') + name);
}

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

// The drill's question "a op b" answered right, or off by one.
QString answer(const QString& question, bool right) {
    const auto m = QRegularExpression(QStringLiteral("(\\d+)\\s*([-+*:])\\s*(\\d+)")).match(question);
    const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
    const QChar op = m.captured(2).at(0);
    const int r = op == '+' ? a + b : op == '-' ? a - b : op == '*' ? a * b : (b ? a / b : 0);
    return QString::number(right ? r : r + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures' records go to a file of their own, never the user's.
    QTemporaryDir records;
    kalkulin::records::restartJournal(records.filePath(QStringLiteral("wyniki.sqlite")));
    seedHistory(records.filePath(QStringLiteral("wyniki.sqlite")));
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

    w.host->RozklBut->click();
    w.rozklad->Liczba->setText(QStringLiteral("360"));
    w.rozklad->Badaj->click();
    save(w.rozklad, QStringLiteral("kalkulin1-rozklad.png"));

    w.host->PierwBut->click();
    w.pierwsze->ZLewy->setText(QStringLiteral("2"));
    w.pierwsze->ZPrawy->setText(QStringLiteral("100"));
    w.pierwsze->Badaj->click();
    save(w.pierwsze, QStringLiteral("kalkulin1-pierwsze.png"));

    w.host->BliznBut->click();
    w.blizn->ZLewy->setText(QStringLiteral("2"));
    w.blizn->ZPrawy->setText(QStringLiteral("1002"));
    w.blizn->Badaj->click();
    save(w.blizn, QStringLiteral("kalkulin1-blizniacze.png"));

    w.host->RzymBut->click();
    w.rzym->ENaRzym->setText(QStringLiteral("1994"));
    w.rzym->Badaj->click();
    save(w.rzym, QStringLiteral("kalkulin1-rzymski.png"));

    w.host->BinarBut->click();
    w.systemy->EDana->setText(QStringLiteral("255"));
    w.systemy->EPodst->setText(QStringLiteral("10"));
    w.systemy->EPodst2->setText(QStringLiteral("16"));
    w.systemy->BadajS->click();
    save(w.systemy, QStringLiteral("kalkulin1-systemy.png"));

    // The drill: a competition of ten questions, eight answered right.
    w.host->Rachuj->click();
    w.menue->Zawody1->trigger();
    w.menue->N10pyta1->trigger();
    for (int i = 0; i < 10; ++i) {
        w.menue->Nast->click();
        for (QChar digit : answer(w.menue->Pierwsza->text(), i % 5 != 2))
            if (digit.isDigit()) w.menue->key(digit.digitValue())->click();
        w.menue->Sprawdz->click();
    }
    save(w.menue, QStringLiteral("kalkulin1-zliczanki.png"));
    w.about->show(); // what "O autorze" opens, modally
    save(w.about, QStringLiteral("kalkulin1-o-autorze.png"));
    w.about->hide();
    // "Moje wyniki" after a fortnight's work and today's round, and a "Powtórka
    // błędów" series of today's mistakes.
    w.menue->LCloseOcena->click();
    auto* history = kalkulin::records::showHistory(w.menue);
    history->resize(700, 640);
    save(history, QStringLiteral("kalkulin-moje-wyniki.png"));
    if (argc > 2)
        history->exportTo(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("wyniki.csv")));
    history->close();
    w.menue->Powtorkabledow1->trigger();
    w.menue->Nast->click();
    w.menue->key(1)->click();
    w.menue->Sprawdz->click();
    w.menue->Nast->click();
    for (QChar digit : answer(w.menue->Pierwsza->text(), true)) w.menue->key(digit.digitValue())->click();
    w.menue->Sprawdz->click();
    {
        // The window with its "Tryb" menu open over it, where the two items are.
        QMenu* menu = w.menue->Tryb1;
        const QRect item = w.menue->menuBar()->actionGeometry(menu->menuAction());
        menu->popup(w.menue->mapToGlobal(item.bottomLeft()));
        QPixmap picture = w.menue->grab();
        QPainter p(&picture);
        p.drawPixmap(w.menue->menuBar()->mapTo(w.menue, item.bottomLeft()), menu->grab());
        p.end();
        menu->hide();
        picture.save(folder + QStringLiteral("/kalkulin1-powtorka.png"));
    }
    w.menue->close();

    // Kalkulin 2's spelling quiz: a competition series at the thousands level, seven
    // of ten numbers written right, the last one among them.
    auto* quiz = new kalkulin::words::TForm1;
    quiz->show();
    quiz->Tysice1->trigger();
    quiz->Zawody2->trigger();
    for (int i = 0; i < 10; ++i) {
        quiz->Nastepny->click();
        const bool right = i != 1 && i != 4 && i != 6;
        quiz->ECyfra->selectAll();
        quiz->ECyfra->insert(QString::number(quiz->quiz().target() + (right ? 0 : 1)));
        quiz->Sprawdz->click();
    }
    save(quiz, QStringLiteral("kalkulin2-pisownia.png"));
    quiz->hide();

    kalkulin::ui::helpTopic(101);
    save(kalkulin::ui::HelpViewer::instance(), QStringLiteral("kalkulin1-pomoc.png"));
    kalkulin::ui::helpQuit();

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
