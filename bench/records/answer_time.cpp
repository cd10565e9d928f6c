// Records `count` answers into a new records file at `file`, in series of ten as a
// pupil would, and prints how long each took: the first (which opens the file,
// loads the SQL driver and makes the schema) apart, then the median, the 95th
// percentile and the longest of the rest, in milliseconds.
//   records_answer_time <file> [count]
#include "common/records/RecordStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace kalkulin::records;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file> [count]\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? std::max(2, std::atoi(argv[2])) : 500;
    for (const char* part : {"", "-wal", "-shm"}) QFile::remove(file + QLatin1String(part));
    SystemCalendar calendar;
    RecordStore store(file, "bench", calendar);
    std::vector<double> millis;
    SeriesHead series;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0)
            series = {"bench-" + std::to_string(i / 10), kDrill, kTraining, "Dodawanie, klasa I",
                      calendar.now()};
        const bool right = i % 4 != 0;
        const std::string task = std::to_string(i % 100) + "+" + std::to_string(i % 7);
        QElapsedTimer timer;
        timer.start();
        if (!store.record(series, {calendar.now(), task, "1", right ? "1" : "2", right, 1200})) {
            std::fprintf(stderr, "not kept: %s\n", qPrintable(store.problem()));
            return 1;
        }
        millis.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    const double first = millis.front();
    std::vector<double> rest(millis.begin() + 1, millis.end());
    std::sort(rest.begin(), rest.end());
    std::printf("answers %d  first (opens the file) %.2f ms  then median %.3f ms  p95 %.3f ms  max %.2f ms\n",
                count, first, rest[rest.size() / 2], rest[rest.size() * 95 / 100], rest.back());
    return 0;
}
