// The sync of a pupil's records to the class's server, against a real SQLite file
// and a server in memory: which series wait (closed ones only), which were sent
// (never twice), a send that fails and is tried again, a wrong PIN, a result kept
// while a batch is on its way, and what the batch says. Also kalkulin.ini.
#include "common/records/ClassSync.h"
#include "fake_class_server.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kalkulin::records;

namespace {

class SetCalendar : public Calendar {
public:
    Stamp now() const override { return "2026-03-02 08:15:00.250"; }
};

// Keeps `count` answers of a new series; the last one carries `grade`.
std::string keep(RecordStore& store, const char* kind, int count,
                 const std::optional<std::string>& grade = {}, const char* trainer = kDrill) {
    static int n = 0;
    ++n;
    const std::string id = "00000000-0000-4000-8000-0000000" + std::to_string(10000 + n);
    const SeriesHead head{id, trainer, kind, "Dodawanie, klasa I", "2026-03-02 08:00:00.125"};
    for (int i = 1; i <= count; ++i)
        store.record(head,
                     {"2026-03-02 08:00:0" + std::to_string(i % 10), "3+" + std::to_string(i),
                      std::to_string(3 + i), i % 3 ? std::to_string(3 + i) : "0", i % 3 != 0, 1200 + i},
                     i == count ? grade : std::nullopt);
    return id;
}

} // namespace

class TestClassSync : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    SetCalendar calendar_;
    std::unique_ptr<RecordStore> store_;
    std::shared_ptr<FakeClassLedger> ledger_;
    std::unique_ptr<ClassSync> sync_;

    void start() {
        sync_ = std::make_unique<ClassSync>([this]() -> RecordStore& { return *store_; },
                                            std::make_unique<FakeClassServer>(ledger_));
    }
    // Asks for a sync and waits for its end; false when nothing was sent.
    bool syncAndWait() {
        QSignalSpy attempted(sync_.get(), &ClassSync::attempted);
        sync_->sync();
        if (!sync_->sending()) return false;
        return attempted.wait(5000);
    }

private slots:
    void init() {
        store_ = std::make_unique<RecordStore>(dir_.filePath(QUuid::createUuid().toString() + ".sqlite"),
                                               "Ala Nowak (3a)", calendar_);
        ledger_ = std::make_shared<FakeClassLedger>();
    }
    void cleanup() {
        sync_.reset();
        store_.reset();
    }

    void closedSeriesAreSentOnceAndOpenOnesWait() {
        // Given: a full training series, a graded competition, and two series still open
        // (a short training one, a competition of more than ten questions).
        const std::string full = keep(*store_, kTraining, 10);
        const std::string graded = keep(*store_, kCompetition, 5, "Dobry");
        keep(*store_, kTraining, 3);
        keep(*store_, kCompetition, 12);
        start();
        QSignalSpy attempted(sync_.get(), &ClassSync::attempted);
        // When: the pupil is chosen, the sync starts at once.
        sync_->setPupil(7, QStringLiteral("4321"));
        QVERIFY(attempted.wait(5000));
        // Then: exactly the closed ones went, in one batch, with the pupil and PIN.
        QCOMPARE(ledger_->sends(), 1);
        QCOMPARE(ledger_->uuidsOf(0),
                 (QStringList{QString::fromStdString(full), QString::fromStdString(graded)}));
        QCOMPARE(ledger_->sent[0].pupil, 7);
        QCOMPARE(ledger_->sent[0].pin, QStringLiteral("4321"));
        QCOMPARE(sync_->waiting(), 2);
        QCOMPARE(sync_->status(), QStringLiteral("Wyniki czekają na wysłanie: 2"));
        // And again: nothing new goes.
        QVERIFY(!syncAndWait());
        QCOMPARE(ledger_->sends(), 1);
        // A trainer left: its open series close and go, the other trainer's stay.
        keep(*store_, kTraining, 2, {}, kQuiz);
        QVERIFY(store_->closeOpenSeries(kDrill));
        QVERIFY(syncAndWait());
        QCOMPARE(ledger_->uuidsOf(1).size(), 2);
        QCOMPARE(sync_->status(), QStringLiteral("Wyniki czekają na wysłanie: 1"));
    }

    void theBatchCarriesTheSeriesAndItsAnswers() {
        keep(*store_, kCompetition, 4, "Celujący");
        keep(*store_, kTraining, 10);
        start();
        sync_->setPupil(3, QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(ledger_->sends(), 1, 5000);
        const QJsonObject graded = ledger_->sent[0].batch[0].toObject();
        QCOMPARE(graded.value("trener").toString(), QStringLiteral("Zliczanki"));
        QCOMPARE(graded.value("rodzaj").toString(), QStringLiteral("zawody"));
        QCOMPARE(graded.value("odpowiedzi").toInt(), 4);
        QCOMPARE(graded.value("dobre").toInt(), 3);
        QCOMPARE(graded.value("ocena").toString(), QStringLiteral("Celujący"));
        const QDateTime started =
            QDateTime::fromString(graded.value("rozpoczeta").toString(), Qt::ISODateWithMs);
        QVERIFY(started.isValid());
        QCOMPARE(started.toLocalTime().toString("yyyy-MM-dd HH:mm:ss.zzz"),
                 QStringLiteral("2026-03-02 08:00:00.125"));
        const QJsonArray answers = graded.value("lista").toArray();
        QCOMPARE(answers.size(), 4);
        QCOMPARE(answers[2].toObject().value("pozycja").toInt(), 3);
        QCOMPARE(answers[2].toObject().value("zadanie").toString(), QStringLiteral("3+3"));
        QCOMPARE(answers[2].toObject().value("podana").toString(), QStringLiteral("0"));
        QCOMPARE(answers[2].toObject().value("dobra").toBool(), false);
        QCOMPARE(answers[2].toObject().value("ms").toInt(), 1203);
        QVERIFY(ledger_->sent[0].batch[1].toObject().value("ocena").isNull());
    }

    void aFailedSendIsTriedAgain() {
        keep(*store_, kTraining, 10);
        ledger_->failNext = 1;
        start();
        QSignalSpy attempted(sync_.get(), &ClassSync::attempted);
        sync_->setPupil(1, QStringLiteral("1"));
        QVERIFY(attempted.wait(5000));
        QCOMPARE(attempted.last().at(0).value<Delivery>(), Delivery::NotReached);
        QCOMPARE(sync_->status(), QStringLiteral("Wyniki czekają na wysłanie: 1"));
        QCOMPARE(store_->unsent().size(), std::size_t{1});
        QVERIFY(syncAndWait());
        QCOMPARE(ledger_->kept.size(), 1);
        QCOMPARE(sync_->status(), QStringLiteral("Wyniki wysłane"));
        QVERIFY(store_->unsent().empty());
    }

    void aWrongPinHoldsTheBatchForTheTeacherAndStopsSending() {
        keep(*store_, kTraining, 10);
        ledger_->answer = Delivery::WrongPin;
        start();
        QSignalSpy attempted(sync_.get(), &ClassSync::attempted);
        sync_->setPupil(1, QStringLiteral("9999"));
        QVERIFY(attempted.wait(5000));
        QCOMPARE(sync_->status(), QStringLiteral("Zły PIN: wyniki czekają na nauczyciela"));
        // Each send with a wrong PIN counts as a try toward the lock: no more this run.
        keep(*store_, kTraining, 10);
        QVERIFY(!syncAndWait());
        QCOMPARE(ledger_->sends(), 1);
    }

    void aResultKeptWhileABatchIsOnItsWayGoesRightAfter() {
        keep(*store_, kTraining, 10);
        start();
        QSignalSpy attempted(sync_.get(), &ClassSync::attempted);
        ledger_->mutex.lock(); // the server is slow to answer
        sync_->setPupil(1, QStringLiteral("1"));
        QVERIFY(sync_->sending());
        keep(*store_, kCompetition, 3, "Dobry");
        sync_->sync();
        ledger_->mutex.unlock();
        QTRY_COMPARE_WITH_TIMEOUT(attempted.size(), 2, 5000);
        QCOMPARE(ledger_->kept.size(), 2);
        QCOMPARE(sync_->status(), QStringLiteral("Wyniki wysłane"));
    }

    void theIniIsFoundInTheSystemFolders() {
        const QString none = dir_.filePath("none"), etc = dir_.filePath("etc");
        QVERIFY(QDir().mkpath(etc + "/kalkulin"));
        qputenv("XDG_CONFIG_DIRS", (none + ":" + etc).toUtf8());
        QFile ini(etc + "/kalkulin/kalkulin.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[serwer]\nhost=192.168.1.10\nport=5433\nbaza=kalkulin\nca=certs/ca dir.crt\n"
                  "uzytkownik=pracownia\nhaslo=publiczne\n");
        ini.close();
        const std::optional<ClassConfig> config = classConfig();
        QVERIFY(config);
        QCOMPARE(config->host, QStringLiteral("192.168.1.10"));
        QCOMPARE(config->port, 5433);
        QCOMPARE(config->ca, etc + "/kalkulin/certs/ca dir.crt");
        QCOMPARE(config->password, QStringLiteral("publiczne"));
        QCOMPARE(connectOptions(*config),
                 "sslmode=verify-full;sslrootcert='" + etc +
                     "/kalkulin/certs/ca dir.crt';channel_binding=require;connect_timeout=3");
        qputenv("XDG_CONFIG_DIRS", none.toUtf8());
        QVERIFY(!classConfig());
    }
};

QTEST_GUILESS_MAIN(TestClassSync)
#include "test_ClassSync.moc"
