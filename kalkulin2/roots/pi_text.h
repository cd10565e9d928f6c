#pragma once
// π to as many decimals as the pupil asks for, 0 to 99, cut from a stored text of
// its digits and rounded half up on the next digit.
#include "common/logic/outcome.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalkulin::roots {

// "3," and the first 101 decimals of π as published. The longest result uses 99
// of them and rounds on the hundredth.
inline constexpr std::string_view kStoredPi = "3,"
                                              "1415926535"
                                              "8979323846"
                                              "2643383279"
                                              "5028841971"
                                              "6939937510"
                                              "5820974944"
                                              "5923078164"
                                              "0628620899"
                                              "8628034825"
                                              "3421170679"
                                              "8";
static_assert(kStoredPi.size() == 103);

inline constexpr std::int32_t kMaxDecimals = 99;
// The typing limit of the field `Prec`.
inline constexpr int kPrecLength = 2;

// π with `decimals` decimals (0 to 99): "3" for none, otherwise "3," and the stored
// decimals, the last one rounded half up on the next stored decimal — a 9 that
// rounds up becomes 0 and carries into the decimal before it, through any run of
// nines. Exactly `decimals` decimals, trailing zeros kept ("3,141592653590").
std::string piText(std::int32_t decimals);

// The action of "Oblicz wartość" on the text of `Prec`: kEnterDataNotice when it
// is not digits only or asks for more than 99 decimals, otherwise "Pi=" and the
// π text.
Outcome<std::string> piAction(const std::string& prec);

} // namespace kalkulin::roots
