/*
 * Formats numbers and lists for the step-by-step workings. Most helpers go through grouped, which
 * splits digits into threes with kNbsp. shownWidth counts UTF-8 characters instead of bytes, so
 * padding in divisionColumn and sideBySide lines up around multi-byte signs. windowRounding rounds
 * the exact value half up to 15 significant digits and compares it with the window's E-notation
 * text.
 */
#include "working_text.h"

#include <algorithm>

namespace kalkulin::workingtext {

std::string grouped(std::string_view digits) {
    // "1234" stays whole, while "12345" becomes "12 345".
    if (digits.size() < 5) return std::string(digits);
    std::string out;
    // The first group takes the leftover digits: seven digits give 1 + 3 + 3, six digits give 3 +
    // 3.
    const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits.substr(0, head));
    for (std::size_t i = head; i < digits.size(); i += 3) {
        out += kNbsp;
        out.append(digits.substr(i, 3));
    }
    return out;
}

std::string grouped(std::int64_t n) {
    if (n < 0) return kMinus + grouped(std::to_string(-n));
    return grouped(std::to_string(n));
}

std::string grouped(const mpz_class& n) {
    if (n < 0) return kMinus + grouped(mpz_class(-n).get_str());
    return grouped(n.get_str());
}

namespace {
std::string scripted(std::int64_t n, const char* const (&digits)[10]) {
    std::string out;
    // Each decimal digit of n is replaced by its entry in the table.
    for (const char c : std::to_string(n)) out += c == '-' ? "⁻" : digits[c - '0'];
    return out;
}
} // namespace

std::string superscript(std::int64_t n) {
    static const char* const digits[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return scripted(n, digits);
}

std::string subscript(std::int64_t n) {
    static const char* const digits[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    return scripted(n, digits);
}

std::string product(const std::vector<std::int64_t>& factors) {
    // An empty product is written as "1".
    if (factors.empty()) return "1";
    std::string out;
    for (std::size_t i = 0; i < factors.size(); ++i) out += (i > 0 ? kTimes : "") + grouped(factors[i]);
    return out;
}

std::string powerProduct(const std::vector<std::int64_t>& factors) {
    if (factors.empty()) return "1";
    std::string out;
    for (std::size_t i = 0; i < factors.size();) {
        std::size_t j = i;
        while (j < factors.size() && factors[j] == factors[i]) ++j;
        out += (i > 0 ? kTimes : "") + grouped(factors[i]);
        if (j - i > 1) out += superscript(static_cast<std::int64_t>(j - i));
        i = j;
    }
    return out;
}

std::string list(const std::vector<std::int64_t>& numbers, std::string_view lastJoin) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The last join word goes only before the final item: {1, 2, 3} with "i" gives "1, 2 i 3".
        if (i > 0) out += i + 1 == numbers.size() ? std::string(" ") + std::string(lastJoin) + " " : ", ";
        out += grouped(numbers[i]);
    }
    return out;
}

std::string counted(std::int64_t n, std::string_view one, std::string_view few, std::string_view many) {
    // Only 1 takes "one". Units 2 to 4 take "few" unless the tens digit is 1. Everything else
    // takes "many": 22 "cyfry", 12 and 21 "cyfr".
    const std::int64_t units = n % 10, tens = n % 100 / 10;
    std::string_view form = many;
    if (n == 1)
        form = one;
    else if (units >= 2 && units <= 4 && tens != 1)
        form = few;
    return grouped(n) + " " + std::string(form);
}

std::string shortened(const mpz_class& n) {
    const std::string digits = n.get_str();
    if (digits.size() <= kWholeDigits) return grouped(digits);
    const std::string whole = grouped(digits);
    // The first four groups and the last one.
    std::size_t cut = 0;
    // Each find lands on a separator. cut ends just past the fourth one, and substr(0, cut - 2)
    // keeps the four groups before it.
    for (int groups = 0; groups < 4; ++groups) cut = whole.find(kNbsp, cut) + 2;
    const std::size_t last = whole.rfind(kNbsp);
    return whole.substr(0, cut - 2) + " … " + whole.substr(last + 2);
}

std::vector<std::string> digitRows(const mpz_class& n) {
    const std::string digits = n.get_str();
    std::vector<std::string> rows;
    // Rows of 30 digits aligned on the groups: the first row takes the odd rest.
    std::size_t first = digits.size() % 30;
    // With 65 digits, the rows have 5, 30 and 30 digits.
    if (first == 0) first = 30;
    // i jumps from 0 to first and then by 30.
    for (std::size_t i = 0; i < digits.size(); i = (i == 0 ? first : i + 30)) {
        const std::string row = digits.substr(i, i == 0 ? first : 30);
        std::string out;
        const std::size_t head = row.size() % 3 == 0 ? 3 : row.size() % 3;
        out += row.substr(0, head);
        for (std::size_t k = head; k < row.size(); k += 3) out.append(" ").append(row, k, 3);
        rows.push_back(out);
    }
    return rows;
}

std::size_t shownWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// For 60 and {2, 2, 3, 5}, the left numbers are 60, 30, 15, 5 and 1, each row followed by its
// factor. The final 1 has none.
std::vector<std::string> divisionColumn(std::int64_t n, const std::vector<std::int64_t>& factors) {
    std::vector<std::string> numbers;
    std::int64_t rest = n;
    for (std::int64_t f : factors) {
        numbers.push_back(grouped(rest));
        rest /= f;
    }
    numbers.push_back(grouped(rest));
    std::size_t width = 0;
    for (const auto& s : numbers) width = std::max(width, shownWidth(s));
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Left padding right-aligns every number to the widest one.
        std::string row = std::string(width - shownWidth(numbers[i]), ' ') + numbers[i] + " |";
        if (i < factors.size()) row.append(" ").append(grouped(factors[i]));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> sideBySide(const std::vector<std::string>& left,
                                    const std::vector<std::string>& right, std::size_t gap) {
    std::size_t width = 0;
    for (const auto& s : left) width = std::max(width, shownWidth(s));
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        std::string row = i < left.size() ? left[i] : std::string();
        // The right column starts gap characters past the widest left entry. A row with no right
        // entry stays unpadded.
        if (i < right.size()) row += std::string(width - shownWidth(row) + gap, ' ') + right[i];
        rows.push_back(row);
    }
    return rows;
}

std::vector<WorkingLine> windowRounding(const mpz_class& exact, const std::string& windowText) {
    const std::size_t e = windowText.find('E');
    // A window text without E needs no explanation, so the list is empty.
    if (e == std::string::npos) return {};
    std::string shown = windowText.substr(0, e);
    // The window writes a decimal comma; removing it leaves only the digits to compare.
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    const long shownExponent = std::stol(windowText.substr(e + 1));

    const std::string digits = exact.get_str();
    std::vector<WorkingLine> lines;
    const long size = static_cast<long>(digits.size());
    lines.push_back(textLine("Ta liczba ma " + counted(size, "cyfrę", "cyfry", "cyfr") +
                             ", a okno pokazuje najwyżej 15 cyfr znaczących: zaokrągla ją i dopisuje E" +
                             std::to_string(shownExponent) + ", co znaczy „razy 10" +
                             superscript(shownExponent) + "”."));
    // The exact value rounded to 15 significant digits, half up.
    mpz_class head(digits.substr(0, 15), 10);
    long exponent = size - 1;
    // Half up from the sixteenth digit. 17 digits "12345678901234567" give head 123456789012345,
    // and digit '6' lifts it to ...346 with exponent 16.
    if (size > 15 && digits[15] >= '5') head += 1;
    std::string rounded = head.get_str();
    // A carry from fifteen nines gives sixteen digits, so the exponent grows; stripping zeros
    // below then leaves "1".
    if (rounded.size() > 15) ++exponent;
    while (rounded.size() > 1 && rounded.back() == '0') rounded.pop_back();
    const auto mantissa = [](const std::string& d) {
        return d.size() > 1 ? d.substr(0, 1) + "," + d.substr(1) : d;
    };
    const std::string power = kTimes + std::string("10") + superscript(exponent);
    if (rounded == shown && exponent == shownExponent) {
        if (digits.size() <= kWholeDigits) {
            mpz_class back(rounded, 10);
            mpz_class scale;
            // Scales the rounded digits back to a whole number: 10 to the power of the exponent
            // minus the digits after the first.
            mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent) - (rounded.size() - 1));
            back *= scale;
            lines.push_back(equationLine(mantissa(rounded) + power + " = " + grouped(back), "Zaokrąglona: "));
        }
        lines.push_back(equationLine(shortened(exact) + " ≈ " + mantissa(rounded) + power));
    } else {
        // Reached when the window's digits or exponent differ from the exact value rounded here.
        lines.push_back(
            textLine("Okno mnoży liczby już zaokrąglone, więc jego ostatnie cyfry mogą się różnić "
                     "od dokładnych: pokazuje " +
                     mantissa(shown) + kTimes + "10" + superscript(shownExponent) +
                     ", a dokładna wartość zaokrąglona do 15 cyfr to " + mantissa(rounded) + power + "."));
    }
    return lines;
}

} // namespace kalkulin::workingtext
