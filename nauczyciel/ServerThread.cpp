/*
 * Connects the window's thread to the worker thread. Each post puts its done callback in a FIFO
 * queue and sends the job to the worker. Each finished job emits ran, which is queued back to
 * jobDone; jobDone then runs the oldest waiting callback. This matches because the single worker
 * thread runs jobs in post order.
 */
#include "ServerThread.h"

namespace kalkulin::teacher {

ServerThread::ServerThread(std::unique_ptr<TeacherData> data) : worker_(new ServerWorker(std::move(data))) {
    thread_.setObjectName(QStringLiteral("serwer klasy"));
    worker_->moveToThread(&thread_);
    // The server's connection is closed where it was opened.
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &ServerWorker::ran, this, &ServerThread::jobDone, Qt::QueuedConnection);
    thread_.start();
}

ServerThread::~ServerThread() {
    // Disconnecting first means no reply queued during shutdown reaches jobDone. wait then lets
    // the worker be deleted in its own thread.
    disconnect(worker_, nullptr, this, nullptr);
    thread_.quit();
    thread_.wait();
}

void ServerThread::post(std::function<void(TeacherData&)> job, std::function<void()> done) {
    waiting_.push_back(std::move(done));
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, job = std::move(job)] { worker->run(job); }, Qt::QueuedConnection);
}

void ServerThread::jobDone() {
    if (waiting_.empty()) return;
    std::function<void()> done = std::move(waiting_.front());
    waiting_.pop_front();
    done();
}

} // namespace kalkulin::teacher
