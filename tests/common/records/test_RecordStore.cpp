// The records against a real SQLite file in a temporary folder: the schema made
// from nothing, what one answer leaves behind, a writer killed between answers,
// two writers at once, and the bad ground a pupil's machine can offer — a folder
// that cannot be written, a damaged file, a file another program holds locked.
#include "common/records/RecordStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace kalkulin::records;

namespace {

// A calendar whose now() returns the public stamp field, fixed unless a test changes it.
class SetCalendar : public Calendar {
public:
    Stamp stamp = "2026-03-02 08:00:00";
    Stamp now() const override { return stamp; }
};

// A series head started at a fixed stamp; by default it is a competition of the kDrill trainer.
SeriesHead headOf(const std::string& id, const char* trainer = kDrill, const char* kind = kCompetition) {
    return {id, trainer, kind, "Dodawanie, klasa I", "2026-03-02 08:00:00"};
}

// The expected answer is always "7", and a wrong answer gives "8"; every answer took 1500 ms.
Answer answerOf(const Stamp& at, const std::string& task, bool right) {
    return {at, task, "7", right ? "7" : "8", right, 1500};
}

// A query on the file through a connection of its own: one value.
QVariant valueOf(const QString& file, const QString& sql) {
    // The inner block destroys the QSqlDatabase handle before removeDatabase, which Qt needs for a
    // connection to be removed. The fixed name "probe" allows only one such query at a time. A
    // failure to open or read leaves an invalid QVariant.
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) value = q.value(0);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return value;
}

// Root writes into any folder; while this lives, the test's process is held to the
// folders' permissions like any pupil's.
class HeldToPermissions {
public:
    // Only root (effective uid 0) needs this. The version-3 header makes capget fill two 32-bit
    // data words. The three capabilities cleared all have numbers below 32, so only word 0
    // changes, and only its effective set.
    HeldToPermissions() {
        if (geteuid() != 0) return;
        header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        // dropped_ is true only when capset succeeded. The destructor restores the saved sets only
        // then, and held() reports false for root when any step failed.
        dropped_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~HeldToPermissions() {
        if (dropped_) syscall(SYS_capset, &header_, saved_);
    }
    bool held() const { return geteuid() != 0 || dropped_; }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// The child process: records `count` answers in one series of its own, saying
// "kept <n>" after each one is committed.
int writer(const QString& file, const QString& series, int count) {
    SetCalendar calendar;
    RecordStore store(file, "writer", calendar);
    for (int i = 1; i <= count; ++i) {
        // i % 3 != 0 makes two answers of every three right: of 150, the 50 multiples of 3 are
        // wrong and 100 are right.
        if (!store.record(headOf(series.toStdString(), kQuiz, kTraining),
                          answerOf("2026-03-02 08:00:00", std::to_string(1000 + i), i % 3 != 0))) {
            std::printf("failed: %s\n", qPrintable(store.problem()));
            return 1;
        }
        // fflush sends each "kept" line out at once, because stdout to a pipe is buffered and the
        // parent counts commits from these lines.
        std::printf("kept %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class TestRecordStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    SetCalendar calendar;
    int files = 0;

    // Each call names a file in a fresh subfolder f1, f2, …; the folder itself is not created
    // here.
    QString newFile() { return dir.filePath(QStringLiteral("f%1/wyniki.sqlite").arg(++files)); }
    QProcess* startWriter(const QString& file, const QString& series, int count) {
        // Runs this same test binary with --writer, which main routes to writer(). The QProcess is
        // parented to the test object.
        auto* child = new QProcess(this);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--writer"), file, series, QString::number(count)});
        return child;
    }

private slots:
    void migrationsMakeTheSchemaFromAnEmptyFile() {
        const QString file = newFile();
        // An existing zero-byte file, so the store must build its schema inside it rather than
        // create the file.
        QDir().mkpath(QFileInfo(file).path());
        QFile empty(file);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        {
            RecordStore store(file, "Ala", calendar);
            // No -wal file right after construction: nothing is opened before the first record.
            QVERIFY(!QFileInfo(file + "-wal").exists());
            QVERIFY(store.record(headOf("s1"), answerOf("2026-03-02 08:00:01", "3+4", true)));
            QVERIFY(store.isOpen());
        }
        // After the store closes, the highest schema version equals schemaVersion(). The COUNT
        // after reopening shows one row per version, and shows that opening again adds none.
        QCOMPARE(valueOf(file, "SELECT MAX(version) FROM schema_version").toInt(),
                 RecordStore::schemaVersion());
        // The WAL journal mode is kept in the file, so a fresh connection reads it back.
        QCOMPARE(valueOf(file, "PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        {
            RecordStore again(file, "Ala", calendar);
            QCOMPARE(again.history().size(), 1u);
        }
        QCOMPARE(valueOf(file, "SELECT COUNT(*) FROM schema_version").toInt(), RecordStore::schemaVersion());
    }

    void nothingIsOpenedBeforeTheFirstRequest() {
        const QString file = newFile();
        RecordStore store(file, "Ala", calendar);
        QVERIFY(!store.isOpen());
        // Even the file's folder does not exist after construction.
        QVERIFY(!QFileInfo::exists(QFileInfo(file).path()));
    }

    void anAnswerKeepsItsSeriesGradeAndNotebook() {
        const QString file = newFile();
        RecordStore store(file, "Ala", calendar);
        const SeriesHead quiz = headOf("q1", kQuiz, kTraining);
        QVERIFY(store.record(headOf("d1"), answerOf("2026-03-02 08:00:01", "3+4", false)));
        QVERIFY(
            store.record(headOf("d1"), answerOf("2026-03-02 08:00:05", "5+2", true), std::string("Dobry")));
        QVERIFY(store.record(quiz, answerOf("2026-03-02 09:00:00", "305", false)));
        // A second store on the same file for another pupil; its series b1 must not appear in
        // Ala's history.
        RecordStore bob(file, "Bob", calendar);
        QVERIFY(bob.record(headOf("b1"), answerOf("2026-03-02 10:00:00", "1+1", false)));

        const std::vector<SeriesSummary> history = store.history();
        QCOMPARE(history.size(), 2u);
        // d1 has two answers, one of them right, and the grade passed with its last answer; q1 has
        // none right and no grade.
        QVERIFY(history[0] == (SeriesSummary{"q1", "2026-03-02 08:00:00", kQuiz, kTraining,
                                             "Dodawanie, klasa I", 1, 0, ""}));
        QVERIFY(history[1] == (SeriesSummary{"d1", "2026-03-02 08:00:00", kDrill, kCompetition,
                                             "Dodawanie, klasa I", 2, 1, "Dobry"}));
        const std::vector<AnswerLine> answers = store.answers();
        QCOMPARE(answers.size(), 3u);
        QVERIFY(answers[1].answer == answerOf("2026-03-02 08:00:05", "5+2", true));
        QCOMPARE(answers[1].series.id, std::string("d1"));
        // Each trainer's notebook holds its own wrong tasks, with the expected answer and the time
        // of the mistake; the last field stays empty until a right answer comes.
        QVERIFY(store.notebook(kDrill) == (std::vector<Mistake>{{"3+4", "7", "2026-03-02 08:00:01", ""}}));
        QVERIFY(store.notebook(kQuiz) == (std::vector<Mistake>{{"305", "7", "2026-03-02 09:00:00", ""}}));

        // Right the same day, again that day, then on another day: out of the notebook.
        QVERIFY(store.record(headOf("d2"), answerOf("2026-03-02 18:00:00", "3+4", true)));
        QVERIFY(store.record(headOf("d2"), answerOf("2026-03-02 19:00:00", "3+4", true)));
        QVERIFY(store.notebook(kDrill) ==
                (std::vector<Mistake>{{"3+4", "7", "2026-03-02 08:00:01", "2026-03-02"}}));
        // After the two same-day right answers the last field holds 2026-03-02 and the mistake
        // stays; a right answer on a later date takes it out.
        QVERIFY(store.record(headOf("d3"), answerOf("2026-03-03 07:00:00", "3+4", true)));
        QVERIFY(store.notebook(kDrill).empty());
        // Bob's wrong 1+1 stays in his own notebook, untouched by Ala's answers.
        QCOMPARE(bob.notebook(kDrill).size(), 1u);
    }

    void aWriterKilledBetweenAnswersLosesNoCommittedAnswer() {
        const QString file = newFile();
        QProcess* child = startWriter(file, QStringLiteral("killed"), 100000);
        int kept = 0;
        // Reads "kept n" lines until at least 40 are confirmed, or until ten seconds pass without
        // output.
        while (kept < 40 && child->waitForReadyRead(10000))
            while (child->canReadLine())
                if (const QByteArray line = child->readLine(); line.startsWith("kept "))
                    kept = line.mid(5).trimmed().toInt();
        QVERIFY2(kept >= 40, child->readAllStandardError().constData());
        ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
        // CrashExit shows the child died by SIGKILL, with no chance to close the database or run a
        // checkpoint.
        QVERIFY(child->waitForFinished(10000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        QVERIFY2(QFileInfo::exists(file + "-wal"),
                 "killed before a checkpoint, so the answers are in the log");

        QCOMPARE(valueOf(file, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        const int rows = valueOf(file, "SELECT COUNT(*) FROM answer").toInt();
        // kept+1 is allowed because an answer can be committed before its "kept" line is printed.
        QVERIFY2(rows >= kept && rows <= kept + 1,
                 qPrintable(QStringLiteral("%1 kept, %2 in the file").arg(kept).arg(rows)));
        // The series' answer counter must match the rows that survived, so no answer lives without
        // its count.
        QCOMPARE(valueOf(file, "SELECT answers FROM series").toInt(), rows);
        RecordStore after(file, "writer", calendar);
        // A new store must still be able to write to the file the killed child left behind.
        QVERIFY(after.record(headOf("after"), answerOf("2026-03-02 08:00:00", "1+1", true)));
    }

    void twoWritersAtOnceBothKeepTheirSeries() {
        const QString file = newFile();
        QDir().mkpath(QFileInfo(file).path());
        // Both children write to the same file at once, 150 answers each, in series of their own.
        QProcess* first = startWriter(file, QStringLiteral("first"), 150);
        QProcess* second = startWriter(file, QStringLiteral("second"), 150);
        for (QProcess* child : {first, second}) {
            QVERIFY(child->waitForFinished(60000));
            // Exit code 0 means no record in either child failed while the other held the file.
            QVERIFY2(child->exitCode() == 0, child->readAllStandardOutput().right(200).constData());
        }
        QCOMPARE(valueOf(file, "SELECT COUNT(*) FROM answer").toInt(), 300);
        QCOMPARE(valueOf(file, "SELECT answers FROM series WHERE id = 'first'").toInt(), 150);
        QCOMPARE(valueOf(file, "SELECT answers FROM series WHERE id = 'second'").toInt(), 150);
        // For i from 1 to 150, i % 3 != 0 is true 100 times.
        QCOMPARE(valueOf(file, "SELECT right_answers FROM series WHERE id = 'second'").toInt(), 100);
        QCOMPARE(valueOf(file, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    }

    void aFolderThatCannotBeWrittenKeepsNothingAndSaysWhy() {
        // A folder where the data folder cannot be made: its place is a file.
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        // A plain file named blocker stands where a folder is needed, so the store cannot make its
        // folders.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecordStore nowhere(dir.filePath(QStringLiteral("blocker/kalkulin/wyniki.sqlite")), "Ala", calendar);
        QVERIFY(!nowhere.record(headOf("s"), answerOf("2026-03-02 08:00:00", "1+1", true)));
        QVERIFY(!nowhere.problem().isEmpty());
        QVERIFY(nowhere.history().empty());

        // A read-only folder.
        const QString file = newFile();
        const QString folder = QFileInfo(file).path();
        QVERIFY(QDir().mkpath(folder));
        // The folder becomes readable and searchable only, and only for its owner; root would
        // still write there unless its capabilities are lowered.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            HeldToPermissions held;
            // Without root's access lowered the read-only case proves nothing, so it is skipped.
            if (!held.held()) QSKIP("cannot give up root's access to every folder");
            RecordStore readOnly(file, "Ala", calendar);
            QVERIFY(!readOnly.record(headOf("s"), answerOf("2026-03-02 08:00:00", "1+1", true)));
            QCOMPARE(readOnly.problem(), QStringLiteral("do folderu wyników nie można pisać"));
            // The failed answer leaves no file behind.
            QVERIFY(!QFileInfo::exists(file));
        }
        // Write permission comes back so the temporary folder can be removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void aDamagedFileIsSetAsideAndANewOneStarted() {
        const QByteArray garbage = QByteArray("not a database, but a pupil's homework\n").repeated(200);
        const QString file = newFile();
        QDir().mkpath(QFileInfo(file).path());
        {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(garbage);
        }
        RecordStore store(file, "Ala", calendar);
        QVERIFY(store.record(headOf("s"), answerOf("2026-03-02 08:00:00", "1+1", true)));
        QVERIFY(!store.setAside().isEmpty());
        // The damaged file is moved aside under its own name plus ".uszkodzony-" and a suffix,
        // with its bytes unchanged, and a new database takes its place.
        QVERIFY(store.setAside().startsWith(file + ".uszkodzony-"));
        QFile kept(store.setAside());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), garbage);
        QCOMPARE(store.history().size(), 1u);
    }

    void aDatabaseWithDamagedPagesIsSetAsideToo() {
        const QString file = newFile();
        {
            RecordStore store(file, "Ala", calendar);
            for (int i = 0; i < 300; ++i)
                QVERIFY(store.record(headOf("s"),
                                     answerOf("2026-03-02 08:00:00", std::to_string(i), i % 2 == 0)));
        }
        // A TRUNCATE checkpoint copies the log into the main file and empties the log. Its first
        // column, 0, says the checkpoint was not blocked, so the damage below hits committed data.
        QCOMPARE(valueOf(file, "PRAGMA wal_checkpoint(TRUNCATE)").toInt(), 0);
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        // The file holds more than four 4096-byte pages, so bytes 8192 to 16383, overwritten next,
        // lie inside the file.
        QVERIFY(damaged.size() > 4 * 4096);
        damaged.seek(2 * 4096);
        damaged.write(QByteArray(2 * 4096, '\xA5'));
        damaged.close();
        const qint64 size = QFileInfo(file).size();

        RecordStore store(file, "Ala", calendar);
        QVERIFY(store.record(headOf("new"), answerOf("2026-03-02 08:00:00", "1+1", true)));
        QVERIFY(!store.setAside().isEmpty());
        // The file set aside keeps the damaged file's size, so it was moved as it was.
        QCOMPARE(QFileInfo(store.setAside()).size(), size);
        QCOMPARE(store.history().size(), 1u);
        QCOMPARE(store.history()[0].id, std::string("new"));
    }

    void aFileLockedByAnotherProgramFailsTheAnswerUntilItIsFree() {
        const QString file = newFile();
        RecordStore store(file, "Ala", calendar);
        QVERIFY(store.record(headOf("s"), answerOf("2026-03-02 08:00:00", "1+1", true)));
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(file);
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // BEGIN EXCLUSIVE on another connection keeps every other writer out until COMMIT.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(!store.record(headOf("s"), answerOf("2026-03-02 08:00:01", "1+2", true)));
            // A busy file gives its own problem message and is not treated as damage.
            QCOMPARE(store.problem(), QStringLiteral("plik wyników jest zajęty przez inny program"));
            QVERIFY(lock.exec(QStringLiteral("COMMIT")));
        }
        // Called only after the handle's scope has closed.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        QVERIFY(store.record(headOf("s"), answerOf("2026-03-02 08:00:02", "1+3", true)));
        QVERIFY(store.problem().isEmpty());
        // The answer refused while the file was locked is not kept, so the series holds two.
        QCOMPARE(store.history()[0].answers, 2);
        QVERIFY2(store.setAside().isEmpty(), "a locked file is not a damaged one");
    }
};

int main(int argc, char** argv) {
    // Five arguments beginning with --writer mean a child started by startWriter; its exit code is
    // the writer's.
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return writer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
    }
    // The application object exists before the tests run, so applicationFilePath can give
    // startWriter this binary's path.
    QCoreApplication app(argc, argv);
    TestRecordStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_RecordStore.moc"
