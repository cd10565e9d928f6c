/*
 * Builds the worked explanation for a drill question: a title, then lines that depend on the
 * operation and, for three of the operations, on the operands, and always a final line with the
 * right answer. The strategy texts print intermediate values computed from a and b, while the
 * closing lines use the stored result r. drillWorking(question) first reads the operation back
 * from the question text. When the text cannot be read, it falls back to a one-line working.
 */
#include "drill_working.h"

#include "kalkulin1/working_text.h"

#include <optional>
#include <string>

namespace kalkulin::drill {

using namespace workingtext;

namespace {

std::string n(std::int64_t v) {
    return std::to_string(v);
}
// Minus sign padded with spaces, reused in every subtraction text.
const std::string kM = std::string(" ") + kMinus + " ";

void addition(Working& w, std::int64_t a, std::int64_t b, std::int64_t r) {
    const std::string task = n(a) + " + " + n(b);
    // Zero on either side gets a plain text line instead of a split.
    if (b == 0 || a == 0) {
        w.lines.push_back(textLine("Dodanie zera niczego nie zmienia."));
    } else if (b >= 10 && b % 10 >= 6) {
        const std::int64_t up = b + (10 - b % 10);
        w.lines.push_back(equationLine(task + " = " + n(a) + " + " + n(up) + kM + n(up - b) + " = " +
                                           n(a + up) + kM + n(up - b) + " = " + n(r),
                                       "Zaokrąglamy " + n(b) + " do " + n(up) +
                                           " i odejmujemy to, co dodaliśmy za dużo: "));
    } else if (b >= 10) {
        // Otherwise b is split into tens and units; when b has no units, the units parts are left
        // out of the line.
        const std::int64_t tens = b - b % 10;
        w.lines.push_back(equationLine(task + " = " + n(a) + " + " + n(tens) +
                                           (b % 10 ? " + " + n(b % 10) : "") + " = " + n(a + tens) +
                                           (b % 10 ? " + " + n(b % 10) + " = " + n(r) : ""),
                                       "Najpierw dziesiątki, potem jedności: "));
    } else if (a % 10 + b > 10) {
        const std::int64_t fill = 10 - a % 10;
        w.lines.push_back(equationLine(task + " = " + n(a) + " + " + n(fill) + " + " + n(b - fill) + " = " +
                                           n(a + fill) + " + " + n(b - fill) + " = " + n(r),
                                       "Uzupełniamy do pełnej dziesiątki: "));
    }
    w.lines.push_back(equationLine(task + " = " + n(r), "Poprawna odpowiedź: "));
}

void subtraction(Working& w, std::int64_t a, std::int64_t b, std::int64_t r) {
    const std::string task = n(a) + kM + n(b);
    if (b == 0) {
        w.lines.push_back(textLine("Odjęcie zera niczego nie zmienia."));
    } else if (a == b) {
        w.lines.push_back(textLine("Liczba odjęta od siebie samej daje 0."));
    } else if (b >= 10 && b % 10 >= 6 && a >= b + (10 - b % 10)) {
        const std::int64_t up = b + (10 - b % 10);
        w.lines.push_back(equationLine(task + " = " + n(a) + kM + n(up) + " + " + n(up - b) + " = " +
                                           n(a - up) + " + " + n(up - b) + " = " + n(r),
                                       "Odejmujemy " + n(up) + " i oddajemy to, co odjęliśmy za dużo: "));
    } else if (b >= 10) {
        const std::int64_t tens = b - b % 10;
        w.lines.push_back(equationLine(task + " = " + n(a) + kM + n(tens) + (b % 10 ? kM + n(b % 10) : "") +
                                           " = " + n(a - tens) +
                                           (b % 10 ? kM + n(b % 10) + " = " + n(r) : ""),
                                       "Najpierw dziesiątki, potem jedności: "));
    } else if (a % 10 < b && a > 10) {
        const std::int64_t down = a % 10;
        w.lines.push_back(equationLine(task + " = " + n(a) + kM + n(down) + kM + n(b - down) + " = " +
                                           n(a - down) + kM + n(b - down) + " = " + n(r),
                                       "Schodzimy do pełnej dziesiątki: "));
    }
    // The check line reverses the subtraction as r + b = a.
    w.lines.push_back(equationLine(n(r) + " + " + n(b) + " = " + n(a), "Sprawdzenie dodawaniem: "));
    w.lines.push_back(equationLine(task + " = " + n(r), "Poprawna odpowiedź: "));
}

void multiplication(Working& w, std::int64_t a, std::int64_t b, std::int64_t r) {
    const std::string task = n(a) + kTimes + n(b);
    if (a == 0 || b == 0) {
        w.lines.push_back(textLine("Iloczyn z zerem jest zawsze zerem."));
    } else if (b == 1 || a == 1) {
        w.lines.push_back(textLine("Mnożenie przez 1 niczego nie zmienia."));
    } else if (b == 10) {
        w.lines.push_back(textLine("Mnożąc przez 10, dopisujemy zero."));
    } else if (b == 9) {
        // Times 9 is shown as times 10 minus one a, e.g. 7 × 9 = 7 × 10 - 7 = 70 - 7 = 63.
        w.lines.push_back(equationLine(task + " = " + n(a) + kTimes + "10" + kM + n(a) + " = " + n(10 * a) +
                                           kM + n(a) + " = " + n(r),
                                       "Razy 9 to razy 10 bez jednego razu: "));
    } else if (b >= 6) {
        // Any other b of 6 or more is split into 5 and the rest, e.g. 4 × 7 = 4 × 5 + 4 × 2 = 20 +
        // 8 = 28.
        w.lines.push_back(equationLine(task + " = " + n(a) + kTimes + "5 + " + n(a) + kTimes + n(b - 5) +
                                           " = " + n(5 * a) + " + " + n(a * (b - 5)) + " = " + n(r),
                                       "Rozkładamy " + n(b) + " na 5 i " + n(b - 5) + ": "));
    } else {
        std::string sum;
        // The remaining small b is written as b copies of a joined by plus signs, e.g. 3 × 4 as 3
        // + 3 + 3 + 3.
        for (std::int64_t i = 0; i < b; ++i) sum += (i > 0 ? " + " : "") + n(a);
        w.lines.push_back(equationLine(task + " = " + sum + " = " + n(r),
                                       "Dodajemy " + n(a) + " tyle razy, ile wynosi " + n(b) + ": "));
    }
    w.lines.push_back(equationLine(task + " = " + n(r), "Poprawna odpowiedź: "));
}

void division(Working& w, std::int64_t a, std::int64_t b, std::int64_t r) {
    const std::string task = n(a) + " : " + n(b);
    // Division is explained only as the inverse multiplication r × b = a, with no split by
    // operand.
    w.lines.push_back(textLine("Szukamy liczby, która pomnożona przez " + n(b) + " da " + n(a) + "."));
    w.lines.push_back(equationLine(n(r) + kTimes + n(b) + " = " + n(a), task + " to " + n(r) + ", bo "));
    w.lines.push_back(equationLine(task + " = " + n(r), "Poprawna odpowiedź: "));
}

} // namespace

Working drillWorking(Operation operation, const Question& q) {
    Working w;
    w.helpPage = "zliczanki.html";
    // The operands are taken as 64-bit values, so sums and products such as 10 * a are computed in
    // that width.
    const std::int64_t a = q.a, b = q.b, r = q.r;
    switch (operation) {
    case Operation::Addition:
        w.title = "Zadanie " + n(a) + " + " + n(b);
        addition(w, a, b, r);
        break;
    case Operation::Subtraction:
        w.title = "Zadanie " + n(a) + kM + n(b);
        subtraction(w, a, b, r);
        break;
    case Operation::Multiplication:
        w.title = "Zadanie " + n(a) + kTimes + n(b);
        multiplication(w, a, b, r);
        break;
    case Operation::Division:
        w.title = "Zadanie " + n(a) + " : " + n(b);
        division(w, a, b, r);
        break;
    }
    return w;
}

Working drillWorking(const Question& question) {
    // Only the operation is taken from the parsed text; the operands still come from the question
    // itself.
    if (const std::optional<GivenQuestion> given = questionOfText(question.text))
        return drillWorking(given->operation, question);
    // For unreadable text, the working repeats the task text as both the title and its single
    // line, with the same help page.
    return Working{"Zadanie " + question.text, {textLine("Zadanie " + question.text)}, "zliczanki.html"};
}

} // namespace kalkulin::drill
