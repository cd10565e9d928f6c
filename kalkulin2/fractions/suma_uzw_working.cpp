/*
 * Builds the worked solution of one operation on two common fractions as a list of text and
 * equation lines. The text overload first asks sumaAction whether the four fields are acceptable
 * and otherwise returns the notice alone. The integer overload moves a negative denominator's sign
 * into the numerator and stops early on division by zero. It then adds or subtracts over the least
 * common multiple of the denominators, or calls multiply, which cancels across and multiplies;
 * division first turns the divisor into its reciprocal. reduceAndSplit then appends the reduction
 * and the mixed number, and the last line repeats the result the window itself computes.
 */
#include "suma_uzw_working.h"

#include "common/logic/numtext.h"
#include "kalkulin2/working_text.h"

#include <gmpxx.h>

#include <string>

namespace kalkulin::fractions {

using namespace workingtext;

namespace {

// The fallback after the switch is reached only by a value outside the four listed operations.
const char* signOf(Operation op) {
    switch (op) {
    case Operation::Add: return " + ";
    case Operation::Subtract: return " \u2212 ";
    case Operation::Multiply: return " · ";
    case Operation::Divide: return " : ";
    }
    return " ";
}

// l/m as written after an operation sign: a negative fraction in parentheses.
std::string operand(const mpz_class& l, const mpz_class& m, bool second) {
    const std::string text = frac(l, m);
    // Only a second operand whose numerator and denominator differ in sign, and whose numerator is
    // not zero, is wrapped; for example l = −1, m = 2 as the second operand is parenthesised,
    // while 0 over −3 is not.
    return second && (l < 0) != (m < 0) && l != 0 ? "(" + text + ")" : text;
}

// The first factor stays bare and a negative second factor gets parentheses.
std::string product(const mpz_class& l1, const mpz_class& m1, const mpz_class& l2, const mpz_class& m2) {
    return operand(l1, m1, false) + " · " + operand(l2, m2, true);
}

// The result as the window shows it: its whole part (or a sign alone) and its
// proper fraction, written as one value: "5/6", "1 i 1/2", "−1/6", "−(3 i 1/2)", "2".
std::string shownValue(const SumaLines& shown) {
    // An empty numerator means the result is whole, with its value held in scale; otherwise scale
    // is empty for a proper fraction, a lone "-" for a negative proper fraction, or a signed whole
    // part.
    if (shown.numerator.empty()) return num(mpz_class(shown.scale, 10));
    const std::string fraction =
        num(mpz_class(shown.numerator, 10)) + "/" + num(mpz_class(shown.denominator, 10));
    if (shown.scale.empty()) return fraction;
    if (shown.scale == "-") return std::string(kMinus) + fraction;
    if (shown.scale[0] == '-')
        return std::string(kMinus) + "(" + num(mpz_class(shown.scale.substr(1), 10)) + " i " + fraction + ")";
    return num(mpz_class(shown.scale, 10)) + " i " + fraction;
}

// The steps after the operation: the reduction by the NWD and the mixed number.
void reduceAndSplit(std::vector<WorkingLine>& lines, const mpz_class& n, const mpz_class& q) {
    mpz_class g;
    // mpz_gcd is never negative, and for n = 0 it equals |q|, which is why the test below also
    // requires n != 0.
    mpz_gcd(g.get_mpz_t(), n.get_mpz_t(), q.get_mpz_t());
    mpq_class value(n, q);
    // canonicalize leaves value in lowest terms with a positive denominator; for n = 10 and q = 4,
    // g = 2, giving "NWD(10, 4) = 2" and "10/4 = 5/2".
    value.canonicalize();
    std::string current = frac(n, q);
    if (n != 0 && g > 1) {
        lines.push_back(equationLine(
            "NWD(" + num(mpz_class(abs(n))) + ", " + num(mpz_class(abs(q))) + ") = " + num(g), "Skracamy: "));
        lines.push_back(equationLine(current + " = " + frac(value)));
        current = frac(value);
    }
    // Taking the absolute numerator makes / and % give non-negative parts; for 5/2, a = 5 gives "2
    // i 1/2", and −5/2 gives the same wrapped after kMinus.
    if (value.get_den() != 1 && abs(value) > 1) {
        const mpz_class a = abs(value.get_num());
        const std::string mixed = num(mpz_class(a / value.get_den())) + " i " +
                                  frac(mpz_class(a % value.get_den()), value.get_den());
        lines.push_back(
            equationLine(current + " = " + (value < 0 ? std::string(kMinus) + "(" + mixed + ")" : mixed),
                         "Wyłączamy całości: "));
    }
}

// l1/m1 · l2/m2 with cancelling across, then the product.
void multiply(std::vector<WorkingLine>& lines, const mpz_class& l1, const mpz_class& m1, const mpz_class& l2,
              const mpz_class& m2) {
    // A zero factor skips cancelling, because a gcd with 0 would equal the other denominator.
    if (l1 == 0 || l2 == 0) {
        lines.push_back(textLine("Jeden z czynników jest zerem, więc iloczyn jest równy 0."));
        lines.push_back(equationLine(product(l1, m1, l2, m2) + " = 0"));
        return;
    }
    mpz_class g1, g2;
    // Cross gcds pair each numerator with the other denominator; for 2/3 · 9/4, g1 = gcd(2, 4) = 2
    // and g2 = gcd(9, 3) = 3, giving 1/1 · 3/2 = 3/2. The divisions below are exact, and signs
    // stay with the numerators.
    mpz_gcd(g1.get_mpz_t(), l1.get_mpz_t(), m2.get_mpz_t());
    mpz_gcd(g2.get_mpz_t(), l2.get_mpz_t(), m1.get_mpz_t());
    const mpz_class a1 = l1 / g1, b2 = m2 / g1, a2 = l2 / g2, b1 = m1 / g2;
    std::string chain = product(l1, m1, l2, m2);
    if (g1 > 1 || g2 > 1) {
        std::string how = "Skracamy na krzyż:";
        if (g1 > 1) how += " licznik " + num(l1) + " i mianownik " + num(m2) + " przez " + num(g1);
        if (g1 > 1 && g2 > 1) how += ";";
        if (g2 > 1) how += " licznik " + num(l2) + " i mianownik " + num(m1) + " przez " + num(g2);
        lines.push_back(textLine(how + "."));
        chain += " = " + product(a1, b1, a2, b2);
    }
    // After cancelling across, the product is still passed through reduceAndSplit, which also
    // writes the mixed number, here 3/2 = 1 i 1/2.
    const mpz_class n = a1 * a2, q = b1 * b2;
    chain += " = " + frac(n, q);
    lines.push_back(equationLine(chain, "Mnożymy liczniki i mianowniki: "));
    reduceAndSplit(lines, n, q);
}

} // namespace

Working sumaWorking(Operation op, std::int32_t l1, std::int32_t m1, std::int32_t l2, std::int32_t m2) {
    Working w;
    w.helpPage = "ulamki.html";
    // A minus typed into a denominator goes into its numerator: the same fraction.
    const bool flip1 = m1 < 0, flip2 = m2 < 0;
    // Widening to 64 bits before negating keeps the negation of the smallest 32-bit value from
    // overflowing.
    const mpz_class L1(flip1 ? -std::int64_t{l1} : l1), M1(flip1 ? -std::int64_t{m1} : m1);
    const mpz_class L2(flip2 ? -std::int64_t{l2} : l2), M2(flip2 ? -std::int64_t{m2} : m2);
    const std::string expression = operand(L1, M1, false) + signOf(op) + operand(L2, M2, true);
    w.title = expression;
    auto& lines = w.lines;
    // This note comes before every other step, including the division-by-zero notice.
    if (flip1 || flip2) lines.push_back(textLine("Minus z mianownika przenosimy do licznika."));

    // The raw l2 is tested, since moving a sign does not change whether the numerator is zero.
    if (op == Operation::Divide && l2 == 0) {
        lines.push_back(
            textLine("Dzielnik " + frac(L2, M2) + " jest równy zeru, a przez zero dzielić nie wolno."));
        lines.push_back(textLine(std::string("Wynik: ") + kNoValue));
        return w;
    }
    // The final line shows this value from operate on the raw inputs, not the value built up in
    // the steps below.
    const SumaLines shown = resultTexts(operate(op, l1, m1, l2, m2));

    if (op == Operation::Add || op == Operation::Subtract) {
        mpz_class e, common;
        // Dividing by e before multiplying keeps the intermediate small; for 1/4 + 1/6, e = 2,
        // common = 12, k1 = 3, k2 = 2, n1 = 3, n2 = 2, and the sum is 5/12.
        mpz_gcd(e.get_mpz_t(), M1.get_mpz_t(), M2.get_mpz_t());
        common = M1 / e * M2;
        const mpz_class k1 = M2 / e, k2 = M1 / e;
        const mpz_class n1 = L1 * k1, n2 = L2 * k2;
        // With equal denominators, e = M1, both factors are 1 and no expansion lines are written.
        if (M1 == M2) {
            lines.push_back(textLine("Ułamki mają wspólny mianownik " + num(M1) + "."));
        } else {
            lines.push_back(equationLine("NWW(" + num(M1) + ", " + num(M2) + ") = " + num(common),
                                         "Wspólny mianownik: "));
            // A fraction whose denominator already equals the common one is not expanded, for
            // example 1/2 in 1/2 + 1/4.
            if (k1 != 1)
                lines.push_back(equationLine(frac(L1, M1) + " = " + frac(n1, common),
                                             "Rozszerzamy pierwszy ułamek przez " + num(k1) + ": "));
            if (k2 != 1)
                lines.push_back(equationLine(frac(L2, M2) + " = " + frac(n2, common),
                                             "Rozszerzamy drugi ułamek przez " + num(k2) + ": "));
        }
        const mpz_class n = op == Operation::Add ? mpz_class(n1 + n2) : mpz_class(n1 - n2);
        std::string chain = expression;
        // The expanded operands enter the chain only when they differ from the written expression.
        if (M1 != M2) chain += " = " + operand(n1, common, false) + signOf(op) + operand(n2, common, true);
        chain += " = " + frac(n, common);
        lines.push_back(
            equationLine(chain, op == Operation::Add ? "Dodajemy liczniki: " : "Odejmujemy liczniki: "));
        reduceAndSplit(lines, n, common);
    } else if (op == Operation::Multiply) {
        multiply(lines, L1, M1, L2, M2);
    } else {
        // Dividing by l2/m2 is multiplying by m2/l2, its sign kept in the numerator.
        const mpz_class rl = L2 < 0 ? mpz_class(-M2) : M2, rm = L2 < 0 ? mpz_class(-L2) : L2;
        lines.push_back(equationLine(expression + " = " + product(L1, M1, rl, rm),
                                     "Dzielimy, mnożąc przez odwrotność dzielnika: "));
        multiply(lines, L1, M1, rl, rm);
    }
    lines.push_back(equationLine(expression + " = " + shownValue(shown), "Wynik: "));
    return w;
}

Working sumaWorking(Operation op, const std::string& licznik1, const std::string& mian1,
                    const std::string& licznik2, const std::string& mian2) {
    // The dereferences rely on sumaAction having accepted all four texts whenever it gives no
    // notice.
    const SumaAnswer answer = sumaAction(op, licznik1, mian1, licznik2, mian2);
    if (!answer.notice)
        return sumaWorking(op, *tryStrToInt(licznik1), *tryStrToInt(mian1), *tryStrToInt(licznik2),
                           *tryStrToInt(mian2));
    Working w;
    // A generic title is used, because no expression can be written from refused texts.
    w.title = "Działania na ułamkach zwykłych";
    w.helpPage = "ulamki.html";
    w.lines.push_back(textLine(*answer.notice));
    return w;
}

} // namespace kalkulin::fractions
