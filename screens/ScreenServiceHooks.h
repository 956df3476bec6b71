// The screens' doors to the rewarded videos of the services layer, which the screens must
// not include. InstallServices fills them; a call through one nobody installed is reported
// by name (ScreenServiceHooks.<door>) and answers not ready.
#pragma once

#include <functional>

#include "engine/core/Boundary.h"

// What a screen's video pays for; the services layer turns it into its ad trigger.
enum class RewardVideoFor { Revive, ResultReward };

struct ScreenServiceHooks {
    template <typename Signature>
    using Door = engine::BoundaryFunction<Signature>;

    // Whether a rewarded video can be shown now, logging the request as the screens do.
    Door<bool()> IsRewardVideoReady{"ScreenServiceHooks.IsRewardVideoReady"};
    // Shows one: `paid` runs once when it pays out; `endedUnpaid` runs when it closes or
    // fails without paying (it may also run after `paid`, and then means nothing).
    Door<void(std::function<void()> paid, std::function<void()> endedUnpaid, RewardVideoFor what)>
        PlayRewardVideo{"ScreenServiceHooks.PlayRewardVideo"};

    static ScreenServiceHooks& Current();
    // Every door back to uninstalled (tests).
    static void Clear();
};
