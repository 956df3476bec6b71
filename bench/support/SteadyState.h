// The warm-up before a battle benchmark counts its allocations. Pools and lists grow to
// the largest crowd they have met: the first time eight dashers trail at once, or a
// blinker first hides, a pool makes an object. Those are the battle's first minutes, not
// its steady state. The warm-up runs frames until a long stretch of them allocates
// nothing, so that what the measured frames then count is what every frame keeps doing.
#pragma once

#include "tests/support/AllocationCounter.h"

namespace bench {

// Runs `frame` at least `minimum` times, then until `quiet` frames in a row allocated
// nothing, at most `limit` times in all (a path that allocates on every frame never
// settles: the measurement shows it). Returns the frames run.
template <class Frame>
int RunUntilSteady(Frame&& frame, int minimum, int quiet, int limit) {
    int frames = 0;
    int calm = 0;
    while (frames < limit && (frames < minimum || calm < quiet)) {
        const long long before = testsupport::AllocationCount();
        frame();
        ++frames;
        calm = testsupport::AllocationCount() == before ? calm + 1 : 0;
    }
    return frames;
}

}  // namespace bench
