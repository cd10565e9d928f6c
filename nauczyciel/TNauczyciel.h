#pragma once
// The teacher's window: log in with the teacher's account, then the classes, their
// pupils, a pupil's series with grades and the plot of the competition grades, the
// class's share of right answers per topic and the tasks it gets wrong most, the
// batches held back (a wrong PIN, a locked pupil), a new PIN for a pupil, and the
// spreadsheet export of a pupil's history.
#include "TeacherData.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTabWidget;

namespace kalkulin::records {
class GradePlot;
}

namespace kalkulin::teacher {

class ServerThread;

// The server is asked in a thread of its own (ServerThread). While an answer is
// awaited the window keeps painting and its timers keep running; it takes no
// input meanwhile, and when the wait is long it says so and shows a busy pointer.
class TNauczyciel : public QWidget {
    Q_OBJECT
public:
    // `data` is the server (nothing when there is no kalkulin.ini); `server` names it.
    TNauczyciel(std::unique_ptr<TeacherData> data, const QString& server);
    ~TNauczyciel() override;

    // Writes the chosen pupil's history to `file` and its answers beside it.
    bool exportTo(const QString& file);
    // Sets a new PIN for the chosen pupil; the PIN, or empty when it failed.
    QString newPin(const QString& pin);

    QStackedWidget* Strony;
    // logging in
    QLabel* Serwer;
    QLineEdit* Login;
    QLineEdit* Haslo;
    QPushButton* Zaloguj;
    QLabel* Komunikat;
    // the classes
    QListWidget* Klasy;
    QTableWidget* Uczniowie;
    QTabWidget* Karty;
    QTableWidget* Serie;
    records::GradePlot* Wykres;
    QTableWidget* Tematy;
    QTableWidget* Bledy;
    QTableWidget* Kwarantanna;
    QPushButton* NowyPin;
    QPushButton* Zapisz;
    QPushButton* Pomoc;
    QLabel* Stan;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZalogujClick();
    void KlasyChange();
    void UczniowieChange();
    void NowyPinClick();
    void ZapiszClick();
    void trouble();
    int klasa() const;
    int pupil() const;
    QString pupilName() const;

    // The server's answer to `job`, awaited with the event loop turning; R{} when
    // the program ends meanwhile.
    template <class R> R fromServer(std::function<R(TeacherData&)> job);

    std::unique_ptr<ServerThread> server_;
    QString error_; // the server's last error
    int waiting_ = 0;
    std::vector<records::SeriesSummary> series_;
};

} // namespace kalkulin::teacher
