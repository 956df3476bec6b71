// The classic curve formulas, written once per family; the in-out forms run the in
// curve on the first half and the mirrored out curve on the second.
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {
namespace {

// Evaluate turns linear progress t into eased progress, choosing a formula by Ease; the power and
// bounce families share the helpers here, the others are written out in its switch. The curves run
// from 0 at t = 0 to 1 at t = 1, though the back and elastic ones leave that range on the way.
// Input is not clamped in general: the exponential and elastic cases pin ends they would otherwise
// miss, while linear, for one, passes t through.
constexpr float kPi = 3.14159265358979f;
// Makes InBack dip to about -0.1, near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
// The in-out form halves its curve, so the larger constant keeps its dip at about 0.1 too.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// With the 10 * t in the sine, one swing lasts 0.3 of the tween; the in-out step with 20 * t gives
// 0.225.
constexpr float kElasticStep = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutStep = 2.0f * kPi / 4.5f;

// Four parabolas that meet at 1, where the ball touches. As n is d squared, the first reaches 1 at
// t = 1 / d; the second is centred on 1.5 / d with its low point at 0.75, and half a unit of 1 / d
// to either side adds 0.25. Changing n, d or an offset alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

// Both halves give 0.5 at the middle. For power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int power) {
    if (t < 0.5f) {
        return InPower(2.0f * t, power) * 0.5f;
    }
    return 1.0f - InPower(-2.0f * t + 2.0f, power) * 0.5f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // The power alone would start at 2^-10, about 0.001, so the start is pinned to 0;
            // OutExpo pins its end likewise.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            // The fmax keeps the root real when t passes 1: at t = 1.1 the result stays 1 instead
            // of NaN.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            if (t < 0.5f) {
                return (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) * 0.5f;
            }
            return (std::sqrt(std::fmax(0.0f, 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) + 1.0f) * 0.5f;
        case Ease::InBack:
            return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which makes this InBack mirrored in both axes.
            const float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((c + 1.0f) * u - c) * 0.5f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            // The 10.75 puts the sine at -1 when t = 1, so the curve arrives at exactly the peak
            // of a swing.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
        case Ease::InOutElastic:
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            // The 11.125 puts the sine at -1 when t = 0.5, so both halves meet at 0.5.
            if (t < 0.5f) {
                return -(std::pow(2.0f, 20.0f * t - 10.0f) *
                         std::sin((20.0f * t - 11.125f) * kElasticInOutStep)) *
                       0.5f;
            }
            return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOutStep) *
                       0.5f +
                   1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by an Ease value without a case, which then acts as linear.
    return t;
}

}  // namespace engine
