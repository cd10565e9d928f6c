#pragma once
// A class server in memory for the tests of the pupils' side: its lists, the
// batches it was sent, and the answers it gives (a failure or a wrong PIN on
// request). Its calls come from the sync's worker thread.
#include "common/records/ClassServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QStringList>
#include <memory>

struct FakeClassLedger {
    QMutex mutex;
    QList<kalkulin::records::Named> classes;
    QMap<int, QList<kalkulin::records::Named>> pupils;
    bool reachable = true;
    int failNext = 0; // sends to fail, as an unreachable server
    kalkulin::records::Delivery answer = kalkulin::records::Delivery::Saved;
    struct Sent {
        int pupil;
        QString pin;
        QJsonArray batch;
    };
    QList<Sent> sent;
    // Every uuid the server keeps, as ON CONFLICT DO NOTHING leaves them.
    QStringList kept;

    QStringList uuidsOf(int call) {
        QMutexLocker lock(&mutex);
        QStringList ids;
        for (const auto& s : sent.at(call).batch)
            ids << s.toObject().value(QStringLiteral("uuid")).toString();
        return ids;
    }
    int sends() {
        QMutexLocker lock(&mutex);
        return static_cast<int>(sent.size());
    }
};

class FakeClassServer : public kalkulin::records::ClassServer {
public:
    explicit FakeClassServer(std::shared_ptr<FakeClassLedger> ledger) : ledger_(std::move(ledger)) {}
    std::optional<QList<kalkulin::records::Named>> classes() override {
        QMutexLocker lock(&ledger_->mutex);
        if (!ledger_->reachable) return std::nullopt;
        return ledger_->classes;
    }
    std::optional<QList<kalkulin::records::Named>> pupils(int klasa) override {
        QMutexLocker lock(&ledger_->mutex);
        if (!ledger_->reachable) return std::nullopt;
        return ledger_->pupils.value(klasa);
    }
    kalkulin::records::Delivery send(int pupil, const QString& pin, const QByteArray& batch) override {
        QMutexLocker lock(&ledger_->mutex);
        if (!ledger_->reachable || ledger_->failNext > 0) {
            --ledger_->failNext;
            return kalkulin::records::Delivery::NotReached;
        }
        const QJsonArray series = QJsonDocument::fromJson(batch).array();
        ledger_->sent.push_back({pupil, pin, series});
        if (ledger_->answer == kalkulin::records::Delivery::Saved)
            for (const auto& s : series) {
                const QString id = s.toObject().value(QStringLiteral("uuid")).toString();
                if (!ledger_->kept.contains(id)) ledger_->kept << id;
            }
        return ledger_->answer;
    }
    QString lastError() const override {
        return ledger_->reachable ? QString() : QStringLiteral("could not connect to server");
    }

private:
    std::shared_ptr<FakeClassLedger> ledger_;
};
