/*
 * Covers the pupil records. afterAnswer decides from one answer whether a task enters, stays in or
 * leaves the mistake notebook. The figure functions turn series summaries and answer lines into
 * shares, grade points, percent text and the most missed tasks, and seriesCsv and answersCsv write
 * them as spreadsheet text. SetCalendar fixes the stamp that the Notebook helper puts on each
 * answer, so day boundaries can be stepped through.
 */
#include "common/logic/records.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <tuple>

using namespace kalkulin::records;

namespace {

// A wall clock the test sets.
class SetCalendar : public Calendar {
public:
    // now() returns this value, and each step assigns it before answering.
    Stamp stamp = "2026-03-02 08:00:00";
    Stamp now() const override { return stamp; }
};

// The notebook of one pupil as a map, fed answers stamped by the clock.
struct Notebook {
    // Held by reference: the calendar must outlive the notebook.
    const Calendar& clock;
    // A task is in the notebook exactly while it has an entry here.
    std::map<std::string, Mistake> entries;
    // Stamps an answer with correct text "7" and given "7" or "8", then passes the current entry,
    // or none, to afterAnswer. The result is stored, or the task is erased when afterAnswer
    // returns none.
    void answer(const std::string& task, bool right) {
        const auto at = entries.find(task);
        const std::optional<Mistake> before =
            at == entries.end() ? std::nullopt : std::optional<Mistake>(at->second);
        const Answer a{clock.now(), task, "7", right ? "7" : "8", right, 1000};
        if (const std::optional<Mistake> after = afterAnswer(before, a))
            entries[task] = *after;
        else
            entries.erase(task);
    }
    bool holds(const std::string& task) const { return entries.count(task) > 0; }
};

} // namespace

// A task leaves only after right answers on two different days since its last mistake. Right
// answers on one day count once, and a right answer to a task never missed adds no entry.
TEST(Notebook, AMistakeLeavesAfterTwoRightAnswersOnDifferentDays) {
    // Each step: the stamp, the answer, whether the task is in the notebook after it.
    struct Step {
        const char* at;
        bool right;
        bool inNotebook;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"right answers of a task never missed", {{"2026-03-02 08:00:00", true, false}}},
        {"two right on different days",
         {{"2026-03-02 08:00:00", false, true},
          {"2026-03-02 08:01:00", true, true},
          {"2026-03-03 09:00:00", true, false}}},
        {"two right on the same day are one",
         {{"2026-03-02 08:00:00", false, true},
          {"2026-03-03 08:00:00", true, true},
          {"2026-03-03 23:59:59", true, true},
          {"2026-03-04 00:00:00", true, false}}},
        {"a new mistake starts the count again",
         {{"2026-03-02 08:00:00", false, true},
          {"2026-03-02 08:05:00", true, true},
          {"2026-03-03 08:00:00", false, true},
          {"2026-03-04 08:00:00", true, true},
          {"2026-03-05 08:00:00", true, false}}},
        {"it can come back after it left",
         {{"2026-03-02 08:00:00", false, true},
          {"2026-03-03 08:00:00", true, true},
          {"2026-03-04 08:00:00", true, false},
          {"2026-03-04 08:01:00", false, true}}},
    };
    for (const Case& c : cases) {
        SetCalendar clock;
        Notebook notebook{clock, {}};
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            clock.stamp = c.steps[i].at;
            notebook.answer("3+4", c.steps[i].right);
            EXPECT_EQ(notebook.holds("3+4"), c.steps[i].inNotebook) << c.name << ", step " << i + 1;
        }
    }
}

// A new mistake records the task, the correct answer and its stamp, with an empty first-right day.
// The first right answer sets that day as the date alone, and a later mistake empties it again but
// keeps the first stamp.
TEST(Notebook, KeepsTheDayOfTheFirstMistakeAndTheFirstRightDay) {
    const Answer wrong{"2026-03-02 08:00:00", "12:4", "3", "4", false, 900};
    const std::optional<Mistake> entered = afterAnswer(std::nullopt, wrong);
    ASSERT_TRUE(entered);
    EXPECT_EQ(*entered, (Mistake{"12:4", "3", "2026-03-02 08:00:00", ""}));
    const Answer right{"2026-03-05 10:00:00", "12:4", "3", "3", true, 900};
    EXPECT_EQ(afterAnswer(entered, right), (Mistake{"12:4", "3", "2026-03-02 08:00:00", "2026-03-05"}));
    Answer again = wrong;
    again.at = "2026-03-06 10:00:00";
    EXPECT_EQ(afterAnswer(afterAnswer(entered, right), again), entered)
        << "a mistake later keeps its first day";
}

TEST(Figures, GradesAsNumbers) {
    // Only the exact grade texts count, so lowercase or empty text gives 0.
    const std::pair<const char*, int> rows[] = {
        {"Niedostateczny", 1}, {"Dopuszczający", 2}, {"Mierny", 2}, {"Dostateczny", 3}, {"Dobry", 4},
        {"Bardzo dobry", 5},   {"Celujący", 6},      {"", 0},       {"dobry", 0},
    };
    for (const auto& [text, value] : rows) EXPECT_EQ(gradeValue(text), value) << text;
}

TEST(Figures, PercentIsRoundedHalfUp) {
    struct Row {
        std::int32_t right, answers;
        const char* text;
    };
    // Rounding is half up: 1/8 is 12.5% and prints 13%, and 2/3 is 66.7% and prints 67%. No
    // answers at all prints a dash.
    const Row rows[] = {{7, 10, "70%"}, {0, 10, "0%"}, {10, 10, "100%"}, {1, 3, "33%"},
                        {2, 3, "67%"},  {1, 8, "13%"}, {0, 0, "–"},      {13, 20, "65%"}};
    for (const Row& r : rows)
        EXPECT_EQ(percentText(r.right, r.answers), r.text) << r.right << "/" << r.answers;
}

TEST(Figures, SharesByTrainerAndTopicAndGradePointsOldestFirst) {
    // Shares add the training and competition series of one trainer and topic, so Setki is 10+10
    // answers with 6+9 right. Grade points use only graded series, turned to oldest first, and
    // value each grade as gradeValue does.
    const std::vector<SeriesSummary> newestFirst = {
        {"e", "2026-03-05 10:00:00", kQuiz, kCompetition, "Setki", 10, 9, "Bardzo dobry"},
        {"d", "2026-03-04 10:00:00", kDrill, kTraining, "Dodawanie, klasa I", 4, 1, ""},
        {"c", "2026-03-03 10:00:00", kDrill, kCompetition, "Dodawanie, klasa I", 10, 7, "Dostateczny"},
        {"b", "2026-03-02 10:00:00", kDrill, kCompetition, "Mnożenie, klasa I", 10, 3, ""}, // left unfinished
        {"a", "2026-03-01 10:00:00", kQuiz, kCompetition, "Setki", 10, 6, "Mierny"},
    };
    EXPECT_EQ(sharesByTopic(newestFirst), (std::vector<TopicShare>{
                                              {kQuiz, "Setki", 20, 15},
                                              {kDrill, "Dodawanie, klasa I", 14, 8},
                                              {kDrill, "Mnożenie, klasa I", 10, 3},
                                          }));
    EXPECT_EQ(gradePoints(newestFirst), (std::vector<GradePoint>{
                                            {"2026-03-01 10:00:00", kQuiz, 2},
                                            {"2026-03-03 10:00:00", kDrill, 3},
                                            {"2026-03-05 10:00:00", kQuiz, 5},
                                        }));
}

TEST(Figures, TheTasksAClassGetsWrongMostFirst) {
    const SeriesSummary drill{"s1", "2026-03-03 10:00:00", kDrill, kTraining, "Dodawanie, klasa I", 0, 0, ""};
    const SeriesSummary quiz{"s2", "2026-03-03 11:00:00", kQuiz, kTraining, "Setki", 0, 0, ""};
    // task, right: as several pupils answered; the same text in two trainers is two tasks
    const std::vector<std::tuple<const SeriesSummary*, const char*, bool>> given = {
        {&drill, "7+8", false}, {&drill, "7+8", false}, {&drill, "7+8", true}, {&drill, "6+9", false},
        {&drill, "6+9", false}, {&drill, "2+2", true},  {&quiz, "7+8", false}, {&drill, "9+9", false},
        {&drill, "6+6", false}, {&drill, "6+6", true},  {&drill, "6+6", true},
    };
    std::vector<AnswerLine> answers;
    for (const auto& [series, task, right] : given)
        answers.push_back({*series, {"2026-03-03 10:00:01", task, "15", right ? "15" : "14", right, 1000}});
    // Tasks rank by their count of wrong answers, then by the wrong share. 2+2, never answered
    // wrong, is left out, and the second argument caps the list's length.
    EXPECT_EQ(mostMissed(answers, 10), (std::vector<MissedTask>{
                                           {kDrill, "6+9", 2, 2}, // two wrong of two before two of three
                                           {kDrill, "7+8", 2, 3},
                                           {kQuiz, "7+8", 1, 1}, // ties by trainer, then task
                                           {kDrill, "9+9", 1, 1},
                                           {kDrill, "6+6", 1, 3},
                                       }));
    EXPECT_EQ(mostMissed(answers, 2).size(), 2u);
    EXPECT_TRUE(mostMissed({}, 5).empty());
}

TEST(Export, SeriesAndAnswersAsSpreadsheetText) {
    const SeriesSummary drill{"s1", "2026-03-03 10:00:00", kDrill, kCompetition, "Dodawanie, klasa I", 10,
                              7,    "Dostateczny"};
    const SeriesSummary quiz{"s2", "2026-03-04 11:00:00", kQuiz, kTraining, "Setki", 2, 1, ""};
    // Each text starts with the UTF-8 byte order mark and a header, separates fields by semicolons
    // and ends lines with CR LF. A field holding a quote or a semicolon is quoted, with inner
    // quotes doubled.
    EXPECT_EQ(seriesCsv("Ala \"As\" Nowak", {quiz, drill}),
              "\xEF\xBB\xBF"
              "Data;Uczeń;Ćwiczenie;Tryb;Temat;Odpowiedzi;Dobre;Procent dobrych;Ocena\r\n"
              "2026-03-04 11:00:00;\"Ala \"\"As\"\" Nowak\";Pisownia;trening;Setki;2;1;50%;\r\n"
              "2026-03-03 10:00:00;\"Ala \"\"As\"\" Nowak\";Zliczanki;zawody;Dodawanie, klasa "
              "I;10;7;70%;Dostateczny\r\n");
    const std::vector<AnswerLine> answers = {
        {drill, {"2026-03-03 10:00:04", "12+7", "19", "19", true, 2350}},
        {quiz, {"2026-03-04 11:00:09", "305", "305", "35;", false, 12049}},
    };
    // The time in milliseconds prints as seconds with one decimal after a comma: 2350 gives 2,4
    // and 12049 gives 12,0.
    EXPECT_EQ(answersCsv("ala", answers),
              "\xEF\xBB\xBF"
              "Data;Uczeń;Ćwiczenie;Tryb;Temat;Zadanie;Poprawna odpowiedź;Odpowiedź ucznia;Wynik;Czas (s)\r\n"
              "2026-03-03 10:00:04;ala;Zliczanki;zawody;Dodawanie, klasa I;12+7;19;19;dobrze;2,4\r\n"
              "2026-03-04 11:00:09;ala;Pisownia;trening;Setki;305;305;\"35;\";źle;12,0\r\n");
}

TEST(Calendar, SystemCalendarStampsLocalTimeInSortableForm) {
    // Stamps carry milliseconds after a point, and dayOf gives their first ten characters, the
    // date.
    const Stamp stamp = SystemCalendar().now();
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3})")))
        << stamp;
    EXPECT_EQ(dayOf(stamp), stamp.substr(0, 10));
}
