/*
 * Each filter passes a character code unchanged or returns 0; all three admit the digits, and they
 * differ only in which small control codes or "-" they also let through.
 */
#include "keyfilters.h"

namespace kalkulin {

namespace {
bool isDigitCode(int code) {
    return code >= '0' && code <= '9';
}
} // namespace

int digitKeyFilter1(int code) {
    return code == 8 || code == 9 || isDigitCode(code) ? code : 0;
}

int digitKeyFilter2(int code) {
    return code == 7 || code == 8 || isDigitCode(code) ? code : 0;
}

int signedDigitKeyFilter(int code) {
    return code == 7 || code == 8 || code == '-' || isDigitCode(code) ? code : 0;
}

} // namespace kalkulin
