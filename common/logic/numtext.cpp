/*
 * Converts between texts and numbers: strict 32-bit integer reading with a failure report, integer
 * text, a general number text of at most 15 digits rounded from 18 printed significant digits, and
 * a decimal reader that rewrites comma input into the form std::from_chars reads. strToInt and
 * digitsToInt both rest on tryStrToInt and throw Failure carrying invalidIntegerMessage when it
 * yields nothing.
 */
#include "numtext.h"

#include "failure.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace kalkulin {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string invalidIntegerMessage(std::string_view text) {
    std::string message = "'";
    message.append(text).append("' is not a valid integer value");
    return message;
}

std::optional<std::int32_t> tryStrToInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    // The sign is taken first, so a lone "+" or "-" leaves i at the end and is refused exactly
    // like the empty text.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The bound is 2^31 rather than 2^31 − 1, so "-2147483648" survives until it is negated;
        // the later check then refuses only the positive 2147483648.
        if (value > 2147483648LL) return std::nullopt; // stays small whatever the length
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t strToInt(std::string_view text) {
    if (auto v = tryStrToInt(text)) return *v;
    throw Failure(invalidIntegerMessage(text));
}

std::int32_t digitsToInt(std::string_view text) {
    // The digit test runs first so that a sign, which strToInt would accept, is refused here; the
    // empty text passes this loop and fails inside strToInt.
    for (char c : text)
        if (!isDigit(c)) throw Failure(invalidIntegerMessage(text));
    return strToInt(text);
}

std::string intToStr(std::int64_t value) {
    return std::to_string(value);
}

SignificantDigits significantDigits(Real v) {
    // |v| with 18 significant digits: "d.ddddddddddddddddde±x".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
    SignificantDigits out;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (isDigit(*p)) out.digits += *p;
    // atoi reads the printed exponent with its sign; one is added because the printed form has one
    // digit before the point: 1.25e+01 gives exponent 2, that is 0.125 × 10^2.
    out.exponent = std::atoi(p + 1) + 1; // v = 0.d1d2... × 10^exponent
    return out;
}

std::string floatToStr(Real v) {
    if (!std::isfinite(v)) throw Failure(kInvalidOperation);
    if (v == 0) return "0";

    auto [digits, exponent] = significantDigits(v);

    // Round the 18 digits half up to 15, then drop trailing zeros.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());

    std::string out = v < 0 ? "-" : "";
    // For 12,5 the digits are "125" with exponent 2, giving "12" + "," + "5"; 1E15 has exponent 16
    // and takes the scientific branch, while 0,0001 has exponent −3 and gets three zeros after
    // "0,".
    if (exponent > 15 || exponent < -3) {
        out += digits[0];
        if (n > 1) out.append(",").append(digits, 1);
        out.append("E").append(std::to_string(exponent - 1));
    } else if (exponent >= 1) {
        if (n <= exponent) {
            out += digits + std::string(exponent - n, '0');
        } else {
            out += digits.substr(0, exponent) + "," + digits.substr(exponent);
        }
    } else {
        out += "0," + std::string(-exponent, '0') + digits;
    }
    return out;
}

std::optional<Real> readDecimal(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    std::string number; // the same number in the form the C library reads
    if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
    // Counts the digits before the comma and the comma itself, so ",5" counts 1 and a lone sign
    // counts 0.
    std::size_t mantissaChars = 0;
    while (i < n && isDigit(text[i])) number += text[i++], ++mantissaChars;
    if (i < n && text[i] == ',') {
        ++i, ++mantissaChars;
        number += '.';
        while (i < n && isDigit(text[i])) number += text[i++];
    }
    if (mantissaChars == 0) return std::nullopt;
    // A lone "," would leave just "."; the appended 0 gives the reader a digit, so it reads as 0.
    if (mantissaChars == 1 && number.back() == '.') number += '0'; // "," alone reads as 0

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        bool any = false;
        while (i < n && isDigit(text[i])) exponent += text[i++], any = true;
        // An "E" with no digits is consumed but not passed on, so "12E" reads as 12.
        if (any) number += exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    const char* first = number.data();
    if (*first == '+') ++first; // from_chars takes no plus sign
    Real value = 0;
    const auto [end, ec] = std::from_chars(first, number.data() + number.size(), value);
    // A magnitude beyond the real type comes back as an error code, so it yields nothing instead
    // of an infinity.
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

} // namespace kalkulin
