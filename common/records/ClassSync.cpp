/*
 * Runs sends and list requests on one worker thread while every decision stays on the thread that
 * owns ClassSync. sync() reads a batch from the store and posts the network call to the worker.
 * delivered() gets the outcome back, marks the series sent and may start the next batch. inFlight_
 * and again_ keep at most one batch on its way.
 */
#include "ClassSync.h"

#include <QPointer>
#include <QThread>

namespace kalkulin::records {

// ClassSync owns server_, thread_ and worker_ through raw pointers. The timer starts only with
// setPupil().
ClassSync::ClassSync(std::function<RecordStore&()> store, std::unique_ptr<ClassServer> server,
                     QObject* parent)
    : QObject(parent), store_(std::move(store)), server_(server.release()), thread_(new QThread),
      worker_(new QObject) {
    // Registered so that queued calls and signals can carry these types between threads.
    qRegisterMetaType<QList<Named>>();
    qRegisterMetaType<Delivery>();
    thread_->setObjectName(QStringLiteral("kalkulin-class-sync"));
    worker_->moveToThread(thread_);
    thread_->start();
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ClassSync::sync);
}

ClassSync::~ClassSync() {
    // The server's connection belongs to the worker thread: it is closed there. A
    // batch on its way ends within the connect timeout.
    ClassServer* server = server_;
    QObject* worker = worker_;
    // The server and the worker are deleted by a call queued to the worker thread. wait() blocks
    // until that thread has ended, and only then is thread_ deleted.
    QMetaObject::invokeMethod(worker, [server, worker] {
        delete server;
        delete worker;
    });
    thread_->quit();
    thread_->wait();
    delete thread_;
}

template <class Work> void ClassSync::inWorker(Work work) {
    QMetaObject::invokeMethod(worker_, std::move(work), Qt::QueuedConnection);
}

void ClassSync::setPupil(int pupil, const QString& pin) {
    pupil_ = pupil;
    pin_ = pin;
    held_ = false;
    timer_.start();
    sync();
}

void ClassSync::sync() {
    // Without a chosen pupil, nothing is read from the store or sent.
    if (pupil_ <= 0) return;
    if (inFlight_) {
        again_ = true;
        return;
    }
    again_ = false;
    RecordStore& store = store_();
    // While held, the batch stays empty, so a sync only refreshes the waiting count and the
    // status.
    std::vector<UnsentSeries> batch = held_ ? std::vector<UnsentSeries>{} : store.unsent();
    waiting_ = store.unsentCount();
    if (batch.empty()) {
        updateStatus();
        return;
    }
    std::vector<std::string> ids;
    for (const UnsentSeries& series : batch) ids.push_back(series.series.id);
    inFlight_ = true;
    updateStatus();
    // The store is read and the JSON built on this thread; the worker gets only copies. The
    // QPointer lets a result that arrives after ClassSync is gone be dropped.
    QPointer<ClassSync> self(this);
    ClassServer* server = server_;
    inWorker([self, server, pupil = pupil_, pin = pin_, json = batchJson(batch), ids = std::move(ids)] {
        const Delivery delivery = server->send(pupil, pin, json);
        QMetaObject::invokeMethod(self, [self, delivery, ids] {
            if (self) self->delivered(delivery, ids);
        });
    });
}

void ClassSync::delivered(Delivery delivery, const std::vector<std::string>& ids) {
    inFlight_ = false;
    RecordStore& store = store_();
    // Held for the teacher is delivered too: sending it again would only count as
    // another wrong try.
    if (delivery != Delivery::NotReached) store.markSent(ids);
    if (delivery == Delivery::WrongPin || delivery == Delivery::Locked) {
        held_ = true;
        heldBy_ = delivery;
    }
    waiting_ = store.unsentCount();
    updateStatus();
    emit attempted(delivery);
    // A sync asked for during the send, or unsent series left after a Saved batch, start the next
    // batch at once instead of waiting for the timer.
    if (again_ || (delivery == Delivery::Saved && !held_ && !store.unsent().empty())) sync();
}

void ClassSync::updateStatus() {
    QString status;
    // A hold outranks any count. A negative count shows the waiting text without a number.
    if (held_)
        status = heldBy_ == Delivery::Locked
                     ? QStringLiteral("Konto zablokowane: wyniki czekają na nauczyciela")
                     : QStringLiteral("Zły PIN: wyniki czekają na nauczyciela");
    else if (waiting_ < 0)
        status = QStringLiteral("Wyniki czekają na wysłanie");
    else if (waiting_ == 0)
        status = QStringLiteral("Wyniki wysłane");
    else
        status = QStringLiteral("Wyniki czekają na wysłanie: %1").arg(waiting_);
    // Emits only on a change, so a repeated sync with the same count stays silent.
    if (status == status_) return;
    status_ = status;
    emit statusChanged(status_);
}

void ClassSync::requestClasses() {
    QPointer<ClassSync> self(this);
    ClassServer* server = server_;
    inWorker([self, server] {
        const std::optional<QList<Named>> classes = server->classes();
        // Read in the worker right after the call, because error_ is written on that thread.
        const QString error = server->lastError();
        QMetaObject::invokeMethod(self, [self, classes, error] {
            if (self) emit self->classesArrived(classes.has_value(), classes.value_or(QList<Named>{}), error);
        });
    });
}

void ClassSync::requestPupils(int klasa) {
    QPointer<ClassSync> self(this);
    ClassServer* server = server_;
    inWorker([self, server, klasa] {
        const std::optional<QList<Named>> pupils = server->pupils(klasa);
        const QString error = server->lastError();
        QMetaObject::invokeMethod(self, [self, klasa, pupils, error] {
            if (self)
                emit self->pupilsArrived(klasa, pupils.has_value(), pupils.value_or(QList<Named>{}), error);
        });
    });
}

} // namespace kalkulin::records
