/*
 * Builds the pi window's worked solution as text lines. It cuts the stored digits after the
 * requested decimals, names the next digit and explains the rounding, including any run of nines,
 * as the addition of one unit in the last place. The shown value always comes from piText, so the
 * working ends on exactly what the window shows. The string overload validates as piAction does
 * and otherwise gives a working that holds only the notice.
 */
#include "pi_working.h"

#include "digit_field.h"
#include "pi_text.h"

#include "kalkulin2/working_text.h"

#include <string>

namespace kalkulin::roots {

using namespace workingtext;

Working piWorking(std::int32_t decimals) {
    Working w;
    w.helpPage = "pi.html";
    w.title = "π z " + counted(decimals, "cyfrą", "cyframi", "cyframi") + " po przecinku";
    auto& lines = w.lines;
    const std::string shown = piText(decimals);

    if (decimals == 0) {
        lines.push_back(
            textLine("Bez cyfr po przecinku program pokazuje samą część całkowitą liczby π i niczego "
                     "nie zaokrągla."));
        lines.push_back(textLine("W oknie: π ≈ " + shown));
        return w;
    }
    const auto a = static_cast<std::size_t>(decimals);
    const std::string cut(kStoredPi.substr(0, a + 2));
    // "3," takes indices 0 and 1, so index a + 2 is decimal a + 1. For 99 decimals that is index
    // 101, still inside the 103 stored characters.
    const char next = kStoredPi[a + 2];
    lines.push_back(textLine(
        "Program pamięta 101 cyfr liczby π po przecinku: " + std::string(kStoredPi.substr(0, 12)) + "…"));
    lines.push_back(textLine("Obcinamy po " + num(std::int64_t{decimals}) + ". cyfrze po przecinku: " + cut +
                             " | " + next + "…"));
    lines.push_back(textLine("Następna, " + num(std::int64_t{decimals + 1}) + ". cyfra to " + next + "."));
    if (next < '5') {
        lines.push_back(
            textLine(std::string("Cyfra ") + next +
                     " jest mniejsza od 5, więc zaokrąglamy w dół: obcięte cyfry zostają bez zmian."));
    } else {
        lines.push_back(
            textLine(std::string("Cyfra ") + next +
                     " jest równa 5 lub większa, więc zaokrąglamy w górę: do ostatniej zachowanej "
                     "cyfry dodajemy 1."));
        // Counts the trailing nines of the cut. For 12 decimals the cut ends "…589" and the next
        // digit is 7, giving one nine and the result "3,141592653590".
        std::size_t nines = 0;
        while (cut[cut.size() - 1 - nines] == '9') ++nines;
        if (nines > 0)
            lines.push_back(textLine(
                "Na końcu " + plural(static_cast<std::int64_t>(nines), "stoi", "stoją", "stoi") + " " +
                counted(static_cast<std::int64_t>(nines), "dziewiątka", "dziewiątki", "dziewiątek") +
                ": każda 9 zmienia się w 0, a 1 przechodzi na cyfrę przed nią."));
        // One unit in the last kept place, e.g. a = 4 gives "0,0001", so "3,1415 + 0,0001 =
        // 3,1416".
        const std::string unit = "0," + std::string(a - 1, '0') + "1";
        lines.push_back(equationLine(cut + " + " + unit + " = " + shown));
    }
    lines.push_back(textLine("W oknie: π ≈ " + shown));
    return w;
}

// The same checks as piAction: digits only within 32 bits and at most 99.
Working piWorking(const std::string& prec) {
    const std::optional<std::int32_t> decimals = digitsValue(prec);
    if (decimals && *decimals <= kMaxDecimals) return piWorking(*decimals);
    Working w;
    w.title = "Wartość liczby π";
    w.helpPage = "pi.html";
    w.lines.push_back(textLine(kEnterDataNotice));
    return w;
}

} // namespace kalkulin::roots
