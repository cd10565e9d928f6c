/*
 * Pure record logic for the pupil's history: the mistake-notebook rule applied one answer at a
 * time, tallies over series summaries and answer lines (shares per topic, grade points,
 * most-missed tasks), and semicolon-separated export text built row by row with per-field quoting.
 * The system calendar stamps time as local text with milliseconds.
 */
#include "records.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <utility>

namespace kalkulin::records {

Stamp SystemCalendar::now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A single clock reading supplies both the seconds and the millisecond fraction, so the two
    // cannot disagree across a second boundary.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis % 1000));
    return std::string(text) + fraction;
}

std::optional<Mistake> afterAnswer(const std::optional<Mistake>& entry, const Answer& answer) {
    // A wrong answer keeps an existing entry's first stamp but clears its right day; without an
    // entry a new one starts at this answer.
    if (!answer.right) {
        if (entry) return Mistake{entry->task, entry->expected, entry->since, {}};
        return Mistake{answer.task, answer.expected, answer.at, {}};
    }
    if (!entry) return std::nullopt;
    const std::string today = dayOf(answer.at);
    // Among right answers, the first one records its day, another on that same day leaves the
    // entry as it is, and one on a different day removes the entry.
    if (entry->rightOn.empty()) return Mistake{entry->task, entry->expected, entry->since, today};
    if (entry->rightOn != today) return std::nullopt;
    return entry;
}

int gradeValue(const std::string& grade) {
    static const std::pair<const char*, int> values[] = {
        {"Niedostateczny", 1}, {"Dopuszczający", 2}, {"Mierny", 2},   {"Dostateczny", 3},
        {"Dobry", 4},          {"Bardzo dobry", 5},  {"Celujący", 6},
    };
    for (const auto& [text, value] : values)
        if (grade == text) return value;
    return 0;
}

std::vector<TopicShare> sharesByTopic(const std::vector<SeriesSummary>& series) {
    std::vector<TopicShare> shares;
    // The map only finds the vector index for a trainer and topic pair, so the vector keeps the
    // order of first appearance.
    std::map<std::pair<std::string, std::string>, std::size_t> where;
    for (const SeriesSummary& s : series) {
        const auto [at, added] = where.try_emplace({s.trainer, s.topic}, shares.size());
        if (added) shares.push_back({s.trainer, s.topic, 0, 0});
        shares[at->second].answers += s.answers;
        shares[at->second].right += s.right;
    }
    return shares;
}

std::string percentText(std::int32_t right, std::int32_t answers) {
    if (answers <= 0) return "–";
    // Adding half a percent before the whole-number division rounds half up: 2 of 3 gives (400 +
    // 3) / 6 = 67.
    const std::int64_t percent = (std::int64_t{right} * 200 + answers) / (std::int64_t{answers} * 2);
    return std::to_string(percent) + "%";
}

std::vector<GradePoint> gradePoints(const std::vector<SeriesSummary>& newestFirst) {
    std::vector<GradePoint> points;
    // Walking backwards turns the newest-first list into oldest first; series whose grade text is
    // unknown are skipped.
    for (auto s = newestFirst.rbegin(); s != newestFirst.rend(); ++s)
        if (s->kind == kCompetition)
            if (const int value = gradeValue(s->grade); value > 0)
                points.push_back({s->started, s->trainer, value});
    return points;
}

std::vector<MissedTask> mostMissed(const std::vector<AnswerLine>& answers, std::size_t limit) {
    std::map<std::pair<std::string, std::string>, MissedTask> tasks;
    for (const AnswerLine& a : answers) {
        // The key is trainer and task, so the same task answered by many pupils and in many series
        // is counted together.
        MissedTask& task = tasks[{a.series.trainer, a.answer.task}];
        task.trainer = a.series.trainer;
        task.task = a.answer.task;
        ++task.answers;
        if (!a.answer.right) ++task.wrong;
    }
    std::vector<MissedTask> missed;
    for (const auto& [key, task] : tasks)
        if (task.wrong > 0) missed.push_back(task);
    // The map yields tasks sorted by trainer and task, and the stable sort keeps that order for
    // ties; 3 wrong of 4 comes before 3 wrong of 6, since 3·6 > 3·4.
    std::stable_sort(missed.begin(), missed.end(), [](const MissedTask& a, const MissedTask& b) {
        if (a.wrong != b.wrong) return a.wrong > b.wrong;
        // a.wrong / a.answers > b.wrong / b.answers, in whole numbers
        return std::int64_t{a.wrong} * b.answers > std::int64_t{b.wrong} * a.answers;
    });
    if (missed.size() > limit) missed.resize(limit);
    return missed;
}

// --- the export ------------------------------------------------------------------

namespace {

// A field as it stands in the file: quoted when it holds the separator, a quote or
// a line break, with its quotes doubled.
std::string field(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // Each quote is doubled, so a"b is written as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string row(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ';';
        line += field(fields[i]);
    }
    // Every row, the header row included, ends with CR LF.
    return line + "\r\n";
}

// Milliseconds as seconds with one decimal, a decimal comma: 2350 is "2,4".
std::string secondsText(std::int32_t millis) {
    // Adding 50 rounds half up to tenths: 1249 becomes 12 tenths, written "1,2".
    const std::int32_t tenths = (millis + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

const char* const kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::string seriesCsv(const std::string& pupil, const std::vector<SeriesSummary>& series) {
    // The byte order mark comes once, before the header row.
    std::string text = kByteOrderMark;
    text += row(
        {"Data", "Uczeń", "Ćwiczenie", "Tryb", "Temat", "Odpowiedzi", "Dobre", "Procent dobrych", "Ocena"});
    for (const SeriesSummary& s : series)
        text += row({s.started.substr(0, 19), pupil, s.trainer, s.kind, s.topic, std::to_string(s.answers),
                     std::to_string(s.right), percentText(s.right, s.answers), s.grade});
    return text;
}

std::string answersCsv(const std::string& pupil, const std::vector<AnswerLine>& answers) {
    std::string text = kByteOrderMark;
    text += row({"Data", "Uczeń", "Ćwiczenie", "Tryb", "Temat", "Zadanie", "Poprawna odpowiedź",
                 "Odpowiedź ucznia", "Wynik", "Czas (s)"});
    for (const AnswerLine& a : answers)
        text += row({a.answer.at.substr(0, 19), pupil, a.series.trainer, a.series.kind, a.series.topic,
                     a.answer.task, a.answer.expected, a.answer.given, a.answer.right ? "dobrze" : "źle",
                     secondsText(a.answer.millis)});
    return text;
}

} // namespace kalkulin::records
