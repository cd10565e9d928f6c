/*
 * The time of day becomes a millisecond seed for the standard source, a Mersenne Twister drawing
 * uniformly; the system clock reports local time.
 */
#include "random.h"

#include <chrono>
#include <ctime>

namespace kalkulin {

std::uint32_t seedOf(TimeOfDay time) {
    // For example, 10:30:15.250 gives ((10·60 + 30)·60 + 15)·1000 + 250 = 37 815 250.
    return static_cast<std::uint32_t>(((time.hour * 60 + time.minute) * 60 + time.second) * 1000 +
                                      time.millisecond);
}

TimeOfDay SystemClock::now() const {
    using namespace std::chrono;
    const auto moment = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(moment.time_since_epoch()).count() % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms)};
}

std::int32_t StandardRandom::below(std::int32_t n) {
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

} // namespace kalkulin
