// The drill's four sounds: carried by the program, loaded on first use, played
// without waiting, and silent rather than failing where there is no sound to play.
#include "common/ui/sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QtTest>

using namespace kalkulin::ui;

// The slots run in declaration order, and the first reads the files straight through QFile. The
// check that Pop is not loaded yet therefore depends on no earlier slot playing it.
class TestSound : public QObject {
    Q_OBJECT

private slots:
    void everyNamedSoundIsAShortWave_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        // Each row pairs a name the player knows with the resource that soundResource must give
        // for it.
        QTest::newRow("right") << "Jaaa"
                               << ":/sounds/jaaa.wav";
        QTest::newRow("wrong") << "Waaahaha"
                               << ":/sounds/waaahaha.wav";
        QTest::newRow("sound on") << "Pop"
                                  << ":/sounds/pop.wav";
        QTest::newRow("top grade") << "Trąbka"
                                   << ":/sounds/trabka.wav";
    }
    void everyNamedSoundIsAShortWave() {
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QCOMPARE(soundResource(name), resource);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // The canonical RIFF/WAVE header is 44 bytes. The format code sits at offset 20, channels
        // at 22, sample rate at 24 and bits per sample at 34.
        QVERIFY(data.size() > 44);
        QCOMPARE(data.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
        QCOMPARE(qFromLittleEndian<quint16>(bytes + 20), quint16(1)); // PCM
        const auto channels = qFromLittleEndian<quint16>(bytes + 22);
        const auto rate = qFromLittleEndian<quint32>(bytes + 24);
        const auto bits = qFromLittleEndian<quint16>(bytes + 34);
        QCOMPARE(channels, quint16(1));
        QCOMPARE(bits, quint16(16));
        // Length = bytes after the header ÷ bytes per second. At 22050 Hz, mono and 16 bit, that
        // is 44100 bytes a second, so 22050 bytes of samples last 0.5 s.
        const double seconds = double(data.size() - 44) / (rate * channels * bits / 8);
        QVERIFY2(seconds > 0.05 && seconds < 2.5, qPrintable(QString::number(seconds)));
    }

    void playingLoadsOnFirstUseAndReturnsAtOnce() {
        QVERIFY(!soundLoaded(QStringLiteral("Pop")));
        QElapsedTimer clock;
        clock.start();
        // The first play includes loading the sound and must still return within 50 ms, so playing
        // does not wait for the sound to finish.
        playSound(QStringLiteral("Pop"));
        const qint64 first = clock.restart();
        playSound(QStringLiteral("Pop"));
        const qint64 again = clock.elapsed();
        QVERIFY(soundLoaded(QStringLiteral("Pop")));
        qInfo("first play %lld ms, again %lld ms", first, again);
        QVERIFY2(first < 50 && again < 50, qPrintable(QStringLiteral("%1 ms, %2 ms").arg(first).arg(again)));
        // The process is kept alive for a moment after the plays.
        QTest::qWait(300); // the sound goes on in the background (or nowhere, without a device)
    }

    void unknownSoundIsSilence() {
        // An unknown name loads nothing, and the path soundResource gives for it names no file.
        playSound(QStringLiteral("Gwizdek"));
        QVERIFY(!soundLoaded(QStringLiteral("Gwizdek")));
        QVERIFY(!QFile::exists(soundResource(QStringLiteral("Gwizdek"))));
    }
};

QTEST_MAIN(TestSound)
#include "test_sound.moc"
