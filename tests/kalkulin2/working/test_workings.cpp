// The worked solutions of Kalkulin 2's tools: the exact texts of the key examples,
// and, over table cases, random inputs and the worst inputs, every equation true
// (by the independent check), at most kWorkingLineLimit lines, and the last line
// holding what the tool's window shows.
#include "common/logic/numtext.h"
#include "kalkulin2/fractions/expansion.h"
#include "kalkulin2/fractions/expansion_action.h"
#include "kalkulin2/fractions/expansion_working.h"
#include "kalkulin2/fractions/suma_uzw.h"
#include "kalkulin2/fractions/suma_uzw_working.h"
#include "kalkulin2/fractions/zamiana.h"
#include "kalkulin2/fractions/zamiana_working.h"
#include "kalkulin2/percent/compound.h"
#include "kalkulin2/percent/compound_working.h"
#include "kalkulin2/percent/percent.h"
#include "kalkulin2/percent/percent_working.h"
#include "kalkulin2/roots/digit_field.h"
#include "kalkulin2/roots/pi_text.h"
#include "kalkulin2/roots/pi_working.h"
#include "kalkulin2/roots/root_extraction.h"
#include "kalkulin2/roots/root_working.h"
#include "kalkulin2/words/quiz.h"
#include "kalkulin2/words/slownie.h"
#include "kalkulin2/words/words_working.h"
#include "reference/working_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using kalkulin::Working;
using kalkulin::WorkingLine;
using kalkulin::fractions::Operation;

// The no-break space as a string literal; set between adjacent literals, as in "100" NB "000", it
// joins them into one expected text. In UTF-8 it takes two bytes, which is why plain() erases two
// at each find.
#define NB "\u00A0"

// A working as the pupil reads it: one line each, its words before its formula,
// and the kinds of its lines, T(ext), E(quation) or C(olumn).
std::vector<std::string> shown(const Working& w) {
    std::vector<std::string> out;
    // Each line's lead and text are joined as they stand, with nothing added between them, so the
    // expected texts below hold both halves run together exactly as the working stores them.
    for (const WorkingLine& line : w.lines) out.push_back(line.lead + line.text);
    return out;
}
std::string kinds(const Working& w) {
    std::string out;
    // One letter per line, in order, so the 12 lines of 1/7 give "TTTEEEEEEETE". Any kind that is
    // neither Equation nor Column is written T.
    for (const WorkingLine& line : w.lines)
        out += line.kind == WorkingLine::Kind::Equation ? 'E'
               : line.kind == WorkingLine::Kind::Column ? 'C'
                                                        : 'T';
    return out;
}

// A text with the no-break spaces of digit groups taken out and "−" written "-",
// as the windows write their numbers.
std::string plain(std::string text) {
    // Searching again from the start after each removal is enough, because erasing never creates a
    // new match. "254" NB "091" becomes "254091".
    for (std::size_t at; (at = text.find(NB)) != std::string::npos;) text.erase(at, 2);
    // U+2212 takes three bytes in UTF-8 and is replaced by the single ASCII '-', so "−1/6" becomes
    // "-1/6" and can match a result built from a window's plain text.
    for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) text.replace(at, 3, "-");
    return text;
}

// What every working must be: true, short enough, ending with the window's result.
void expectSound(const Working& w, const std::vector<std::string>& result, const std::string& what) {
    // The check returns its complaints, one string each. Comparing with an empty vector makes
    // gtest print every complaint when an equation is false.
    EXPECT_EQ(kalkulin::reference::checkWorking(w), std::vector<std::string>{}) << what;
    EXPECT_LE(w.lines.size(), kalkulin::kWorkingLineLimit) << what;
    // This check is fatal because back() on an empty vector would be undefined. ASSERT returns
    // from this helper only, so the calling test goes on with its next case.
    ASSERT_FALSE(w.lines.empty()) << what;
    // Only the last line is made plain. The expected parts come from window texts, which carry no
    // no-break spaces and use '-'.
    const std::string last = plain(w.lines.back().lead + w.lines.back().text);
    // Each part is sought as a substring anywhere in the last line, so several parts may appear in
    // any order and with other text around them.
    for (const std::string& part : result)
        EXPECT_NE(last.find(part), std::string::npos)
            << what << ": the last line \"" << last << "\" lacks \"" << part << '"';
    EXPECT_FALSE(w.title.empty()) << what;
    EXPECT_FALSE(w.helpPage.empty()) << what;
}

// ---- Zw. -> Dz. ------------------------------------------------------------------

void expectExpansion(std::int32_t a, std::int32_t b) {
    // expansionAction reads the same numbers as text, as the window gets them, and its view gives
    // the text the window shows.
    const auto report = kalkulin::fractions::expansionAction(std::to_string(a), std::to_string(b));
    ASSERT_TRUE(report.view.has_value());
    std::string wynik = report.view->wynik;
    std::vector<std::string> result;
    // When the window's text holds kDigitCount, what follows it becomes a separate expected part
    // and the text is cut before it. The two pieces are then sought separately and may stand
    // anywhere in the last line.
    if (const std::size_t at = wynik.find(kalkulin::fractions::kDigitCount); at != std::string::npos) {
        result.push_back(wynik.substr(at + std::string(kalkulin::fractions::kDigitCount).size()));
        wynik.resize(at);
    }
    // The value is expected after "= ", so a number that appears only inside the fraction on the
    // left does not count.
    result.push_back("= " + wynik);
    expectSound(kalkulin::fractions::expansionWorking(a, b), result,
                std::to_string(a) + "/" + std::to_string(b));
}

TEST(ExpansionWorking, OneSeventhByLongDivision) {
    // For 1/7 the remainders 1, 3, 2, 6, 4, 5 come back to 1 after six steps, so the period has
    // six digits, 142857. Since 7 has no factor 2 or 5, the period starts right after the comma.
    const Working w = kalkulin::fractions::expansionWorking(1, 7);
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Mianownik 7 jest liczbą pierwszą.",
                  "Mianownik ma czynnik pierwszy inny niż 2 i 5, więc rozwinięcie jest nieskończone "
                  "okresowe. Nie ma w nim czynnika 2 ani 5, więc okres zaczyna się zaraz po przecinku.",
                  "Dzielimy pisemnie 1 : 7. W każdym kroku resztę mnożymy przez 10 i dzielimy przez 7: "
                  "iloraz to kolejna cyfra, a reszta przechodzi do następnego kroku.",
                  "Część całkowita: 1 = 0 · 7 + 1",
                  "Krok 1 — cyfra 1, reszta 3: 1 · 10 = 1 · 7 + 3",
                  "Krok 2 — cyfra 4, reszta 2: 3 · 10 = 4 · 7 + 2",
                  "Krok 3 — cyfra 2, reszta 6: 2 · 10 = 2 · 7 + 6",
                  "Krok 4 — cyfra 8, reszta 4: 6 · 10 = 8 · 7 + 4",
                  "Krok 5 — cyfra 5, reszta 5: 4 · 10 = 5 · 7 + 5",
                  "Krok 6 — cyfra 7, reszta 1: 5 · 10 = 7 · 7 + 1",
                  "Reszta 1 powtórzyła się (była już przed 1. cyfrą po przecinku): od tego miejsca "
                  "cyfry się powtarzają, więc okres ma 6 cyfr.",
                  "Wynik: 1/7 = 0,(142857)",
              }));
    // Three text lines of reasoning, seven equations (the whole part and the six steps), the text
    // line on the repeat, then the equation of the result.
    EXPECT_EQ(kinds(w), "TTTEEEEEEETE");
}

TEST(ExpansionWorking, TheFactorsTwoAndFiveSayWhereThePeriodStarts) {
    // 12 = 2²·3. The factor 3 makes the expansion periodic, and the larger exponent of 2 and 5 is
    // 2, so two digits come before the period: 7/12 = 0,58(3). The remainders go 10, 4, 4, so
    // remainder 4 recurs at the third digit and the period has one digit.
    const Working w = kalkulin::fractions::expansionWorking(7, 12);
    EXPECT_EQ(shown(w)[0], "Rozkład mianownika: 12 = 2² · 3");
    EXPECT_EQ(shown(w)[1],
              "Mianownik ma czynnik pierwszy inny niż 2 i 5, więc rozwinięcie jest nieskończone "
              "okresowe. Przed okresem stoi tyle cyfr, ile wynosi większy z wykładników przy 2 i przy "
              "5: 2.");
    EXPECT_EQ(shown(w)[7],
              "Reszta 4 powtórzyła się (była już przed 3. cyfrą po przecinku): od tego miejsca cyfry "
              "się powtarzają, więc okres ma 1 cyfrę.");
    // 6/8 is first cut by NWD 2 to 3/4. 4 = 2² leaves only the factor 2, so the expansion ends
    // after two digits, yet the result line still names the fraction as entered, 6/8.
    const Working ends = kalkulin::fractions::expansionWorking(6, 8);
    EXPECT_EQ(shown(ends)[0], "Skracamy ułamek: NWD(6, 8) = 2");
    EXPECT_EQ(shown(ends)[3],
              "Mianownik nie ma czynników pierwszych innych niż 2 i 5, więc rozwinięcie jest "
              "skończone. Cyfr po przecinku jest tyle, ile wynosi większy z wykładników przy 2 i "
              "przy 5: 2.");
    EXPECT_EQ(shown(ends).back(), "Wynik: 6/8 = 0,75");
}

TEST(ExpansionWorking, ALongPeriodShowsItsFirstAndLastStepsAndCountsTheRest) {
    // 1/9967 has a period of 9966 digits, far past the line limit, so only the first and last
    // steps are shown and one line counts the skipped ones. rfind at position 0 only tests that
    // the result line starts with the given text, since the full period is too long to write here.
    const Working w = kalkulin::fractions::expansionWorking(1, 9967);
    const std::vector<std::string> lines = shown(w);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "… dalej tak samo: 9944 kroki pominięto, ostatnie 2 poniżej."),
        lines.end());
    EXPECT_EQ(lines.back().rfind("Wynik (okres ma 9966 cyfr): 1/9967 = 0,(0001003310926", 0), 0u);
}

TEST(ExpansionWorking, TableCasesAreTrueAndEndWithTheWindowsText) {
    // Whole results (1/1, 6/3), a zero numerator, expansions that end (1/2, 1/8192, 3/40), periods
    // with and without digits before them, and long periods such as 1/983 and 1/9967.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 1},  {6, 3},  {0, 5},  {1, 2},  {1, 8192},    {1, 3},    {1, 6},   {7, 12}, {22, 7},
        {1, 17}, {1, 19}, {1, 23}, {1, 83}, {9999, 9998}, {1, 9967}, {1, 983}, {5, 14}, {3, 40}};
    for (auto [a, b] : cases) expectExpansion(a, b);
}

TEST(ExpansionWorking, RandomFractionsAreTrue) {
    std::mt19937 draw(7); // fixed: the same fractions every run
    std::uniform_int_distribution<std::int32_t> field(0, 9999);
    // Both numbers lie in 0 to 9999. std::max keeps the denominator at least 1, so a drawn 0
    // becomes 1 instead of a refused zero denominator.
    for (int i = 0; i < 150; ++i) expectExpansion(field(draw), std::max(1, field(draw)));
}

// ---- Dz. -> Zw. ------------------------------------------------------------------

void expectZamiana(const std::string& text) {
    const auto outcome = kalkulin::fractions::zamianaAction(text);
    // The action's outcome is a variant. get_if gives null unless it holds ZamianaLines, and the
    // fatal check then stops this helper for that text.
    const auto* lines = std::get_if<kalkulin::fractions::ZamianaLines>(&outcome);
    ASSERT_NE(lines, nullptr) << text;
    // The expected result joins the whole part and the fraction with " i ", as the working writes
    // mixed numbers. For "2.54(345)" it is "2 i 18097/33300", found in the plain last line "… = 2
    // i 18097/33300". With neither part, the result sought is "= 0".
    std::string result = lines->whole;
    if (!lines->numerator.empty())
        result += (result.empty() ? "" : " i ") + lines->numerator + "/" + lines->denominator;
    expectSound(kalkulin::fractions::zamianaWorking(text),
                {"= " + (result.empty() ? std::string("0") : result)}, text);
}

TEST(ZamianaWorking, PeriodicDecimalBySubtractingShiftedCopies) {
    // x = 2,54(345). Multiplying by 100 000 and by 100 lines up the periods, and subtracting gives
    // 99 900·x = 254 345 − 254 = 254 091. That is cut by 3 to 84 697/33 300, and 84 697 = 2·33 300
    // + 18 097.
    const Working w = kalkulin::fractions::zamianaWorking("2.54(345)");
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Oznaczamy: x = 2,54(345)",
                  "Mnożymy x przez 100" NB "000, by przesunąć przecinek za pierwszy okres, i przez 100, by "
                  "przesunąć go tuż przed okres:",
                  "100" NB "000 · x = 254" NB "345,(345)",
                  "100 · x = 254,(345)",
                  "Odejmujemy stronami: cyfry po przecinku się znoszą.",
                  "99" NB "900 · x = 254" NB "345,(345) − 254,(345) = 254" NB "091",
                  "Dzielimy przez 99" NB "900: x = 254" NB "091/99" NB "900",
                  "Skracamy: NWD(254" NB "091, 99" NB "900) = 3",
                  "254" NB "091/99" NB "900 = 84" NB "697/33" NB "300",
                  "Wyłączamy całości: 84" NB "697/33" NB "300 = 2 i 18" NB "097/33" NB "300",
                  "Wynik: 2,54(345) = 2 i 18" NB "097/33" NB "300",
              }));
    // Eleven lines. Only the second and fifth, which say what is done, are text; every other line
    // is an equation.
    EXPECT_EQ(kinds(w), "ETEETEEEEEE");
}

TEST(ZamianaWorking, TableCasesAreTrueAndEndWithTheWindowsLabels) {
    // Both '.' and ',' as the separator, an unclosed period "0,(3", an empty one "0,()", periods
    // of nines, leading zeros, an empty fraction part "0," and the largest 32-bit whole part.
    for (const char* text :
         {"2.54(345)", "12,5",         "3,14",        "0,05",      "0,(05)", "0,1(6)", "0,(3",  "0,(9)",
          "2,(9)",     "0,",           "0",           "0,0",       "0,()",   "5",      "1.(0)", "0,000000001",
          "007,5",     "2147483647,5", "0,(12345678", "99,9(9999)"})
        expectZamiana(text);
}

TEST(ZamianaWorking, RandomDecimalsAreTrue) {
    std::mt19937 draw(11);
    std::uniform_int_distribution<int> digit(0, 9), length(0, 4);
    for (int i = 0; i < 150; ++i) {
        auto digits = [&](int n) {
            std::string s;
            for (int k = 0; k < n; ++k) s += static_cast<char>('0' + digit(draw));
            return s;
        };
        // The whole part has 1 + length % 3 digits, so 1 to 3 (a draw of 4 gives 2). After the
        // comma come 0 to 4 digits.
        std::string text = digits(1 + length(draw) % 3) + "," + digits(length(draw));
        // A period of 1 to 4 digits follows only when its drawn length is above 0, so about one
        // text in five has none.
        if (const int p = length(draw); p > 0) text += "(" + digits(p) + ")";
        expectZamiana(text);
    }
}

TEST(ZamianaWorking, ARefusedTextGivesTheNotice) {
    const Working w = kalkulin::fractions::zamianaWorking("1,2,3");
    // Two commas make the text unreadable, and the whole working is then that single notice line.
    EXPECT_EQ(shown(w), std::vector<std::string>{kalkulin::fractions::kZamianaNotice});
}

// ---- Uł. zwykłe ------------------------------------------------------------------

void expectSuma(Operation op, std::int32_t l1, std::int32_t m1, std::int32_t l2, std::int32_t m2) {
    // All four fields go to the window's action as text. Every case used here must be accepted, so
    // a notice fails the helper at once.
    const auto answer = kalkulin::fractions::sumaAction(op, std::to_string(l1), std::to_string(m1),
                                                        std::to_string(l2), std::to_string(m2));
    ASSERT_FALSE(answer.notice.has_value());
    const auto& r = answer.lines;
    std::vector<std::string> result;
    // A result with no value, such as a division by zero, is sought as the marker alone.
    if (r.scale == kalkulin::fractions::kNoValue) {
        result.push_back(r.scale);
    } else {
        // The whole part is sought without its sign, and a leading minus is sought as "= -" on its
        // own; a scale of just "-" adds only the sign. For −7/2 − 0/3 the plain last line ends "=
        // -(3 i 1/2)", which holds "3", "1/2" and "= -". For 1/3 − 1/2 it ends "= -1/6".
        if (!r.scale.empty() && r.scale != "-") result.push_back(r.scale.substr(r.scale[0] == '-' ? 1 : 0));
        if (!r.numerator.empty()) result.push_back(r.numerator + "/" + r.denominator);
        if (!r.scale.empty() && r.scale[0] == '-') result.push_back("= -");
    }
    // The label names the operation by its number, since Operation is only cast to int here.
    expectSound(kalkulin::fractions::sumaWorking(op, l1, m1, l2, m2), result,
                std::to_string(l1) + "/" + std::to_string(m1) + " op " +
                    std::to_string(static_cast<int>(op)) + " " + std::to_string(l2) + "/" +
                    std::to_string(m2));
}

TEST(SumaWorking, AdditionOverTheNww) {
    const Working w = kalkulin::fractions::sumaWorking(Operation::Add, 1, 2, 1, 3);
    // NWW(2, 3) = 6, so the first fraction is widened by 3 and the second by 2 before the
    // numerators 3 + 2 are added. The title holds the task as typed.
    EXPECT_EQ(w.title, "1/2 + 1/3");
    EXPECT_EQ(shown(w), (std::vector<std::string>{
                            "Wspólny mianownik: NWW(2, 3) = 6",
                            "Rozszerzamy pierwszy ułamek przez 3: 1/2 = 3/6",
                            "Rozszerzamy drugi ułamek przez 2: 1/3 = 2/6",
                            "Dodajemy liczniki: 1/2 + 1/3 = 3/6 + 2/6 = 5/6",
                            "Wynik: 1/2 + 1/3 = 5/6",
                        }));
    EXPECT_EQ(kinds(w), "EEEEE");
}

TEST(SumaWorking, DivisionIsMultiplicationByTheReciprocalWithCancelling) {
    // 3/4 : 5/8 turns into 3/4 · 8/5. Cancelling 8 against 4 by 4 leaves 3/1 · 2/5 = 6/5, shown
    // last as 1 i 1/5. Only the cancelling line is text.
    const Working w = kalkulin::fractions::sumaWorking(Operation::Divide, 3, 4, 5, 8);
    EXPECT_EQ(shown(w), (std::vector<std::string>{
                            "Dzielimy, mnożąc przez odwrotność dzielnika: 3/4 : 5/8 = 3/4 · 8/5",
                            "Skracamy na krzyż: licznik 8 i mianownik 4 przez 4.",
                            "Mnożymy liczniki i mianowniki: 3/4 · 8/5 = 3/1 · 2/5 = 6/5",
                            "Wyłączamy całości: 6/5 = 1 i 1/5",
                            "Wynik: 3/4 : 5/8 = 1 i 1/5",
                        }));
    EXPECT_EQ(kinds(w), "ETEEE");
}

TEST(SumaWorking, NegativeResultsAndDivisionByZero) {
    // A negative mixed result is written −(3 i 1/2), with the sign before brackets, while a
    // negative proper fraction keeps the sign in front, −1/6. Dividing by 0/4 has no value, and
    // the independent check still finds nothing false in that working.
    EXPECT_EQ(shown(kalkulin::fractions::sumaWorking(Operation::Subtract, -7, 2, 0, 3)).back(),
              "Wynik: −7/2 − 0/3 = −(3 i 1/2)");
    EXPECT_EQ(shown(kalkulin::fractions::sumaWorking(Operation::Subtract, 1, 3, 1, 2)).back(),
              "Wynik: 1/3 − 1/2 = −1/6");
    const Working zero = kalkulin::fractions::sumaWorking(Operation::Divide, 1, 2, 0, 4);
    EXPECT_EQ(shown(zero).back(), "Wynik: Brak wartości");
    EXPECT_EQ(kalkulin::reference::checkWorking(zero), std::vector<std::string>{});
}

TEST(SumaWorking, TableCasesAreTrueAndEndWithTheWindowsResult) {
    // The cases include equal fractions that give whole numbers, zero numerators on either side,
    // negative numerators in division, and a subtraction that gives zero (1/2 − 1/2).
    struct Case {
        Operation op;
        std::int32_t l1, m1, l2, m2;
    };
    const Case cases[] = {
        {Operation::Add, 2, 2, 2, 2},
        {Operation::Add, 1, 2, 1, 3},
        {Operation::Subtract, 1, 2, 1, 3},
        {Operation::Subtract, 1, 3, 1, 2},
        {Operation::Add, -1, 2, 1, 3},
        {Operation::Add, 1, 6, 1, 10},
        {Operation::Multiply, 2, 3, 3, 4},
        {Operation::Divide, 1, 2, 1, 4},
        {Operation::Add, 7, 4, 0, 5},
        {Operation::Subtract, -7, 2, 0, 3},
        {Operation::Subtract, 1, 2, 1, 2},
        {Operation::Divide, -1, 2, -1, 3},
        {Operation::Divide, 1, 2, 0, 4},
        {Operation::Add, 999, 1, 999, 1},
        {Operation::Multiply, -99, 999, 999, 998},
        {Operation::Divide, 3, 4, 5, 8},
        {Operation::Multiply, 0, 7, 5, 9},
        {Operation::Divide, 999, 997, -99, 991},
    };
    for (const Case& c : cases) expectSuma(c.op, c.l1, c.m1, c.l2, c.m2);
}

TEST(SumaWorking, RandomFractionsAreTrue) {
    std::mt19937 draw(13);
    // Numerators run from −99 to 999 and denominators from 1 to 999, so none is zero. The
    // operation number 0 to 3 is cast straight to Operation.
    std::uniform_int_distribution<std::int32_t> numerator(-99, 999), denominator(1, 999), op(0, 3);
    for (int i = 0; i < 200; ++i)
        expectSuma(static_cast<Operation>(op(draw)), numerator(draw), denominator(draw), numerator(draw),
                   denominator(draw));
}

// ---- Pierwiastek ------------------------------------------------------------------

void expectRoot(std::int32_t n, std::int32_t k) {
    // The window's answer for the same texts; get_if is null unless it is RootLines.
    const auto outcome = kalkulin::roots::pierwiastekAction(std::to_string(n), std::to_string(k));
    const auto* lines = std::get_if<kalkulin::roots::RootLines>(&outcome);
    ASSERT_NE(lines, nullptr);
    // The expected piece is the part before the sign, then the sign for degree k made plain, then
    // what is left under it, all run together; for √72, whose last line ends "6√2", that is the
    // piece sought. With nothing left under the sign, only the part before it is sought.
    std::string result = lines->przed;
    if (!lines->pod.empty()) result += plain(kalkulin::roots::rootSign(k)) + lines->pod;
    expectSound(kalkulin::roots::rootWorking(n, k), {result},
                std::to_string(n) + " stopnia " + std::to_string(k));
}

TEST(RootWorking, SquareRootOf72) {
    // 72 = 2³ · 3². In pairs, one 2 and one 3 come out, 2 · 3 = 6, and the unpaired 2 stays
    // inside, so √72 = 6√2. The numbers in the column are padded on the left to the widest one, so
    // " 9" lines up under "72".
    const Working w = kalkulin::roots::rootWorking(72, 2);
    EXPECT_EQ(w.title, "√72");
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Rozkładamy liczbę podpierwiastkową na czynniki pierwsze:",
                  "72 | 2",
                  "36 | 2",
                  "18 | 2",
                  " 9 | 3",
                  " 3 | 3",
                  " 1 |",
                  "72 = 2 · 2 · 2 · 3 · 3 = 2³ · 3²",
                  "Czynniki łączymy w grupy po 2 jednakowe (tyle, ile wynosi stopień pierwiastka); z każdej "
                  "grupy jeden czynnik wychodzi przed pierwiastek, reszta zostaje pod nim.",
                  "√72 = √(2 · 2 · 2 · 3 · 3) = √(2² · 3² · 2) = 2 · 3 · √2 = 6√2",
                  "Wynik: √72 = 6√2",
              }));
    // One text line, six column lines for the division, the factor equation, the rule text, then
    // two equations.
    EXPECT_EQ(kinds(w), "TCCCCCCETEE");
}

TEST(RootWorking, CubeRootOf54) {
    // 54 = 2 · 3³. For degree 3 the three 3s form one group, so 3 comes out and 2 stays: ∛54 =
    // 3∛2.
    const Working w = kalkulin::roots::rootWorking(54, 3);
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Rozkładamy liczbę podpierwiastkową na czynniki pierwsze:",
                  "54 | 2",
                  "27 | 3",
                  " 9 | 3",
                  " 3 | 3",
                  " 1 |",
                  "54 = 2 · 3 · 3 · 3 = 2 · 3³",
                  "Czynniki łączymy w grupy po 3 jednakowe (tyle, ile wynosi stopień pierwiastka); z każdej "
                  "grupy jeden czynnik wychodzi przed pierwiastek, reszta zostaje pod nim.",
                  "∛54 = ∛(2 · 3 · 3 · 3) = ∛(3³ · 2) = 3 · ∛2 = 3∛2",
                  "Wynik: ∛54 = 3∛2",
              }));
}

TEST(RootWorking, TableCasesAreTrueAndEndWithTheWindowsResult) {
    // Degrees from 1 to 9 and radicands from 0 and 1 up to 999 999 999, including perfect powers
    // and values where nothing comes out, such as √7.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {8, 2},         {12, 2}, {72, 2},        {16, 2},        {1, 2},
        {7, 2},         {0, 2},  {54, 3},        {100000000, 3}, {999999999, 2},
        {12, 1},        {32, 5}, {536870912, 2}, {536870912, 9}, {999999937, 2},
        {735134400, 2}, {16, 4}, {1024, 9},      {999999999, 1}};
    for (auto [n, k] : cases) expectRoot(n, k);
}

TEST(RootWorking, RandomRadicandsAreTrue) {
    std::mt19937 draw(17);
    std::uniform_int_distribution<std::int32_t> radicand(0, 999999999), small(0, 5000), degree(1, 9);
    // Odd i draws from the full range up to 999 999 999 and even i from 0 to 5000, so half the
    // radicands are small.
    for (int i = 0; i < 100; ++i) expectRoot(i % 2 ? radicand(draw) : small(draw), degree(draw));
}

// ---- Pi --------------------------------------------------------------------------

void expectPi(std::int32_t decimals) {
    const auto outcome = kalkulin::roots::piAction(std::to_string(decimals));
    // piAction gives the window text when it accepts the number of places; here every count must
    // be accepted.
    const auto* text = std::get_if<std::string>(&outcome);
    ASSERT_NE(text, nullptr);
    // The first three bytes of the window's text are dropped, and the rest is sought after "π ≈ "
    // in the last line.
    expectSound(kalkulin::roots::piWorking(decimals), {"π ≈ " + text->substr(3)}, std::to_string(decimals));
}

TEST(PiWorking, FivePlacesRoundDown) {
    // The cut falls after the 5th place, 3,14159 | 2…; the next digit, 2, is below 5, so the kept
    // digits stay as they are.
    const Working w = kalkulin::roots::piWorking(5);
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Program pamięta 101 cyfr liczby π po przecinku: 3,1415926535…",
                  "Obcinamy po 5. cyfrze po przecinku: 3,14159 | 2…",
                  "Następna, 6. cyfra to 2.",
                  "Cyfra 2 jest mniejsza od 5, więc zaokrąglamy w dół: obcięte cyfry zostają bez zmian.",
                  "W oknie: π ≈ 3,14159",
              }));
}

TEST(PiWorking, RoundingUpCarriesThroughTheNines) {
    // At 80 places the kept digits end in two nines, so rounding up turns both to 0 and carries 1
    // further left. At 12 places the sixth line adds one unit in the last place, 3,141592653589 +
    // 0,000000000001.
    const std::vector<std::string> lines = shown(kalkulin::roots::piWorking(80));
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  "Na końcu stoją 2 dziewiątki: każda 9 zmienia się w 0, a 1 przechodzi na cyfrę przed nią."),
        lines.end());
    EXPECT_EQ(shown(kalkulin::roots::piWorking(12))[5], "3,141592653589 + 0,000000000001 = 3,141592653590");
}

TEST(PiWorking, EveryPrecisionIsTrue) {
    // Every precision from 0 to kMaxDecimals inclusive, one working each.
    for (std::int32_t a = 0; a <= kalkulin::roots::kMaxDecimals; ++a) expectPi(a);
}

// ---- Percent windows --------------------------------------------------------------

std::string windowText(const kalkulin::percent::PercentCalculation& calculation,
                       const std::vector<std::string>& texts) {
    // The window's action on the same texts; any outcome that is not text yields an empty string.
    const auto outcome = kalkulin::percent::percentAction(calculation, texts);
    const auto* text = std::get_if<std::string>(&outcome);
    return text ? *text : std::string();
}

TEST(PercentWorking, PercentOfANumber) {
    // 12,5% is 12,5/100 = 0,125, and 0,125 · 80 = 10.
    const Working w = kalkulin::percent::percentOfWorking("12,5", "80");
    EXPECT_EQ(shown(w), (std::vector<std::string>{
                            "Procent to setna część: 12,5% to 12,5/100.",
                            "12,5% z 80 = 12,5/100 · 80 = 0,125 · 80 = 10",
                            "Wynik: 12,5% z 80 = 10",
                        }));
    EXPECT_EQ(kinds(w), "TEE");
}

TEST(PercentWorking, ATieRoundsToTheEvenDigitUnlikeAtSchool) {
    // 1 · 100 : 64 = 1,5625. Kept to three places, the dropped part is exactly 5, a tie, and the
    // program rounds to the even digit, 1,562, where school rounding gives 1,563. For 1 of 3 the
    // ratio is 33,(3), shown to four places as 33,3333.
    const std::vector<std::string> lines = shown(kalkulin::percent::numberFromPercentWorking("64", "1"));
    EXPECT_EQ(lines[1], "x = 1 · 100 : 64 = 100 : 64 = 1,5625");
    EXPECT_EQ(lines[3],
              "Za ostatnim zachowanym miejscem stoi 5 i dalej same zera: to remis. Program zaokrągla go do "
              "parzystej cyfry (1,562), a w szkole zaokrąglamy wtedy w górę (1,563).");
    EXPECT_EQ(lines.back(), "Wynik: x = 1,5625 ≈ 1,562");
    const std::vector<std::string> ratio = shown(kalkulin::percent::percentRatioWorking("1", "3"));
    EXPECT_EQ(ratio[1], "1 : 3 · 100 = 100/3 = 33,(3) ≈ 33,3333");
    EXPECT_EQ(ratio.back(), "Wynik: 1 stanowi 33,3333% z 3");
}

TEST(PercentWorking, TableCasesAreTrueAndEndWithTheWindowsResult) {
    using kalkulin::percent::kNumberFromPercent;
    using kalkulin::percent::kPercentOf;
    using kalkulin::percent::kPercentRatio;
    // The inputs include a trailing comma "12,", a leading one ",5", a lone comma, leading zeros,
    // tiny and eight-digit values and the exponent form "1E4".
    const std::pair<const char*, const char*> of[] = {{"12,5", "80"},
                                                      {"5", "3"},
                                                      {"12,", "80"},
                                                      {",5", "007"},
                                                      {",", "5"},
                                                      {"0,000001", "0,000001"},
                                                      {"99999999", "99999999"},
                                                      {"1E4", "1E-3"}};
    for (auto [p, x] : of) {
        // The expected piece is what follows the last " = " in the window's text, the amount
        // alone.
        const std::string text = windowText(kPercentOf, {p, x});
        expectSound(kalkulin::percent::percentOfWorking(p, x), {text.substr(text.rfind(" = ") + 3)},
                    std::string(p) + "% z " + x);
    }
    const std::pair<const char*, const char*> from[] = {{"25", "10"},      {"3", "1"},     {"64", "1"},
                                                        {"8", "1"},        {"200", "50"},  {"0,5", "0,001"},
                                                        {"7", "99999999"}, {"0,0007", "1"}};
    // For a number from its percent, the window's text has its first two bytes dropped and the
    // rest is sought in the last line.
    for (auto [p, v] : from)
        expectSound(kalkulin::percent::numberFromPercentWorking(p, v),
                    {windowText(kNumberFromPercent, {p, v}).substr(2)}, std::string(p) + "% liczby to " + v);
    const std::pair<const char*, const char*> ratio[] = {
        {"1", "4"},        {"1", "3"},    {"2", "3"}, {"1", "128"},      {"3", "2"},
        {"1", "99999999"}, {"0,5", "2,"}, {"0", "5"}, {"99999999", "7"}, {"1", "0,0007"}};
    // For the ratio the window's whole text is sought.
    for (auto [a, b] : ratio)
        expectSound(kalkulin::percent::percentRatioWorking(a, b), {windowText(kPercentRatio, {a, b})},
                    std::string(a) + " z " + b);
}

TEST(PercentWorking, RandomInputsAreTrue) {
    std::mt19937 draw(19);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 4), comma(0, 3);
    // number() draws 1 to 4 digits and puts a comma before digit at when at is at least 1 and
    // below the length. With 3 digits and at = 1 it gives "d,dd"; with at = 0 or at ≥ length there
    // is no comma.
    auto number = [&] {
        std::string s;
        const int n = length(draw), at = comma(draw);
        for (int k = 0; k < n; ++k) {
            if (k == at && k > 0) s += ',';
            s += static_cast<char>('0' + digit(draw));
        }
        return s;
    };
    for (int i = 0; i < 100; ++i) {
        const std::string a = number(), b = number();
        const std::string of = windowText(kalkulin::percent::kPercentOf, {a, b});
        expectSound(kalkulin::percent::percentOfWorking(a, b), {of.substr(of.rfind(" = ") + 3)},
                    a + "% z " + b);
        // When readDecimal gives no value, a counts as zero too. A zero or unreadable a skips both
        // later windows, not only the one dividing by a.
        if (kalkulin::readDecimal(a).value_or(0) == 0) continue; // the window fails on a division by zero
        expectSound(kalkulin::percent::numberFromPercentWorking(a, b),
                    {windowText(kalkulin::percent::kNumberFromPercent, {a, b}).substr(2)},
                    a + "% liczby to " + b);
        // Here b is the divisor of the ratio, so a zero b skips only the ratio.
        if (kalkulin::readDecimal(b).value_or(0) == 0) continue;
        expectSound(kalkulin::percent::percentRatioWorking(a, b),
                    {windowText(kalkulin::percent::kPercentRatio, {a, b})}, a + " z " + b);
    }
}

// ---- Compound interest ------------------------------------------------------------

void expectCompound(const std::string& k, const std::string& t, const std::string& s) {
    const std::string text = windowText(kalkulin::percent::kCompoundInterest, {k, t, s});
    // rfind at position 0 only tests that the window's text starts with "X=". The amount after
    // those two bytes is sought together with the label "kwota oszczędności".
    ASSERT_EQ(text.rfind("X=", 0), 0u) << k << " " << t << " " << s;
    expectSound(kalkulin::percent::compoundWorking(k, t, s), {"kwota oszczędności", text.substr(2)},
                k + " przez " + t + " na " + s);
}

TEST(CompoundWorking, PeriodByPeriodThenThePower) {
    // 1000 grows by 5% twice: 1050, then 1050 + 52,5 = 1102,5. The window keeps 4 significant
    // digits and rounds the half up, so the result reads 1103,00.
    const Working w = kalkulin::percent::compoundWorking("1000", "2", "5");
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Co okres do kapitału dopisujemy odsetki: 5% kapitału z początku okresu. Kapitał rośnie "
                  "więc co okres 1,05 raza.",
                  "Okres 1: 1000 + 1000 · 5/100 = 1000 + 50 = 1050",
                  "Okres 2: 1050 + 1050 · 5/100 = 1050 + 52,5 = 1102,5",
                  "Okno pokazuje najwyżej 4 cyfry znaczące i 2 miejsca po przecinku, zaokrąglając połowę w "
                  "górę.",
                  "X – kwota oszczędności: 1000 · (1 + 5/100)² = 1000 · 1,05² = 1102,5 ≈ 1103,00",
              }));
    // The two period lines and the final power are equations; the opening rule and the rounding
    // note are text.
    EXPECT_EQ(kinds(w), "TEETE");
}

TEST(CompoundWorking, ManyPeriodsShowTheFirstAndTheLast) {
    const Working w = kalkulin::percent::compoundWorking("1000", "9999", "5");
    const std::vector<std::string> lines = shown(w);
    EXPECT_LE(lines.size(), 20u);
    EXPECT_EQ(lines[6], "… okresy 6–9994 liczymy tak samo; kapitał na początku okresu 9995 to 1000 · "
                        "1,05⁹⁹⁹⁴.");
    EXPECT_EQ(lines[11].rfind("Okres 9999: kapitał na początku ≈ ", 0), 0u);
}

TEST(CompoundWorking, TableCasesAreTrueAndEndWithTheWindowsAmount) {
    // The cases include zero periods, a zero rate, zero capital, a lone comma as capital, a
    // fractional period count "0,5", and the largest period count and capital.
    const char* const cases[][3] = {{"1000", "2", "5"},
                                    {"100", "2", "5"},
                                    {"100", "1", "10"},
                                    {"1000", "10", "10"},
                                    {"50", "1", "3"},
                                    {"1", "0,5", "5"},
                                    {"10000", "1", "5"},
                                    {"999999", "0", "0"},
                                    {"0", "5", "5"},
                                    {"1000", "0", "7"},
                                    {",", "3", "4"},
                                    {"1000", "9999", "5"},
                                    {"999999", "9999", "0,01"},
                                    {"1", "9999", "99,9"},
                                    {"1", "12", "7,5"},
                                    {"5", "13", "1"}};
    for (const auto& c : cases) expectCompound(c[0], c[1], c[2]);
}

TEST(CompoundWorking, RandomInputsAreTrue) {
    std::mt19937 draw(23);
    std::uniform_int_distribution<int> kapital(0, 999999), periods(0, 40), rate(0, 999);
    for (int i = 0; i < 60; ++i) {
        const int r = rate(draw);
        // Rate r from 0 to 999 is written with one decimal place: r = 57 gives "5,7", and r = 5
        // gives "0,5".
        const std::string s = std::to_string(r / 10) + "," + std::to_string(r % 10);
        expectCompound(std::to_string(kapital(draw)), std::to_string(periods(draw)), s);
    }
}

// ---- Pisownia ---------------------------------------------------------------------

void expectWords(std::int32_t n) {
    // The last line must hold both the words as shownWords gives them and the number in digits
    // after "cyframi: ".
    expectSound(kalkulin::words::wordsWorking(n),
                {kalkulin::words::shownWords(n), "cyframi: " + std::to_string(n)}, std::to_string(n));
}

TEST(WordsWorking, ClassesAndTheFormOfTysiac) {
    // 612 949 splits into the classes 612 and 949. 612 ends in 12, in the range 11 to 19, so the
    // many-word tysięcy follows.
    const Working w = kalkulin::words::wordsWorking(612949);
    EXPECT_EQ(shown(w),
              (std::vector<std::string>{
                  "Liczbę 612949 dzielimy od prawej na klasy po trzy cyfry: 612 | 949.",
                  "Klasa tysięcy: 612 → sześćset dwanaście tysięcy",
                  "612 kończy się na 12, a po liczbach kończących się na 11–19 mówimy „tysięcy”.",
                  "Klasa jedności: 949 → dziewięćset czterdzieści dziewięć",
                  "Reguła: 1 — tysiąc; 2, 3, 4 (także 22, 103, 244…, ale nie 12, 13, 14) — tysiące; "
                  "pozostałe — tysięcy. Tak samo milion, miliony, milionów.",
                  "Słownie: sześćset dwanaście tysięcy dziewięćset czterdzieści dziewięć — cyframi: 612949",
              }));
    EXPECT_EQ(kinds(w), "TTTTTT");
}

TEST(WordsWorking, EachFormSaysWhy) {
    auto why = [](std::int32_t n, std::size_t line) { return shown(kalkulin::words::wordsWorking(n))[line]; };
    EXPECT_EQ(why(1000, 2), "Jeden tysiąc mówimy krótko „tysiąc”, bez „jeden”.");
    EXPECT_EQ(why(2002, 2), "Po 2, 3 i 4 mówimy „tysiące”.");
    EXPECT_EQ(why(21000, 2), "Po liczbach od 5 do 21 mówimy „tysięcy”.");
    EXPECT_EQ(why(122000, 2), "122 kończy się cyfrą 2 (a nie na 12, 13, 14), więc mówimy „tysiące”.");
    EXPECT_EQ(why(7001234, 2), "Po liczbach od 5 do 21 mówimy „milionów”.");
    EXPECT_EQ(why(7001234, 3), "Klasa tysięcy: 1 → tysiąc");
    EXPECT_EQ(why(1000001, 3), "Klasa tysięcy: 000 → tej klasy nie czytamy.");
}

TEST(WordsWorking, TableAndRandomNumbersEndWithTheirWordsAndDigits) {
    // The same numbers as the worked examples of NaSlowa, then 100 random values up to 999 999
    // 998.
    for (std::int32_t n : {0,       1,       12,      21,       110,       305,     1000,     1001,   1012,
                           2002,    5000,    12000,   21000,    22000,     40500,   101000,   112000, 122000,
                           1000000, 1001000, 2000000, 12000000, 112000000, 7001234, 999999999})
        expectWords(n);
    std::mt19937 draw(29);
    std::uniform_int_distribution<std::int32_t> number(0, 999999998);
    for (int i = 0; i < 100; ++i) expectWords(number(draw));
}

} // namespace

namespace {

// ---- From the fields' texts, as the windows offer them ------------------------------

TEST(WorkingsFromTexts, ReadTheFieldsAsTheWindowsDo) {
    using namespace kalkulin;
    // Each overload taking field texts must give a working equal to the one built from the read
    // numbers; leading zeros such as "0007" are read away.
    EXPECT_EQ(fractions::expansionWorking(std::string("0007"), std::string("012")),
              fractions::expansionWorking(7, 12));
    EXPECT_EQ(roots::rootWorking(std::string("072"), std::string("2")), roots::rootWorking(72, 2));
    EXPECT_EQ(roots::piWorking(std::string("05")), roots::piWorking(5));
    EXPECT_EQ(fractions::sumaWorking(Operation::Add, std::string("1"), std::string("2"), std::string("1"),
                                     std::string("3")),
              fractions::sumaWorking(Operation::Add, 1, 2, 1, 3));
    EXPECT_EQ(percent::percentWorking(percent::kPercentOf, {"12,5", "80"}),
              percent::percentOfWorking("12,5", "80"));
    EXPECT_EQ(percent::percentWorking(percent::kNumberFromPercent, {"64", "1"}),
              percent::numberFromPercentWorking("64", "1"));
    EXPECT_EQ(percent::percentWorking(percent::kPercentRatio, {"1", "3"}),
              percent::percentRatioWorking("1", "3"));
    EXPECT_EQ(percent::percentWorking(percent::kCompoundInterest, {"1000", "2", "5"}),
              percent::compoundWorking("1000", "2", "5"));
}

TEST(WorkingsFromTexts, RefusedTextsGiveTheWindowsNotice) {
    using namespace kalkulin;
    auto only = [](const Working& w) { return shown(w); };
    // An empty numerator and a zero denominator give two notice lines, in that order. The other
    // refusals, including a root of degree "0" and an empty field, give one line each.
    EXPECT_EQ(only(fractions::expansionWorking(std::string(""), std::string("0"))),
              (std::vector<std::string>{fractions::kEnterDataCorrectly, fractions::kZeroDenominator}));
    EXPECT_EQ(only(roots::rootWorking(std::string("72"), std::string("0"))),
              std::vector<std::string>{roots::kEnterDataNotice});
    EXPECT_EQ(only(roots::piWorking(std::string(""))), std::vector<std::string>{roots::kEnterDataNotice});
    EXPECT_EQ(only(fractions::sumaWorking(Operation::Add, std::string("1"), std::string("0"),
                                          std::string("1"), std::string("3"))),
              std::vector<std::string>{fractions::kSumaZeroDenominator});
    EXPECT_EQ(only(percent::percentWorking(percent::kPercentOf, {"", "80"})),
              std::vector<std::string>{percent::kPercentNotice});
}

TEST(WorkingsFromTexts, APastedMinusInADenominatorMovesToTheNumerator) {
    using kalkulin::fractions::sumaAction;
    const struct {
        Operation op;
        const char *l1, *m1, *l2, *m2;
    } cases[] = {{Operation::Add, "1", "-2", "1", "3"},
                 {Operation::Subtract, "1", "2", "-1", "-3"},
                 {Operation::Multiply, "-3", "-4", "2", "-9"},
                 {Operation::Divide, "3", "4", "5", "-8"}};
    for (const auto& c : cases) {
        // Every case here must be accepted by the action, since a minus in a denominator does not
        // produce a notice.
        const auto answer = sumaAction(c.op, c.l1, c.m1, c.l2, c.m2);
        ASSERT_FALSE(answer.notice.has_value());
        const Working w = kalkulin::fractions::sumaWorking(c.op, std::string(c.l1), std::string(c.m1),
                                                           std::string(c.l2), std::string(c.m2));
        // Each case puts a minus into at least one denominator, and the working's first line then
        // states that it is moved to the numerator.
        EXPECT_EQ(shown(w).front(), "Minus z mianownika przenosimy do licznika.");
        const auto& r = answer.lines;
        std::vector<std::string> result;
        // Unlike expectSuma, this builds no piece for a missing value and no "= -" piece for the
        // sign, so only the fraction and the unsigned whole part are sought.
        if (!r.numerator.empty()) result.push_back(r.numerator + "/" + r.denominator);
        if (!r.scale.empty() && r.scale != "-") result.push_back(r.scale.substr(r.scale[0] == '-' ? 1 : 0));
        expectSound(w, result, std::string(c.l1) + "/" + c.m1 + " " + c.l2 + "/" + c.m2);
    }
}

} // namespace
