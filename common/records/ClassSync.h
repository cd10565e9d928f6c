#pragma once
// Sends the pupil's finished series to the class's server, each once. Every result
// is kept in the local records first; the sync reads the closed series not yet sent,
// hands them as one batch to the server in a worker thread, and marks them sent
// when the server has them. It sends when asked (at the start, after each result)
// and every minute; a batch that does not arrive stays waiting for the next time.
// The window that asks never waits for the network.
#include "ClassServer.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QThread;

namespace kalkulin::records {

class ClassSync : public QObject {
    Q_OBJECT
public:
    // `store` gives the records of this run; `server` is used only in the worker
    // thread, and deleted there.
    ClassSync(std::function<RecordStore&()> store, std::unique_ptr<ClassServer> server,
              QObject* parent = nullptr);
    ~ClassSync() override;

    // The pupil whose series are sent from now on; sending starts at once.
    void setPupil(int pupil, const QString& pin);
    bool hasPupil() const { return pupil_ > 0; }

    // Sends what waits, unless a batch is on its way; then once more after it.
    void sync();

    // The lists for choosing a pupil, asked in the worker thread.
    void requestClasses();
    void requestPupils(int klasa);

    // A line for the trainers: "Wyniki wysłane", "Wyniki czekają na wysłanie: 3", …
    QString status() const { return status_; }
    // The server held the results back (a wrong PIN, a locked pupil).
    bool held() const { return held_; }
    // Series waiting to be sent (open ones included).
    int waiting() const { return waiting_; }
    bool sending() const { return inFlight_; }

    // How often the waiting series are tried again.
    static constexpr int kIntervalMs = 60'000;

signals:
    void classesArrived(bool reached, const QList<kalkulin::records::Named>& classes, const QString& error);
    void pupilsArrived(int klasa, bool reached, const QList<kalkulin::records::Named>& pupils,
                       const QString& error);
    void statusChanged(const QString& status);
    // One sending ended, whatever its outcome.
    void attempted(kalkulin::records::Delivery delivery);

private:
    void delivered(Delivery delivery, const std::vector<std::string>& ids);
    void updateStatus();
    template <class Work> void inWorker(Work work);

    std::function<RecordStore&()> store_;
    ClassServer* server_;
    QThread* thread_;
    QObject* worker_;
    QTimer timer_;
    int pupil_ = 0;
    QString pin_;
    bool inFlight_ = false;
    bool again_ = false;
    bool held_ = false; // a wrong PIN or a lock: nothing more is sent this run
    Delivery heldBy_ = Delivery::Saved;
    int waiting_ = 0;
    QString status_;
};

} // namespace kalkulin::records
