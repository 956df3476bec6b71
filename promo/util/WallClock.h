// The calendar clock of the promotion features: now in UTC and the local zone's offset
// at a given moment. Tests script both, so pacing by day and by minute is reproducible
// whatever the machine's zone. Main thread.
#pragma once

#include <chrono>
#include <optional>

namespace Orbivo {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    [[nodiscard]] static TimePoint NowUtc();
    // The local zone's offset from UTC at `utc` (daylight saving included).
    [[nodiscard]] static std::chrono::minutes LocalOffset(TimePoint utc);
    // The local wall time at `utc`, as a time point that carries the local reading.
    [[nodiscard]] static TimePoint ToLocal(TimePoint utc) { return utc + LocalOffset(utc); }
    [[nodiscard]] static TimePoint NowLocal() { return ToLocal(NowUtc()); }

    // A fixed now and offset in place of the system's; nullopt goes back to it.
    static void SetScripted(std::optional<TimePoint> nowUtc, std::chrono::minutes offset = {});
};

}  // namespace Orbivo
