/*
 * Builds the step-by-step factorial explanation. It reruns the window's action for the notice or
 * result line and recomputes n! exactly with GMP integers. It lists the partial products until one
 * passes 15 digits, then shows the exact value and how the window's rounded text follows from it.
 */
#include "factorial_working.h"

#include "factorial.h"

#include "common/logic/numtext.h"
#include "kalkulin1/working_text.h"

#include <variant>

namespace kalkulin::natural {

using namespace workingtext;

namespace {
// Partial products written one by one while they stay this short.
constexpr std::size_t kFactorialStepDigits = 15;
} // namespace

Working factorialWorking(const std::string& text) {
    Working w;
    w.helpPage = "silnia.html";
    const Outcome<std::string> outcome = factorialAction(text);
    // A notice (empty text) ends the working with just that line under the plain title.
    if (const auto* notice = std::get_if<Notice>(&outcome)) {
        w.title = "Silnia";
        w.lines.push_back(textLine(notice->text));
        return w;
    }
    const std::string& line = std::get<std::string>(outcome); // "<text>!=<value>"
    const std::int32_t n = digitsToInt(text);
    // The title rewrites the number from its value, so "007" gives "7!". The final line still
    // echoes the text as typed.
    const std::string name = std::to_string(n) + "!";
    w.title = "Silnia " + name;
    w.lines.push_back(
        textLine("n! (n silnia) to iloczyn kolejnych liczb naturalnych od 1 do n; 0! i 1! to 1."));
    // The same loop as the window's, on exact numbers.
    mpz_class value = 1;
    bool stepping = true;
    // For n = 0 the loop never runs, so this is the only line giving the value.
    if (n <= 1) w.lines.push_back(equationLine(name + " = 1"));
    for (std::int32_t i = 1; i <= n; ++i) {
        // before holds (i-1)! so the step line can show (i-1)! · i = i!.
        const mpz_class before = value;
        value *= i;
        if (!stepping) continue;
        // Once a product passes 15 digits, stepping stops for good while the loop keeps
        // multiplying up to n!. For example, 17! = 355687428096000 has 15 digits and is written;
        // 18! has 16 and makes the switch.
        if (value.get_str().size() > kFactorialStepDigits) {
            stepping = false;
            w.lines.push_back(textLine("Mnożymy dalej tak samo przez kolejne liczby, aż do " +
                                       grouped(std::int64_t{n}) + ":"));
            continue;
        }
        const std::string k = std::to_string(i);
        if (i == 1)
            w.lines.push_back(equationLine("1! = 1"));
        else
            w.lines.push_back(equationLine(k + "! = " + std::to_string(i - 1) + "!" + kTimes + k + " = " +
                                           grouped(before) + kTimes + k + " = " + grouped(value)));
    }
    const std::string digits = value.get_str();
    // Without the switch, the last step line already showed n! in full.
    if (!stepping) {
        if (digits.size() <= kWholeDigits) {
            w.lines.push_back(equationLine(name + " = " + grouped(value), "Dokładnie: "));
        } else {
            w.lines.push_back(equationLine(name + " = " + shortened(value), "Dokładnie: "));
            w.lines.push_back(
                textLine("Ta liczba ma " +
                         counted(static_cast<std::int64_t>(digits.size()), "cyfrę", "cyfry", "cyfr") +
                         ", wszystkie po kolei:"));
            for (const std::string& row : digitRows(value)) w.lines.push_back(columnLine(row));
        }
    }
    // The window's own formatting of the value, cut from the action's line after "!=", goes with
    // the exact value to windowRounding.
    const std::string valueText = line.substr(line.find("!=") + 2);
    for (WorkingLine& l : windowRounding(value, valueText)) w.lines.push_back(std::move(l));
    // An "E" marks the exponent form, so the result is written with ≈ instead of =.
    const bool rounded = valueText.find('E') != std::string::npos;
    w.lines.push_back(equationLine(text + "!" + (rounded ? " ≈ " : " = ") + valueText, "Wynik: "));
    return w;
}

} // namespace kalkulin::natural
