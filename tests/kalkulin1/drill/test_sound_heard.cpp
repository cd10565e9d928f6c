// Every play of each of the drill's sounds is heard, however many answers a series
// has. The test starts a PulseAudio server of its own (a null sink, in a temporary
// folder, so nothing else on the machine hears or disturbs it), records the sink's
// monitor with parec while the program's player plays each sound 20 times, one answer
// right after the other's sound has ended, and finds each play in the recording.
// `everySoundAtOnce` (what ctest runs) tests the four sounds side by side, each in a
// process of its own with its own server: `everyPlayIsHeard:<sound>` alone.
#include "common/ui/sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kalkulin::ui;

namespace {

constexpr int kRate = 22050;        // the recording's samples a second (mono, 16 bit)
constexpr int kFrame = kRate / 100; // 10 ms
constexpr int kPlays = 20;
constexpr int kGapMs = 400;      // between the end of one play and the next
constexpr int kSilentMs = 250;   // the silence that parts two plays in the recording
constexpr double kLoud = 0.1;    // a 10 ms frame is sound above this share of the loudest frame's RMS
constexpr double kHeard = 200.0; // the loudest frame of a recording with sound in it, at least (of 32767)
constexpr const char* kSounds[] = {"Pop", "Jaaa", "Waaahaha", "Trąbka"};

// Which 10 ms frames of 16-bit mono samples are sound; `peak` is the loudest frame's RMS.
std::vector<bool> loudFrames(const QByteArray& pcm, int offset, double* peak = nullptr) {
    std::vector<double> rms;
    const auto* s = reinterpret_cast<const uchar*>(pcm.constData()) + offset;
    const qsizetype samples = (pcm.size() - offset) / 2;
    for (qsizetype start = 0; start + kFrame <= samples; start += kFrame) {
        double sum = 0;
        for (int i = 0; i < kFrame; ++i) {
            const double v = qFromLittleEndian<qint16>(s + 2 * (start + i));
            sum += v * v;
        }
        rms.push_back(std::sqrt(sum / kFrame));
    }
    const double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    if (peak) *peak = loudest;
    std::vector<bool> loud;
    for (double r : rms) loud.push_back(r > kLoud * loudest);
    return loud;
}

struct Burst {
    int startFrame;
    int loudFrames;
};

// The sounds in a recording: runs of loud frames parted by at least kSilentMs of silence.
std::vector<Burst> bursts(const std::vector<bool>& loud) {
    std::vector<Burst> found;
    int quiet = kSilentMs / 10;
    for (int f = 0; f < int(loud.size()); ++f) {
        if (!loud[std::size_t(f)]) {
            ++quiet;
            continue;
        }
        if (quiet >= kSilentMs / 10) found.push_back({f, 0});
        ++found.back().loudFrames;
        quiet = 0;
    }
    return found;
}

} // namespace

class TestSoundHeard : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QProcess server;
    QString socket;

    QProcessEnvironment pulseEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir.filePath(QStringLiteral("pulse")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), dir.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        return env;
    }

    // Starts this process's PulseAudio server, once, and points the player at it.
    void startServer() {
        if (server.state() != QProcess::NotRunning) return;
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        QVERIFY2(!pulseaudio.isEmpty() && !parec.isEmpty(), "needs pulseaudio and parec (scripts/deps.sh)");
        QVERIFY(dir.isValid());
        socket = dir.filePath(QStringLiteral("native"));
        server.setProcessEnvironment(pulseEnvironment());
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(pulseaudio,
                     {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                      QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                      QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
                      QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                      QStringLiteral("module-null-sink sink_name=heard"), QStringLiteral("-L"),
                      QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        QVERIFY(server.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 20000);
        // The program's player connects to this server only.
        qputenv("PULSE_SERVER", QByteArray("unix:") + socket.toLocal8Bit());
        qputenv("PULSE_SINK", "heard");
    }

private slots:
    void cleanupTestCase() {
        if (server.state() == QProcess::NotRunning) return;
        server.terminate();
        if (!server.waitForFinished(5000)) server.kill();
    }

    // The four sounds at once, each tested alone by this program in a process of
    // its own (with its own server, recorder and player): every play of each heard.
    void everySoundAtOnce() {
        struct Run {
            QString name;
            QProcess* process;
        };
        std::vector<Run> runs;
        for (const char* name : kSounds) {
            auto* process = new QProcess(this);
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("everyPlayIsHeard:") + QString::fromUtf8(name)});
            runs.push_back({QString::fromUtf8(name), process});
        }
        for (const Run& run : runs) run.process->waitForFinished(240000);
        for (const Run& run : runs) {
            QVERIFY2(run.process->state() == QProcess::NotRunning, qPrintable(run.name));
            const QString output = QString::fromUtf8(run.process->readAll());
            for (const QString& line : output.split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("QINFO  : ")))
                    qInfo().noquote() << line.mid(9);
                else if (line.startsWith(QLatin1String("FAIL")))
                    qInfo().noquote() << line;
            QVERIFY2(run.process->exitStatus() == QProcess::NormalExit && run.process->exitCode() == 0,
                     qPrintable(run.name + QStringLiteral(":\n") + output));
            // The process tested its sound, not nothing: one row ran and passed.
            QVERIFY2(output.contains(QStringLiteral("Totals: 3 passed, 0 failed")), qPrintable(output));
        }
    }

    void everyPlayIsHeard_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : kSounds) QTest::newRow(name) << QString::fromUtf8(name);
    }
    void everyPlayIsHeard() {
        QFETCH(QString, name);
        startServer();
        if (QTest::currentTestFailed()) return;
        QFile wav(soundResource(name));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray data = wav.readAll();
        QCOMPARE(qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(data.constData()) + 24),
                 quint32(kRate));
        const std::vector<bool> own = loudFrames(data, 44);
        const std::vector<Burst> ownBursts = bursts(own);
        QVERIFY2(ownBursts.size() == 1, "the sound itself must be one burst to be counted in the recording");
        const int soundMs = int(own.size()) * 10;

        QProcess recorder;
        recorder.setProcessEnvironment(pulseEnvironment());
        recorder.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                       {QStringLiteral("-d"), QStringLiteral("heard.monitor"), QStringLiteral("--raw"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        QVERIFY(recorder.waitForStarted());
        // The recording has begun once parec hands over its first samples.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.bytesAvailable() > 0, 20000);
        QTest::qWait(300);
        QElapsedTimer clock; // from the start of the recording, near enough
        clock.start();
        std::vector<qint64> asked; // when each play was asked for, ms
        for (int play = 0; play < kPlays; ++play) {
            asked.push_back(clock.elapsed() + 300);
            playSound(name);
            // The first play loads the sound and may start late: the next waits for it.
            QTest::qWait(soundMs + kGapMs + (play == 0 ? 1500 : 0));
        }
        // The recording is kept until it holds the last play's slot, however late the
        // sounds come out on a busy machine (as late as the first one did).
        QByteArray recorded;
        const bool whole = QTest::qWaitFor(
            [&] {
                recorded += recorder.readAllStandardOutput();
                const std::vector<Burst> heard = bursts(loudFrames(recorded, 0));
                const qint64 late = heard.empty() ? 0 : heard.front().startFrame * 10 - asked.front();
                return qint64(recorded.size()) / 2 * 1000 / kRate >=
                       asked.back() + late + soundMs + kGapMs + 200;
            },
            10000);
        if (!whole) qInfo("The recording ends before the last play's slot does.");
        recorder.terminate();
        QVERIFY(recorder.waitForFinished(5000));
        recorded += recorder.readAllStandardOutput();

        // Each play has its slot in the recording, from a little before it was asked
        // for to a little before the next, shifted by the delay of the sound: that of
        // the second play (where the first burst after it was asked for begins), since
        // the first play loads the sound and may come out later than the rest (its
        // slot is the longest). A play is heard when its slot holds at least 40% of
        // the sound: on a busy machine a stream may stutter, so not all of it, but a
        // lost play leaves its slot silent.
        double peak = 0;
        const std::vector<bool> loud = loudFrames(recorded, 0, &peak);
        const std::vector<Burst> heard = bursts(loud);
        QVERIFY2(peak >= kHeard && !heard.empty(), "nothing heard");
        const double ownMs = ownBursts.front().loudFrames * 10.0;
        const qint64 firstDelay = heard.front().startFrame * 10 - asked.front();
        qint64 delay = firstDelay;
        for (const Burst& burst : heard)
            if (burst.startFrame * 10 >= asked[1]) {
                delay = burst.startFrame * 10 - asked[1];
                break;
            }
        int plays = 0;
        QStringList slotMs;
        for (std::size_t k = 0; k < asked.size(); ++k) {
            const qint64 from = asked[k] + delay - 100;
            const qint64 to = k + 1 < asked.size() ? asked[k + 1] + delay - 100 : from + soundMs + kGapMs;
            int ms = 0;
            for (qint64 f = std::max<qint64>(0, from / 10); f < to / 10 && f < qint64(loud.size()); ++f)
                ms += loud[std::size_t(f)] ? 10 : 0;
            if (ms >= ownMs * 0.4) ++plays;
            slotMs << QString::number(ms);
        }
        qInfo().noquote() << QStringLiteral(
                                 "%1: %2 ms of sound, played %3 times %4 ms apart; %5 s recorded, "
                                 "loudest %6, first sound %7 ms after it was asked for, the second %8 ms; "
                                 "%9 of %3 plays heard; sound ms in each play's slot: %10")
                                 .arg(name)
                                 .arg(ownMs)
                                 .arg(kPlays)
                                 .arg(soundMs + kGapMs)
                                 .arg(double(recorded.size()) / 2 / kRate, 0, 'f', 1)
                                 .arg(peak, 0, 'f', 0)
                                 .arg(firstDelay)
                                 .arg(delay)
                                 .arg(plays)
                                 .arg(slotMs.join(QLatin1Char(' ')));
        QCOMPARE(plays, kPlays);
    }
};

QTEST_MAIN(TestSoundHeard)
#include "test_sound_heard.moc"
