/*
 * Reads the system clock and zone, or a scripted pair that replaces both while its now is set.
 */
#include "promo/util/WallClock.h"

#include <ctime>

namespace Orbivo {

namespace {

struct Script {
    std::optional<WallClock::TimePoint> now;
    std::chrono::minutes offset{0};
};

Script& Scripted() {
    static Script script;
    return script;
}

}  // namespace

WallClock::TimePoint WallClock::NowUtc() {
    if (Scripted().now) return *Scripted().now;
    return std::chrono::system_clock::now();
}

std::chrono::minutes WallClock::LocalOffset(TimePoint utc) {
    if (Scripted().now) return Scripted().offset;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::chrono::minutes(0);
    // tm_gmtoff counts seconds east of UTC: 19800 becomes 330 minutes, -12600 becomes -210.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

void WallClock::SetScripted(std::optional<TimePoint> nowUtc, std::chrono::minutes offset) {
    // Both values are replaced together; without a now, the offset is ignored.
    Scripted() = Script{nowUtc, offset};
}

}  // namespace Orbivo
