// Scalar helpers shared by the math types: degrees, clamping, interpolation, angle
// wrapping and the damped follow used by cameras and UI. Single precision throughout.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float value) { return std::sqrt(value); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float value) { return std::floor(value); }
    static float Ceil(float value) { return std::ceil(value); }
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the FPU rounding mode.
    static float Round(float value);
    static int RoundToInt(float value) { return static_cast<int>(Round(value)); }
    static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
    static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    // Steps current toward target by at most maxDelta; a negative maxDelta moves away.
    static float MoveTowards(float current, float target, float maxDelta);

    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Goes 0 -> length -> 0 as t grows, period 2 * length.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Like Lerp, but going the shorter way round; t is clamped to [0, 1].
    static float LerpAngle(float a, float b, float t);
    // Like MoveTowards for angles in degrees, going the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Critically damped follow of target; velocity carries state between calls (units per
    // second). smoothTime is roughly the time to reach the target; speed is capped at
    // maxSpeed (Infinity for no cap). A deltaTime of zero or less leaves everything as is.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

}  // namespace engine
