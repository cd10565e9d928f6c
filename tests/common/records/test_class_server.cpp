// The sync against a real class server (started by tests/server/client.sh, which
// names its folder and the teacher in the environment): the lists a pupil chooses
// from, two pupils' results arriving exactly once, a replay that adds nothing, a
// sync cut by the server stopping that is sent again once it is back, a wrong PIN.
// What arrived is counted as the teacher sees it.
#include "common/records/ClassSync.h"
#include "nauczyciel/TeacherData.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace kalkulin::records;

namespace {

// A fixed clock, so the stores' stamps do not depend on when the test runs.
class SetCalendar : public Calendar {
public:
    Stamp now() const override { return "2026-03-04 09:00:00.000"; }
};

// A closed series of `count` answers (a graded competition), kept in `store`.
std::string keepClosed(RecordStore& store, int count) {
    // Each call makes a new id, so two calls with the same count give two separate series on the
    // server.
    const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const SeriesHead head{id, kDrill, kCompetition, "Mnożenie, klasa II", "2026-03-04 08:59:00.000"};
    // Answer i asks "2*i", with the correct value as both strings. Its stamp ends in i % 10, so i
    // = 3 gives "08:59:13" and i = 10 gives "08:59:10". Only the last answer carries the grade.
    for (int i = 1; i <= count; ++i)
        store.record(head,
                     {"2026-03-04 08:59:1" + std::to_string(i % 10), "2*" + std::to_string(i),
                      std::to_string(2 * i), std::to_string(2 * i), true, 900},
                     i == count ? std::optional<std::string>("Bardzo dobry") : std::nullopt);
    return id;
}

// One pupil's machine: the records and the sync.
struct Pupil {
    // The store is declared before the sync, so it is destroyed after it. The sync's lambda holds
    // a raw pointer to this store.
    std::unique_ptr<RecordStore> store;
    std::unique_ptr<ClassSync> sync;
    // The pupil's id on the server, taken from pupils_. It is 0 for a name the server did not
    // list.
    int id = 0;
};

// The spy exists before sync(), so a signal emitted during the call is not missed. If sync()
// leaves nothing in flight, the result counts as Saved. A wait longer than 20 s counts as
// NotReached. Otherwise the result is the Delivery carried by the last signal.
Delivery syncOnce(ClassSync& sync) {
    QSignalSpy attempted(&sync, &ClassSync::attempted);
    sync.sync();
    if (!sync.sending()) return Delivery::Saved;
    if (!attempted.wait(20000)) return Delivery::NotReached;
    return attempted.last().at(0).value<Delivery>();
}

} // namespace

class TestClassServer : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    SetCalendar calendar_;
    ClassConfig config_;
    QMap<QString, int> pupils_;

    // Counts as the teacher sees them: series and answers of one pupil.
    std::pair<int, int> onServer(int pupil) {
        // Stays (-1, -1) when the connection or the query fails, and a comparison in a test then
        // fails.
        std::pair<int, int> counts{-1, -1};
        {
            // A named connection, so it cannot clash with the default one or with the "replay" and
            // "watch" connections.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("teacher"));
            db.setHostName(config_.host);
            db.setPort(config_.port);
            db.setDatabaseName(config_.database);
            db.setUserName(qEnvironmentVariable("KALKULIN_TEACHER"));
            db.setPassword(qEnvironmentVariable("KALKULIN_TEACHER_PASSWORD"));
            db.setConnectOptions(connectOptions(config_));
            if (db.open()) {
                QSqlQuery q(db);
                // Counts the pupil's series, and the answers joined to those series. The pupil id
                // is bound once for each placeholder.
                q.prepare(QStringLiteral("SELECT (SELECT count(*) FROM kalkulin.seria WHERE uczen_id = ?),"
                                         " (SELECT count(*) FROM kalkulin.odpowiedz o JOIN kalkulin.seria s "
                                         "ON s.uuid = o.seria_uuid"
                                         "  WHERE s.uczen_id = ?)"));
                q.addBindValue(pupil);
                q.addBindValue(pupil);
                if (q.exec() && q.next()) counts = {q.value(0).toInt(), q.value(1).toInt()};
            } else {
                qWarning() << db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
        return counts;
    }

    // The lab login's connections open now: a sync keeps none.
    int labConnections() {
        // -1 means the count could not be read.
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("watch"));
            db.setHostName(config_.host);
            db.setPort(config_.port);
            db.setDatabaseName(config_.database);
            db.setUserName(qEnvironmentVariable("KALKULIN_TEACHER"));
            db.setPassword(qEnvironmentVariable("KALKULIN_TEACHER_PASSWORD"));
            db.setConnectOptions(connectOptions(config_));
            if (db.open()) {
                QSqlQuery q(db);
                // Counts the server's open sessions of the lab login. A sync that closes its
                // connection leaves 0.
                if (q.exec(QStringLiteral(
                        "SELECT count(*) FROM pg_stat_activity WHERE usename = 'pracownia'")) &&
                    q.next())
                    count = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("watch"));
        return count;
    }

    // The store file is named after the pupil inside a folder that lives for the whole run. Every
    // machine made for the same name therefore uses the same file path as earlier ones.
    Pupil machine(const QString& name, const QString& pin) {
        Pupil pupil;
        pupil.id = pupils_.value(name);
        pupil.store = std::make_unique<RecordStore>(dir_.filePath(name + QStringLiteral(".sqlite")),
                                                    pupilInClass(name, QStringLiteral("7c")), calendar_);
        RecordStore* store = pupil.store.get();
        // The sync reaches the records only through this lambda. Moving the unique_ptr out on
        // return keeps the store at the same address, so the pointer stays valid.
        pupil.sync = std::make_unique<ClassSync>([store]() -> RecordStore& { return *store; },
                                                 std::make_unique<PgClassServer>(config_));
        pupil.sync->setPupil(pupil.id, pin);
        return pupil;
    }

    // Runs the server tool named in KALKULIN_SERWER on the server folder. "stop" also gets
    // --natychmiast. True only if the tool ends within 60 s with exit code 0.
    bool tool(const QString& command) {
        QProcess process;
        QStringList arguments{command, QStringLiteral("--dir"), qEnvironmentVariable("KALKULIN_SERWER_DIR")};
        if (command == QLatin1String("stop")) arguments << QStringLiteral("--natychmiast");
        process.start(qEnvironmentVariable("KALKULIN_SERWER"), arguments);
        return process.waitForFinished(60000) && process.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        // Without the script's environment there is no server, so the whole test case is skipped.
        if (qEnvironmentVariableIsEmpty("KALKULIN_SERWER_DIR"))
            QSKIP("started by tests/server/client.sh, with a server");
        const std::optional<ClassConfig> config = classConfig();
        QVERIFY(config);
        config_ = *config;
        // The lists, as TUczen asks for them.
        PgClassServer server(config_);
        const std::optional<QList<Named>> classes = server.classes();
        QVERIFY2(classes, qPrintable(server.lastError()));
        const auto klasa = std::find_if(classes->begin(), classes->end(),
                                        [](const Named& c) { return c.name == QLatin1String("7c"); });
        QVERIFY(klasa != classes->end());
        const std::optional<QList<Named>> pupils = server.pupils(klasa->id);
        QVERIFY(pupils);
        // Class 7c must hold exactly two pupils, listed by name. Their ids are kept by name for
        // machine().
        QCOMPARE(pupils->size(), 2);
        QCOMPARE(pupils->at(0).name, QStringLiteral("Ala Nowak")); // by name
        for (const Named& pupil : *pupils) pupils_[pupil.name] = pupil.id;
    }

    void twoPupilsResultsArriveOnceAndAReplayAddsNothing() {
        Pupil ala = machine(QStringLiteral("Ala Nowak"), QStringLiteral("1111"));
        Pupil olek = machine(QStringLiteral("Olek Lis"), QStringLiteral("2222"));
        // Ala keeps two series (10 + 4 answers) and Olek one of 7, hence (2, 14) and (1, 7).
        keepClosed(*ala.store, 10);
        keepClosed(*ala.store, 4);
        keepClosed(*olek.store, 7);
        QCOMPARE(syncOnce(*ala.sync), Delivery::Saved);
        QCOMPARE(syncOnce(*olek.sync), Delivery::Saved);
        QCOMPARE(onServer(ala.id), std::make_pair(2, 14));
        QCOMPARE(onServer(olek.id), std::make_pair(1, 7));
        QCOMPARE(ala.sync->status(), QStringLiteral("Wyniki wysłane"));
        // Retried, because the server may take a moment to drop a closed session.
        QTRY_COMPARE(labConnections(), 0);
        // A replay: the local marks are lost (an old copy of the file), all is sent again.
        {
            // Clearing sent_at directly in the SQLite file makes both series unsent again.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("replay"));
            db.setDatabaseName(ala.store->file());
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE series SET sent_at = NULL")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("replay"));
        QCOMPARE(ala.store->unsent().size(), std::size_t{2});
        QCOMPARE(syncOnce(*ala.sync), Delivery::Saved);
        // The counts do not change: resending the same series adds nothing.
        QCOMPARE(onServer(ala.id), std::make_pair(2, 14));
        QCOMPARE(onServer(olek.id), std::make_pair(1, 7));
    }

    void aSyncCutByTheServerStoppingIsSentAfterItsRestart() {
        Pupil olek = machine(QStringLiteral("Olek Lis"), QStringLiteral("2222"));
        // Olek's file still holds what earlier tests kept. This first sync brings the server up to
        // date, so the count taken next is the baseline.
        QCOMPARE(syncOnce(*olek.sync), Delivery::Saved);
        const std::pair<int, int> before = onServer(olek.id);
        QVERIFY(tool(QStringLiteral("stop")));
        keepClosed(*olek.store, 5);
        // With the server stopped, the new five-answer series cannot go, and the status counts one
        // waiting series.
        QCOMPARE(syncOnce(*olek.sync), Delivery::NotReached);
        QCOMPARE(olek.sync->status(), QStringLiteral("Wyniki czekają na wysłanie: 1"));
        QVERIFY(tool(QStringLiteral("start")));
        // After the restart the waiting series goes, adding one series and five answers to the
        // baseline.
        QCOMPARE(syncOnce(*olek.sync), Delivery::Saved);
        QCOMPARE(olek.sync->status(), QStringLiteral("Wyniki wysłane"));
        QCOMPARE(onServer(olek.id), std::make_pair(before.first + 1, before.second + 5));
    }

    // The teacher's program reads what arrived and sets a PIN, through the same
    // connection settings and its own login.
    void theTeacherReadsTheClassAndSetsAPin() {
        using namespace kalkulin::teacher;
        PgTeacherData wrong(config_);
        // A wrong password must not log the teacher in.
        QVERIFY(!wrong.logIn(qEnvironmentVariable("KALKULIN_TEACHER"), QStringLiteral("zgadywane")));
        PgTeacherData teacher(config_);
        QVERIFY2(teacher.logIn(qEnvironmentVariable("KALKULIN_TEACHER"),
                               qEnvironmentVariable("KALKULIN_TEACHER_PASSWORD")),
                 qPrintable(teacher.lastError()));
        const std::optional<QList<Named>> classes = teacher.classes();
        QVERIFY2(classes, qPrintable(teacher.lastError()));
        const auto klasa = std::find_if(classes->begin(), classes->end(),
                                        [](const Named& c) { return c.name == QLatin1String("7c"); });
        QVERIFY(klasa != classes->end());
        const std::optional<QList<PupilRow>> pupils = teacher.pupils(klasa->id);
        QVERIFY2(pupils, qPrintable(teacher.lastError()));
        QCOMPARE(pupils->size(), 2);
        const int ala = pupils_.value(QStringLiteral("Ala Nowak"));
        const std::optional<std::vector<SeriesSummary>> series = teacher.series(klasa->id, ala);
        QVERIFY2(series, qPrintable(teacher.lastError()));
        QCOMPARE(static_cast<int>(series->size()), onServer(ala).first);
        // Every series keepClosed makes has this grade and start stamp, so whichever series comes
        // first must show them.
        QCOMPARE(series->front().grade, std::string("Bardzo dobry"));
        QCOMPARE(series->front().started, std::string("2026-03-04 08:59:00.000"));
        // With 0 as the pupil, the test expects the answers of both pupils of 7c together.
        const std::optional<std::vector<AnswerLine>> answers = teacher.answers(klasa->id, 0);
        QVERIFY2(answers, qPrintable(teacher.lastError()));
        QCOMPARE(static_cast<int>(answers->size()),
                 onServer(ala).second + onServer(pupils_.value(QStringLiteral("Olek Lis"))).second);
        QVERIFY2(teacher.held(klasa->id), qPrintable(teacher.lastError()));
        // A new PIN: the old one is refused, the new one saves.
        QVERIFY2(teacher.setPin(ala, QStringLiteral("5678")), qPrintable(teacher.lastError()));
        // The two machines share Ala's file. The old PIN is refused, and the batch then appears as
        // held under Ala's name.
        Pupil withOld = machine(QStringLiteral("Ala Nowak"), QStringLiteral("1111"));
        keepClosed(*withOld.store, 2);
        QCOMPARE(syncOnce(*withOld.sync), Delivery::WrongPin);
        Pupil withNew = machine(QStringLiteral("Ala Nowak"), QStringLiteral("5678"));
        keepClosed(*withNew.store, 2);
        QCOMPARE(syncOnce(*withNew.sync), Delivery::Saved);
        const std::optional<QList<HeldBatch>> held = teacher.held(klasa->id);
        QVERIFY(held && !held->isEmpty());
        QCOMPARE(held->front().pupil, QStringLiteral("Ala Nowak"));
    }

    void aWrongPinSavesNothing() {
        // 9999 is neither PIN Ala has had in these tests, so the server refuses it and her counts
        // stay as they were.
        Pupil ala = machine(QStringLiteral("Ala Nowak"), QStringLiteral("9999"));
        const std::pair<int, int> before = onServer(ala.id);
        keepClosed(*ala.store, 3);
        QCOMPARE(syncOnce(*ala.sync), Delivery::WrongPin);
        QCOMPARE(ala.sync->status(), QStringLiteral("Zły PIN: wyniki czekają na nauczyciela"));
        QCOMPARE(onServer(ala.id), before);
    }
};

QTEST_GUILESS_MAIN(TestClassServer)
#include "test_class_server.moc"
