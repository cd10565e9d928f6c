#pragma once
// The teacher's server work in a thread of its own, so that the window never waits
// on the network: the server object (and with it its database connection) is
// made to work, and ends, in that thread only. Jobs run one at a time in the
// order they were given; each one's answer comes back to the window's thread as a
// queued signal.
#include "TeacherData.h"

#include <QObject>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>

namespace kalkulin::teacher {

class ServerWorker;

class ServerThread : public QObject {
    Q_OBJECT
public:
    explicit ServerThread(std::unique_ptr<TeacherData> data);
    // Waits for the job running (a connection attempt ends within its timeout).
    ~ServerThread() override;

    // Runs `job` with the server in the worker thread, then `done` in this object's
    // thread. Nothing of `done` runs once this object is gone.
    void post(std::function<void(TeacherData&)> job, std::function<void()> done);

private:
    void jobDone();

    QThread thread_;
    ServerWorker* worker_;
    std::deque<std::function<void()>> waiting_;
};

// Lives in the worker thread; owns the server.
class ServerWorker : public QObject {
    Q_OBJECT
public:
    explicit ServerWorker(std::unique_ptr<TeacherData> data) : data_(std::move(data)) {}
    void run(const std::function<void(TeacherData&)>& job) {
        job(*data_);
        emit ran();
    }

signals:
    void ran();

private:
    std::unique_ptr<TeacherData> data_;
};

} // namespace kalkulin::teacher
