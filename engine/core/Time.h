// The frame clock as game code reads it. Scaled values stop at a time scale of 0;
// unscaled ones follow the injected clock. Inside FixedUpdate, DeltaTime() is the fixed
// step and GetTime() the fixed-step time.
#pragma once

namespace engine {

namespace detail {
class World;

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maximumFixedSteps = 8;
    int frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

class Time {
public:
    [[nodiscard]] static float DeltaTime();             // seconds, scaled
    [[nodiscard]] static float SmoothDeltaTime();       // seconds, scaled, low-pass filtered
    [[nodiscard]] static float UnscaledDeltaTime();     // seconds
    [[nodiscard]] static float FixedDeltaTime();        // seconds per fixed step (0.02 by default)
    static void SetFixedDeltaTime(float seconds);       // values <= 0 are refused with a log line
    [[nodiscard]] static float GetTime();               // scaled seconds since start
    [[nodiscard]] static float FixedTime();             // scaled seconds of the last fixed step
    [[nodiscard]] static float UnscaledTime();          // seconds since start
    [[nodiscard]] static float RealtimeSinceStartup();  // seconds of the clock since start
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);  // negative values become 0
    [[nodiscard]] static int FrameCount();  // 1 in the first frame's hooks
    [[nodiscard]] static bool InFixedTimeStep();

    // A frame's unscaled delta is cut to this (1/3 s by default), so a stall does not
    // turn into a burst of huge steps.
    [[nodiscard]] static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // At most this many fixed steps run in one frame (8 by default); time owed beyond is dropped.
    [[nodiscard]] static int MaximumFixedStepsPerFrame();
    static void SetMaximumFixedStepsPerFrame(int steps);

    // Scaled and real time at double precision, for the engine's own due dates.
    [[nodiscard]] static double PreciseTime();
    [[nodiscard]] static double PreciseRealtime();

private:
    friend class detail::World;
    static inline detail::TimeState s_state;
};

}  // namespace engine
