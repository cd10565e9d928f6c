/*
 * Checks a Working with exact arithmetic. checkWorking walks the lines, and checkEquation decodes
 * each Equation line from UTF-8, cuts it at its relation signs and has a recursive-descent Reader
 * turn each side into a Value: a GMP sum of rational multiples of canonical roots. Each side is
 * compared with the side read before it by the sign between them, and every relation that fails is
 * reported as text. A line "x = …" read while x has no value binds x for all later lines. Other
 * kinds of line, and the words before a formula, are only checked for a stray "=".
 */
#include "working_check.h"

#include <gmpxx.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>

namespace kalkulin::reference {
namespace {

// Thrown by decoding, reading and the arithmetic below. It is caught per side in checkEquation, or
// per line in checkWorking when it is thrown outside the Reader, as bad UTF-8 or an order between
// roots are.
struct ReadError {
    std::string what;
};

// ---------------------------------------------------------------- UTF-8

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        // The high bits of the lead byte give the count of continuation bytes, and its low bits
        // give the first bits of the code point. Each continuation byte 10xxxxxx adds six more, so
        // a two-byte form carries 5 + 6 = 11 bits.
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            throw ReadError{"not UTF-8"};
        }
        // A sequence that would run past the end of the text is refused before its continuation
        // bytes are read.
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) throw ReadError{"not UTF-8"};
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) throw ReadError{"not UTF-8"};
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encode(std::u32string_view s) {
    std::string out;
    for (const char32_t c : s) {
        // Each range takes the shortest form: below 0x80 one byte, below 0x800 two, below 0x10000
        // three, else four. The lead byte is marked 0, 110, 1110 or 11110, and each further byte
        // 10 followed by six bits.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// ---------------------------------------------------------------- values
// A value is a sum of terms c·ᵏ√r: c rational, r a whole number above 1 with no
// k-th power in it and no common root to take (⁴√4 is written √2), or k = r = 1
// for the rational part. Written so, two values are equal exactly when their
// terms are.

struct Key {
    // The root degree. It is 1 only for the rational part, whose radicand is then 1, so Key{} is
    // that part's key.
    unsigned long k = 1;
    mpz_class r = 1;
};
// Orders by degree, then by radicand. canonicalRoot returns a degree of 2 or more for every real
// root, so the rational term of degree 1 sorts first, which asRational relies on.
struct KeyLess {
    bool operator()(const Key& a, const Key& b) const {
        if (a.k != b.k) return a.k < b.k;
        return cmp(a.r, b.r) < 0;
    }
};
using Value = std::map<Key, mpq_class, KeyLess>;

// The most bits powz lets a power have. Since 10 takes 4 bits, 10^e is refused once 4·e passes
// this, that is for e above 1 048 576.
constexpr unsigned long kMaxBits = 1UL << 22;

Value rational(const mpq_class& q) {
    Value v;
    // A zero coefficient is never stored, so the empty map is zero and two equal values hold the
    // same terms.
    if (q != 0) v[Key{}] = q;
    return v;
}

bool isRational(const Value& v) {
    return v.empty() || (v.size() == 1 && v.begin()->first.k == 1);
}

mpq_class asRational(const Value& v) {
    // The coefficient of the first term, which is the rational value only when isRational holds.
    // Callers test that alongside.
    return v.empty() ? mpq_class(0) : v.begin()->second;
}

bool equal(const Value& a, const Value& b) {
    // Both maps are ordered by KeyLess, so walking them in step compares each term with its
    // counterpart.
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first.k != j->first.k || i->first.r != j->first.r || i->second != j->second) return false;
    return true;
}

void addTerm(Value& v, const Key& key, const mpq_class& c) {
    // The coefficient is created at 0 when the key is new. A sum that cancels to 0 is erased,
    // which keeps the rule that no stored coefficient is zero.
    auto [it, fresh] = v.try_emplace(key, 0);
    it->second += c;
    if (it->second == 0) v.erase(it);
}

Value add(Value a, const Value& b) {
    for (const auto& [key, c] : b) addTerm(a, key, c);
    return a;
}

Value negate(Value a) {
    // Negating keeps every coefficient nonzero, so the invariant holds without a check.
    for (auto& term : a) term.second = -term.second;
    return a;
}

// The prime powers of n (n >= 1). Past the trial divisors, what is left is taken
// whole, or as a perfect power of a number taken whole.
std::vector<std::pair<mpz_class, unsigned long>> factors(mpz_class n) {
    std::vector<std::pair<mpz_class, unsigned long>> out;
    // The trial divisors are 2, then the odd numbers below 200 000, stopping once d² passes what
    // is left. Each divisor is divided out fully, so a composite divisor such as 9 never divides.
    for (unsigned long d = 2; d < 200000 && mpz_class(d) * d <= n; d += (d == 2 ? 1 : 2)) {
        unsigned long e = 0;
        while (mpz_divisible_ui_p(n.get_mpz_t(), d) != 0) {
            mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), d);
            ++e;
        }
        if (e > 0) out.emplace_back(mpz_class(d), e);
    }
    if (n > 1) {
        // The highest exponent is tried first, so a leftover p⁶ comes out as (p, 6) and not as
        // (p³, 2). mpz_root returns nonzero only for an exact root.
        for (unsigned long j = 64; j >= 2; --j) {
            mpz_class root;
            if (mpz_root(root.get_mpz_t(), n.get_mpz_t(), j) != 0) {
                out.emplace_back(root, j);
                return out;
            }
        }
        out.emplace_back(n, 1);
    }
    return out;
}

// ˡ√R (R >= 1) written as out · ᵏ√r.
std::pair<mpz_class, Key> canonicalRoot(unsigned long l, const mpz_class& radicand) {
    // A radicand of 1 or a degree of 1 is rational as it stands, and an exact l-th root is
    // returned whole.
    if (radicand == 1 || l == 1) return {radicand, Key{}};
    mpz_class whole;
    if (mpz_root(whole.get_mpz_t(), radicand.get_mpz_t(), l) != 0) return {whole, Key{}};
    mpz_class out = 1;
    std::vector<std::pair<mpz_class, unsigned long>> left;
    unsigned long g = l;
    // Each prime power pᵉ puts p^(e div l) outside and p^(e mod l) inside, and g becomes the gcd
    // of l with every leftover exponent. For √72 = √(2³·3²): out is 2·3 = 6, 2¹ is left, g is 1,
    // giving 6·√2.
    for (auto& [p, e] : factors(radicand)) {
        mpz_class part;
        mpz_pow_ui(part.get_mpz_t(), p.get_mpz_t(), e / l);
        out *= part;
        if (e % l != 0) {
            left.emplace_back(p, e % l);
            g = std::gcd(g, e % l);
        }
    }
    if (left.empty()) return {out, Key{}};
    // Dividing the degree and every leftover exponent by g takes the common root. ⁴√4 = ⁴√2² has g
    // = gcd(4, 2) = 2, which gives degree 2 and radicand 2, that is √2.
    Key key{l / g, 1};
    for (auto& [p, e] : left) {
        mpz_class part;
        mpz_pow_ui(part.get_mpz_t(), p.get_mpz_t(), e / g);
        key.r *= part;
    }
    return {out, key};
}

mpz_class powz(const mpz_class& b, unsigned long e) {
    // A power whose bit length would pass kMaxBits throws a ReadError before any work; an exponent
    // of 0 or 1 is never refused.
    if (e > 1 && mpz_sizeinbase(b.get_mpz_t(), 2) * e > kMaxBits)
        throw ReadError{"a number too large to check"};
    mpz_class out;
    mpz_pow_ui(out.get_mpz_t(), b.get_mpz_t(), e);
    return out;
}

std::pair<mpz_class, Key> keyProduct(const Key& a, const Key& b) {
    // Both roots are brought to the degree l = lcm(a.k, b.k), since ᵃ√x·ᵇ√y = ˡ√(x^(l/a)·y^(l/b)).
    // √2·∛2 gives ⁶√(2³·2²) = ⁶√32, and √2·√2 gives √4 = 2 under the rational key.
    const unsigned long l = std::lcm(a.k, b.k);
    return canonicalRoot(l, powz(a.r, l / a.k) * powz(b.r, l / b.k));
}

Value multiply(const Value& a, const Value& b) {
    // Every pair of terms is multiplied out, and addTerm merges the products that land on the same
    // root, dropping those that cancel.
    Value out;
    for (const auto& [ka, ca] : a)
        for (const auto& [kb, cb] : b) {
            auto [whole, key] = keyProduct(ka, kb);
            addTerm(out, key, ca * cb * mpq_class(whole));
        }
    return out;
}

Value inverse(const Value& v) {
    // Only a single term can be inverted: zero and sums throw.
    if (v.empty()) throw ReadError{"division by zero"};
    if (v.size() != 1) throw ReadError{"division by a sum of roots"};
    const auto& [key, c] = *v.begin();
    // 1/(c·ᵏ√r) = ᵏ√(r^(k−1)) / (c·r)
    auto [whole, k2] = canonicalRoot(key.k, powz(key.r, key.k - 1));
    Value out;
    addTerm(out, k2, mpq_class(whole) / (c * mpq_class(key.r)));
    return out;
}

Value divide(const Value& a, const Value& b) {
    return multiply(a, inverse(b));
}

Value power(Value base, long e) {
    // A rational base is raised exactly by raising its numerator and denominator to |e| and
    // inverting for a negative e. Zero with e ≤ 0 throws, and zero to a positive power stays the
    // empty value.
    if (isRational(base)) {
        const mpq_class q = asRational(base);
        if (q == 0) {
            if (e == 0) throw ReadError{"0⁰ has no value"};
            if (e < 0) throw ReadError{"division by zero"};
            return {};
        }
        const unsigned long m = static_cast<unsigned long>(e < 0 ? -e : e);
        mpq_class out(powz(q.get_num(), m), powz(q.get_den(), m));
        out.canonicalize();
        return rational(e < 0 ? mpq_class(1 / out) : out);
    }
    // A root term is inverted first, where a sum throws. It is then multiplied into 1 at most 64
    // times.
    if (e < 0) {
        base = inverse(base);
        e = -e;
    }
    if (e > 64) throw ReadError{"a power of a root too large to check"};
    Value out = rational(1);
    for (long i = 0; i < e; ++i) out = multiply(out, base);
    return out;
}

// ᵐ√v of a single term c·ᵏ√r.
Value root(const Value& v, unsigned long m) {
    // Only degrees 2 to 1000 are taken. Zero gives zero, and a sum of roots throws.
    if (m < 2 || m > 1000) throw ReadError{"a root degree out of reach"};
    if (v.empty()) return {};
    if (v.size() != 1) throw ReadError{"a root of a sum of roots"};
    const auto& [key, c0] = *v.begin();
    bool negative = c0 < 0;
    // An odd root of a negative term is the negated root of its magnitude, so ∛(−8) is −2.
    if (negative && m % 2 == 0) throw ReadError{"an even root of a negative number"};
    const mpq_class c = negative ? mpq_class(-c0) : c0;
    mpz_class num = c.get_num(), den = c.get_den();
    // ᵐ√(a/b) = ᵐ√(a·b^(m−1)) / b
    auto [w1, k1] = canonicalRoot(m, num * powz(den, m - 1));
    // The root already present nests: ᵐ√(ᵏ√r) = ᵐᵏ√r, after which keyProduct joins it with the
    // root of the rational part.
    auto [w2, k2] = canonicalRoot(m * key.k, key.r);
    auto [w3, k3] = keyProduct(k1, k2);
    // For ∛(1/4): ∛(1·4²) = ∛16 = 2·∛2, the rational key stays 1, and 2/4 leaves ½·∛2.
    mpq_class coeff(w1 * w2 * w3, den);
    coeff.canonicalize();
    Value out;
    addTerm(out, k3, negative ? mpq_class(-coeff) : coeff);
    return out;
}

std::string superscriptNumber(unsigned long n) {
    // Maps the decimal digits of n one by one to superscripts, so 12 becomes ¹².
    static const char32_t digits[] = {U'⁰', U'¹', U'²', U'³', U'⁴', U'⁵', U'⁶', U'⁷', U'⁸', U'⁹'};
    std::u32string out;
    for (const char ch : std::to_string(n)) out.push_back(digits[ch - '0']);
    return encode(out);
}

std::string minusSign(std::string s) {
    // GMP writes a leading ASCII '-'. The Reader takes only '−' as a minus sign, so shown values
    // use that sign too.
    if (!s.empty() && s[0] == '-') s.replace(0, 1, "−");
    return s;
}

// Terms come in KeyLess order, joined by " + " even when negative: 3 and −½·√2 show as "3 +
// −1/2·√2". A coefficient of 1 is left out, −1 shows as "−" alone, and degree 2 carries no index.
std::string show(const Value& v) {
    if (v.empty()) return "0";
    std::string out;
    for (const auto& [key, c] : v) {
        if (!out.empty()) out += " + ";
        if (key.k == 1) {
            out += minusSign(c.get_str());
            continue;
        }
        if (c == -1)
            out += "−";
        else if (c != 1)
            out += minusSign(c.get_str()) + "·";
        out += (key.k == 2 ? std::string() : superscriptNumber(key.k)) + "√" + key.r.get_str();
    }
    return out;
}

// ---------------------------------------------------------------- reading

bool isSpace(char32_t c) {
    // Plain, no-break, narrow no-break and thin spaces all count as blanks, and so does a tab.
    return c == U' ' || c == U'\u00A0' || c == U'\u202F' || c == U'\u2009' || c == U'\t';
}
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
// ¹, ² and ³ sit apart from the other superscript digits in Unicode, while ⁴ to ⁹ are consecutive,
// hence the separate cases. Anything else gives −1.
int superscriptDigit(char32_t c) {
    switch (c) {
    case U'⁰': return 0;
    case U'¹': return 1;
    case U'²': return 2;
    case U'³': return 3;
    default: return (c >= U'⁴' && c <= U'⁹') ? static_cast<int>(c - U'⁴') + 4 : -1;
    }
}
int subscriptDigit(char32_t c) {
    // The subscript digits ₀ to ₉ are consecutive, so one subtraction gives the value.
    return (c >= U'₀' && c <= U'₉') ? static_cast<int>(c - U'₀') : -1;
}
bool isRootSign(char32_t c) {
    return c == U'√' || c == U'∛' || c == U'∜';
}

// The canonical Roman numeral of 1..3999, by the place values.
std::string romanOf(int n) {
    // n must lie in 1..3999, or the thousands index runs past its table. romanNumber checks the
    // range before calling.
    static const char* const thousands[] = {"", "M", "MM", "MMM"};
    static const char* const hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    static const char* const tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static const char* const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return std::string(thousands[n / 1000]) + hundreds[n / 100 % 10] + tens[n / 10 % 10] + units[n % 10];
}

int romanLetter(char32_t c) {
    // 0 for any other character, which is how primary tells whether a run of capitals is all
    // Roman.
    switch (c) {
    case U'I': return 1;
    case U'V': return 5;
    case U'X': return 10;
    case U'L': return 50;
    case U'C': return 100;
    case U'D': return 500;
    case U'M': return 1000;
    default: return 0;
    }
}

// A recursive-descent reader of one side of an equation, with one level per binding strength: sum,
// product, fraction, signedFactor, postfix, primary. Each level calls the next for its operands,
// so "+" and "−" bind loosest and "!" and "%" bind tightest. It reads into an exact Value and
// throws ReadError at the first thing it cannot read.
class Reader {
public:
    // x_ is kept as a reference, so the Reader must not outlive the optional it was given.
    Reader(std::u32string_view text, const std::optional<Value>& x) : s_(text), x_(x) {}

    // The whole text must be one sum, and anything left after it other than blanks fails.
    Value whole() {
        Value v = sum();
        skip();
        if (pos_ != s_.size()) fail("unexpected sign");
        return v;
    }

private:
    std::u32string_view s_;
    const std::optional<Value>& x_;
    std::size_t pos_ = 0;
    // Whether a comma after digits is a decimal comma. NWD and NWW turn it off so that the comma
    // parts their numbers, and parentheses turn it back on.
    bool decimals_ = true;

    // U+0000 past the end, which none of the checks below takes for a sign, a digit or a blank.
    char32_t peek(std::size_t ahead = 0) const { return pos_ + ahead < s_.size() ? s_[pos_ + ahead] : U'\0'; }
    void skip() {
        while (isSpace(peek())) ++pos_;
    }
    [[noreturn]] void fail(const std::string& what) const {
        // The message quotes the text left from the current position.
        throw ReadError{what + " at \"" + encode(s_.substr(std::min(pos_, s_.size()))) + "\""};
    }
    void expect(char32_t c, const char* what) {
        skip();
        if (peek() != c) fail(std::string("expected ") + what);
        ++pos_;
    }

    Value sum() {
        Value v = product();
        for (;;) {
            skip();
            // Only '+' and the minus sign '−' continue a sum. An ASCII '-' ends it, and whole()
            // then fails.
            if (peek() == U'+') {
                ++pos_;
                v = add(std::move(v), product());
            } else if (peek() == U'−') {
                ++pos_;
                v = add(std::move(v), negate(product()));
            } else {
                return v;
            }
        }
    }

    Value product() {
        Value v = fraction();
        for (;;) {
            skip();
            const char32_t c = peek();
            if (c == U'·') {
                ++pos_;
                v = multiply(v, fraction());
            } else if (c == U':') {
                ++pos_;
                v = divide(v, fraction());
            } else if (c == U'z' && pos_ > 0 && isSpace(s_[pos_ - 1]) && isSpace(peek(1))) {
                ++pos_; // "12,5% z 80": of
                v = multiply(v, fraction());
            } else {
                return v;
            }
        }
    }

    // "a/b" is a fraction: its bar binds closer than "·" and ":", so that
    // "3/4 : 5/8" divides one fraction by the other.
    Value fraction() {
        // Bars chain from the left, so 1/2/4 is (1/2)/4 = 1/8.
        Value v = signedFactor();
        for (;;) {
            skip();
            if (peek() != U'/') return v;
            ++pos_;
            v = divide(v, signedFactor());
        }
    }

    Value signedFactor() {
        skip();
        // A leading minus negates everything up to and including the exponent, so −2² reads as
        // −(2²) = −4.
        if (peek() == U'−') {
            ++pos_;
            return negate(signedFactor());
        }
        Value v = postfix();
        // The exponent must follow with no blank, and "⁻" makes it negative, so 2⁻¹ = 1/2. It
        // applies after "!" and "%": 3!² is 36.
        if (superscriptDigit(peek()) >= 0 || peek() == U'⁻') {
            bool negative = false;
            if (peek() == U'⁻') {
                negative = true;
                ++pos_;
            }
            const long e = static_cast<long>(superscriptInt());
            v = power(std::move(v), negative ? -e : e);
        }
        return v;
    }

    unsigned long superscriptInt() {
        unsigned long n = 0;
        int count = 0;
        while (superscriptDigit(peek()) >= 0) {
            // At most six digits, so e stays below 10⁶ and its negation fits in a long.
            if (++count > 6) fail("an exponent too large");
            n = n * 10 + static_cast<unsigned long>(superscriptDigit(peek()));
            ++pos_;
        }
        if (count == 0) fail("expected an exponent");
        return n;
    }

    Value postfix() {
        // '!' and '%' may repeat, and both bind tighter than an exponent. 50% is 50·1/100 = 1/2.
        Value v = primary(true);
        for (;;) {
            if (peek() == U'!') {
                ++pos_;
                v = factorial(v);
            } else if (peek() == U'%') {
                ++pos_;
                v = multiply(v, rational(mpq_class(1, 100)));
            } else {
                return v;
            }
        }
    }

    Value factorial(const Value& v) {
        const mpq_class q = asRational(v);
        // Only whole numbers from 0 to 20000 are taken, which keeps mpz_fac_ui small and makes
        // get_ui exact.
        if (!isRational(v) || q.get_den() != 1 || q < 0 || q > 20000)
            fail("a factorial of no whole number in reach");
        mpz_class out;
        mpz_fac_ui(out.get_mpz_t(), q.get_num().get_ui());
        return rational(mpq_class(out));
    }

    bool rootAhead() const {
        // Superscript digits may stand only before '√', as in ³√8. Without digits, '∛' and '∜'
        // count too. The position does not move.
        std::size_t i = pos_;
        while (i < s_.size() && superscriptDigit(s_[i]) >= 0) ++i;
        return i < s_.size() && (s_[i] == U'√' || (i == pos_ && isRootSign(s_[i])));
    }

    Value rootTerm() {
        unsigned long degree = 2;
        // The degree comes from the superscript digits, or is 2 without them; '∛' and '∜' set it
        // to 3 and 4.
        if (superscriptDigit(peek()) >= 0) degree = superscriptInt();
        const char32_t sign = peek();
        ++pos_;
        if (sign == U'∛')
            degree = 3;
        else if (sign == U'∜')
            degree = 4;
        // The radicand is a single primary read without juxtaposition, so √2·3 takes the root of 2
        // alone.
        return root(primary(false), degree);
    }

    Value primary(bool juxtapose) {
        skip();
        const char32_t c = peek();
        // Parentheses read a full sum with decimal commas on again, even inside NWD(…). The former
        // setting comes back after ')'.
        if (c == U'(') {
            ++pos_;
            const bool saved = decimals_;
            decimals_ = true;
            Value v = sum();
            expect(U')', "\")\"");
            decimals_ = saved;
            return v;
        }
        if (rootAhead()) return rootTerm();
        // 'x' is the variable only when no letter follows it. Its value is the one bound by an
        // earlier line.
        if (c == U'x' && !isUpper(peek(1)) && !(peek(1) >= U'a' && peek(1) <= U'z')) {
            ++pos_;
            if (!x_) fail("x has no value yet");
            return *x_;
        }
        // Checked before the run of capitals below, which would otherwise read NWD or NWW as a
        // word.
        if (s_.substr(pos_, 4) == U"NWD(" || s_.substr(pos_, 4) == U"NWW(") return gcdOrLcm();
        if (!isDigit(c) && !isUpper(c)) fail("expected a number");
        std::size_t end = pos_;
        bool allDigits = true, allRoman = true;
        // The longest run of digits and capitals decides the kind. A subscript after it makes a
        // number in a base, all Roman letters a Roman numeral, all digits a decimal, and anything
        // else fails: "MC" is Roman, "12" decimal, "1A" unknown.
        while (end < s_.size() && (isDigit(s_[end]) || isUpper(s_[end]))) {
            allDigits = allDigits && isDigit(s_[end]);
            allRoman = allRoman && romanLetter(s_[end]) > 0;
            ++end;
        }
        if (end < s_.size() && subscriptDigit(s_[end]) >= 0) return inBase(end);
        if (allRoman) return romanNumber(end);
        if (!allDigits) fail("an unknown word");
        Value v = number();
        if (juxtapose && rootAhead()) v = multiply(v, rootTerm()); // 6√2
        return v;
    }

    Value gcdOrLcm() {
        // The third character is 'D' or 'W', since primary matched "NWD(" or "NWW(".
        const bool lcm = s_[pos_ + 2] == U'W';
        pos_ += 4;
        const bool saved = decimals_;
        decimals_ = false; // "NWD(84,36)": the comma parts the numbers
        std::vector<mpz_class> args;
        for (;;) {
            const Value v = sum();
            const mpq_class q = asRational(v);
            // Each argument is a full sum, and its value must be a whole number of at least 0.
            if (!isRational(v) || q.get_den() != 1 || q < 0) fail("NWD and NWW take whole numbers");
            args.push_back(q.get_num());
            skip();
            if (peek() != U',') break;
            ++pos_;
        }
        expect(U')', "\")\"");
        decimals_ = saved;
        if (args.size() < 2) fail("NWD and NWW take two numbers or more");
        // Folds from the left: NWD(84,36) = 12 and NWW(4,6) = 12. A gcd with 0 is the other
        // number.
        mpz_class out = args[0];
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (lcm)
                mpz_lcm(out.get_mpz_t(), out.get_mpz_t(), args[i].get_mpz_t());
            else
                mpz_gcd(out.get_mpz_t(), out.get_mpz_t(), args[i].get_mpz_t());
        }
        return rational(mpq_class(out));
    }

    Value inBase(std::size_t end) {
        // The run before the subscript holds the digits, and the one or two subscript digits after
        // it give the base.
        const std::u32string_view digits = s_.substr(pos_, end - pos_);
        pos_ = end;
        unsigned long base = 0;
        int count = 0;
        while (subscriptDigit(peek()) >= 0) {
            if (++count > 2) fail("a base too large");
            base = base * 10 + static_cast<unsigned long>(subscriptDigit(peek()));
            ++pos_;
        }
        if (base < 2 || base > 36) fail("a base outside 2..36");
        std::string text;
        for (const char32_t d : digits) {
            // 0–9 and A–Z give the digit values 0 to 35, and each must be below the base: FF₁₆ is
            // 255, while 2₂ fails.
            const unsigned long value = isDigit(d) ? d - U'0' : d - U'A' + 10;
            if (value >= base) fail("a digit the base does not have");
            text.push_back(static_cast<char>(d));
        }
        return rational(mpq_class(mpz_class(text, static_cast<int>(base))));
    }

    Value romanNumber(std::size_t end) {
        const std::u32string_view letters = s_.substr(pos_, end - pos_);
        // A letter smaller than the next one is subtracted: MCMXC = 1000 − 100 + 1000 − 10 + 100 =
        // 1990.
        int value = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const int here = romanLetter(letters[i]);
            const int next = i + 1 < letters.size() ? romanLetter(letters[i + 1]) : 0;
            value += here < next ? -here : here;
        }
        // Only the canonical spelling passes: IIII sums to 4, but 4 is written IV. The range is
        // tested first, so romanOf always gets a valid n.
        if (value < 1 || value > 3999 || romanOf(value) != encode(letters))
            fail("a Roman numeral not written as the rules say");
        pos_ = end;
        return rational(mpq_class(value));
    }

    // Digits with groups of three after no-break spaces: "254 091".
    std::string wholeDigits() {
        std::string out;
        while (isDigit(peek())) {
            out.push_back(static_cast<char>(peek()));
            ++pos_;
        }
        // Groups may follow only a first run of one to three digits. Each group is a no-break
        // space and exactly three digits with no fourth after them, so "1234 567" stops after
        // 1234. A plain space never joins groups.
        if (out.size() <= 3) {
            while (peek() == U'\u00A0' && isDigit(peek(1)) && isDigit(peek(2)) && isDigit(peek(3)) &&
                   !isDigit(peek(4))) {
                for (std::size_t k = 1; k <= 3; ++k) out.push_back(static_cast<char>(peek(k)));
                pos_ += 4;
            }
        }
        return out;
    }

    Value number() {
        const mpz_class whole(wholeDigits(), 10);
        // A decimal comma needs decimals_ and a digit or '(' after it, so the comma in NWD(84,36)
        // and a comma ending a number are left alone.
        if (decimals_ && peek() == U',' && (isDigit(peek(1)) || peek(1) == U'(')) {
            ++pos_;
            std::string fraction;
            while (isDigit(peek())) {
                fraction.push_back(static_cast<char>(peek()));
                ++pos_;
            }
            std::string period;
            if (peek() == U'(') {
                ++pos_;
                while (isDigit(peek())) {
                    period.push_back(static_cast<char>(peek()));
                    ++pos_;
                }
                if (period.empty() || peek() != U')') fail("a period not closed");
                ++pos_;
            }
            // The value is the fraction digits over 10ⁿ plus the period over 10ⁿ·(10^p − 1), where
            // n and p are their digit counts. 0,1(6) is 1/10 + 6/90 = 1/6, and 0,(3) is 3/9 = 1/3.
            const mpz_class scale = powz(10, fraction.size());
            mpq_class v(whole * scale + (fraction.empty() ? mpz_class(0) : mpz_class(fraction, 10)), scale);
            if (!period.empty()) {
                const mpz_class repeat = powz(10, period.size()) - 1;
                v += mpq_class(mpz_class(period, 10), scale * repeat);
            }
            v.canonicalize();
            return rational(v);
        }
        // "2 i 18 097/33 300": a whole part and a fraction
        const std::size_t back = pos_;
        // A whole number, a blank, "i", a blank and digits begin a mixed number, so 2 i 1/4 is
        // 9/4. When the digits are missing, the position goes back to just after the whole number.
        if (isSpace(peek())) {
            skip();
            if (peek() == U'i' && isSpace(peek(1))) {
                ++pos_;
                skip();
                if (isDigit(peek())) {
                    const mpz_class top(wholeDigits(), 10);
                    if (peek() != U'/') fail("a mixed number without its fraction");
                    ++pos_;
                    if (!isDigit(peek())) fail("a mixed number without its denominator");
                    const mpz_class bottom(wholeDigits(), 10);
                    // A zero denominator is refused before an mpq_class is built on it.
                    if (bottom == 0) fail("division by zero");
                    mpq_class v(top, bottom);
                    v.canonicalize();
                    return rational(v + whole);
                }
            }
            pos_ = back;
        }
        return rational(mpq_class(whole));
    }
};

std::u32string_view trim(std::u32string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool isRelation(char32_t c) {
    // The seven relation signs that cut a line into sides.
    return c == U'=' || c == U'≈' || c == U'<' || c == U'>' || c == U'≤' || c == U'≥' || c == U'≠';
}

// Whether `a sign b` holds; an order only between rational values.
bool holds(const Value& a, char32_t sign, const Value& b) {
    // = and ≠ compare terms and work for any values. The orders throw unless both sides are
    // rational.
    if (sign == U'=') return equal(a, b);
    if (sign == U'≠') return !equal(a, b);
    if (!isRational(a) || !isRational(b)) throw ReadError{"an order between roots"};
    const int c = cmp(asRational(a), asRational(b));
    switch (sign) {
    case U'<': return c < 0;
    case U'>': return c > 0;
    case U'≤': return c <= 0;
    default: return c >= 0; // ≥
    }
}

// The faults of one Equation line, reading and binding x as it goes.
std::optional<std::string> checkEquation(const std::string& text, std::optional<Value>& x) {
    // The line is cut at every relation sign, so there is always one segment more than there are
    // signs: "a = b ≈ c" gives three segments and the signs '=' and '≈'.
    const std::u32string line = decode(text);
    std::vector<std::u32string_view> segments;
    std::vector<char32_t> signs; // signs[i] stands between segments i and i + 1
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || isRelation(line[i])) {
            segments.push_back(std::u32string_view(line).substr(start, i - start));
            if (i < line.size()) signs.push_back(line[i]);
            start = i + 1;
        }
    }
    // '≈' may only be the last sign, and the value after it is not read, since it is rounded.
    for (std::size_t i = 0; i + 1 < signs.size(); ++i)
        if (signs[i] == U'≈') return "\"≈\" before the last value";
    std::size_t checked = segments.size();
    if (!signs.empty() && signs.back() == U'≈') --checked; // the rounded value the window shows
    if (signs.empty()) return "no \"=\" in an equation";

    // x is bound when it has no value and the first side is just "x". That side is then skipped,
    // and any later "x" in the same line fails as having no value.
    const bool binds = !x && trim(segments[0]) == U"x";
    std::optional<Value> anchor; // the last value read
    std::size_t anchorAt = 0;    // its segment
    for (std::size_t i = binds ? 1 : 0; i < checked; ++i) {
        const std::u32string_view segment = trim(segments[i]);
        if (segment.empty())
            return "an empty side of \"" + encode(std::u32string(1, signs[i == 0 ? 0 : i - 1])) + "\"";
        if (segment.find(U'…') != std::u32string_view::npos) continue; // digits left out: not evaluated
        Value v;
        try {
            // A reading fault is returned as text that quotes the side. Only the first fault of a
            // line is ever returned.
            v = Reader(segment, x).whole();
        } catch (const ReadError& e) {
            return "cannot read \"" + encode(segment) + "\": " + e.what;
        }
        if (anchor) {
            // Next to the last value its own sign holds; across a value left out,
            // only a chain of "=" says anything.
            bool onlyEquals = true;
            // In "a = 1,41… = b" every sign from a to b is '=', so a = b is checked. In "a < 1,4…
            // = b" nothing is checked.
            for (std::size_t k = anchorAt; k < i; ++k) onlyEquals = onlyEquals && signs[k] == U'=';
            const char32_t sign = anchorAt + 1 == i ? signs[anchorAt] : (onlyEquals ? U'=' : U'\0');
            if (sign != U'\0' && !holds(*anchor, sign, v))
                return show(*anchor) +
                       (sign == U'=' ? " ≠ " : " is not " + encode(std::u32string(1, sign)) + " ") + show(v);
        }
        // The anchor moves to each side that is read, so every comparison is with the nearest side
        // read before it.
        anchor = std::move(v);
        anchorAt = i;
    }
    if (binds) {
        // A binding line needs '=' right after x and at least one side read. x takes the last
        // value read, so "x = 3/4 : 5/8 = 6/5" binds 6/5.
        if (!anchor || signs[0] != U'=') return "x gets no value";
        x = anchor;
    }
    return std::nullopt;
}

} // namespace

// x starts unbound and carries across lines. Once bound it is never rebound, since checkEquation
// binds only an unbound x.
std::vector<std::string> checkWorking(const kalkulin::Working& working) {
    std::vector<std::string> faults;
    std::optional<Value> x;
    for (std::size_t i = 0; i < working.lines.size(); ++i) {
        const WorkingLine& line = working.lines[i];
        // Each fault is prefixed with the one-based position of the line and its text.
        const std::string where = "line " + std::to_string(i + 1) + ": " + line.text + ": ";
        // A line of any other kind is only checked for an '='.
        if (line.kind != WorkingLine::Kind::Equation) {
            if (line.text.find('=') != std::string::npos)
                faults.push_back(where + "\"=\" outside an equation");
            continue;
        }
        if (line.lead.find('=') != std::string::npos) {
            faults.push_back(where + "\"=\" in the words before the formula");
            continue;
        }
        // A ReadError thrown outside the Reader, by decode or by an order between roots in holds,
        // is caught here and becomes this line's fault.
        try {
            if (auto fault = checkEquation(line.text, x)) faults.push_back(where + *fault);
        } catch (const ReadError& e) {
            faults.push_back(where + e.what);
        }
    }
    return faults;
}

} // namespace kalkulin::reference
