// Easing curves for tweens: the standard in, out and in-out families. Each maps a
// linear factor in [0, 1] to a shaped one with f(0) = 0 and f(1) = 1; back and elastic
// overshoot in between.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

struct Easing {
    // Shaped factor of `t` (expected in [0, 1]) along `ease`.
    [[nodiscard]] static float Evaluate(Ease ease, float t);
};

}  // namespace engine
