#pragma once
// The pupil's records without a database: what one checked answer and one series
// are, the notebook of mistakes and its rule, the figures of the history (grades
// as numbers, the share of right answers per topic) and the wall clock that stamps
// them. The storage keeps what these say; the windows show it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalkulin::records {

// The two trainers, by the names the pupil knows them.
inline constexpr const char* kDrill = "Zliczanki";
inline constexpr const char* kQuiz = "Pisownia";

// The kinds of series, as they are kept and shown.
inline constexpr const char* kTraining = "trening";
inline constexpr const char* kCompetition = "zawody";
inline constexpr const char* kReview = "powtórka";

// How many answers a training series holds before the next one starts.
inline constexpr std::int32_t kTrainingSeriesLength = 10;

// The local date and time "YYYY-MM-DD HH:MM:SS", with the system's clock also
// ".mmm" milliseconds; texts of this shape sort in time order.
using Stamp = std::string;
// The calendar day of a stamp: "YYYY-MM-DD".
inline std::string dayOf(const Stamp& stamp) {
    return stamp.substr(0, 10);
}

// The wall clock that stamps answers; tests hand in their own.
class Calendar {
public:
    virtual ~Calendar() = default;
    virtual Stamp now() const = 0;
};

class SystemCalendar : public Calendar {
public:
    Stamp now() const override;
};

// A series as it starts: its identity (a UUID, so that the same series is the same
// row wherever it is copied to), the trainer, its kind and its topic or level.
struct SeriesHead {
    std::string id;
    std::string trainer;
    std::string kind;
    std::string topic;
    Stamp started;
    bool operator==(const SeriesHead&) const = default;
};

// One checked answer.
struct Answer {
    Stamp at;
    std::string task;     // "12+7", or the number the quiz showed in words
    std::string expected; // the right answer
    std::string given;    // what the pupil answered
    bool right = false;
    std::int32_t millis = 0; // from the question shown to the answer checked
    bool operator==(const Answer&) const = default;
};

// A series as the history shows it.
struct SeriesSummary {
    std::string id;
    Stamp started;
    std::string trainer;
    std::string kind;
    std::string topic;
    std::int32_t answers = 0;
    std::int32_t right = 0;
    std::string grade; // empty unless a competition series was finished
    bool operator==(const SeriesSummary&) const = default;
};

// One answer with its series, as the answers file lists it.
struct AnswerLine {
    SeriesSummary series;
    Answer answer;
};

// --- the notebook of mistakes ----------------------------------------------------

// A task the pupil answered wrong and has not yet mastered.
struct Mistake {
    std::string task;
    std::string expected;
    Stamp since;         // the first wrong answer since it entered the notebook
    std::string rightOn; // the day of its first right answer since then, or empty
    bool operator==(const Mistake&) const = default;
};

// The notebook's rule for one checked answer of a task, given what the notebook
// held for it (nothing when it is not there): a wrong answer puts the task in, or
// keeps it there with its count of right answers back at zero; a right answer is
// remembered with its day, and a second right answer on another day takes the task
// out. Returns what the notebook holds for the task afterwards.
std::optional<Mistake> afterAnswer(const std::optional<Mistake>& entry, const Answer& answer);

// --- figures -----------------------------------------------------------------------

// A school grade as a number, 1 ("Niedostateczny") to 6 ("Celujący"); the quiz's
// "Mierny" is a 2. 0 for any other text.
int gradeValue(const std::string& grade);

struct TopicShare {
    std::string trainer;
    std::string topic;
    std::int32_t answers = 0;
    std::int32_t right = 0;
    bool operator==(const TopicShare&) const = default;
};

// Right answers against all answers per trainer and topic, in the order the topics
// first appear in `series`.
std::vector<TopicShare> sharesByTopic(const std::vector<SeriesSummary>& series);

// A share as a whole percent, rounded half up: "80%"; "–" for no answers.
std::string percentText(std::int32_t right, std::int32_t answers);

// A point of the grade plot: a finished competition series.
struct GradePoint {
    Stamp at;
    std::string trainer;
    int value = 0; // 1 to 6
    bool operator==(const GradePoint&) const = default;
};

// The graded competition series in time order, oldest first.
std::vector<GradePoint> gradePoints(const std::vector<SeriesSummary>& newestFirst);

// A task of a class's answers and how it went: wrong so often, of so many answers.
struct MissedTask {
    std::string trainer;
    std::string task;
    std::int32_t wrong = 0;
    std::int32_t answers = 0;
    bool operator==(const MissedTask&) const = default;
};

// The tasks answered wrong most often (by several pupils), at most `limit`: the
// most wrong answers first, then the larger share of wrong answers, then by
// trainer and task. Tasks never answered wrong are left out.
std::vector<MissedTask> mostMissed(const std::vector<AnswerLine>& answers, std::size_t limit);

// --- the export ------------------------------------------------------------------

// The history of `pupil` as spreadsheet text: UTF-8 with a byte order mark, fields
// separated by semicolons and quoted where they must be, decimal commas, Polish
// column names, one row a series (in the order given).
std::string seriesCsv(const std::string& pupil, const std::vector<SeriesSummary>& series);
// One row an answer, with its series' date, trainer, kind and topic.
std::string answersCsv(const std::string& pupil, const std::vector<AnswerLine>& answers);

} // namespace kalkulin::records
