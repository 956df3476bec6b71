// Time: read-outs of the frame clock that the world advances.
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Only this and the scaled time switch to fixed values inside a fixed step; the smoothed and
// unscaled deltas do not.
float Time::DeltaTime() {
    return s_state.inFixedStep ? s_state.fixedDeltaTime : s_state.deltaTime;
}
float Time::SmoothDeltaTime() {
    return s_state.smoothDeltaTime;
}
float Time::UnscaledDeltaTime() {
    return s_state.unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return s_state.fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        Log::Error("Fixed delta time must be positive; kept {}", s_state.fixedDeltaTime);
        return;
    }
    s_state.fixedDeltaTime = seconds;
}

// Narrowed from double: past 131072 seconds a float can only step by 1/64 s, so due dates should
// use PreciseTime.
float Time::GetTime() {
    return static_cast<float>(s_state.inFixedStep ? s_state.fixedTime : s_state.time);
}
float Time::FixedTime() {
    return static_cast<float>(s_state.fixedTime);
}
float Time::UnscaledTime() {
    return static_cast<float>(s_state.unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(s_state.realtime);
}
float Time::TimeScale() {
    return s_state.timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison and becomes 0, like a negative scale.
    s_state.timeScale = scale > 0.0f ? scale : 0.0f;
}
int Time::FrameCount() {
    return s_state.frameCount;
}
bool Time::InFixedTimeStep() {
    return s_state.inFixedStep;
}

float Time::MaximumDeltaTime() {
    return s_state.maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    s_state.maximumDeltaTime = std::max(seconds, 0.0f);
}
int Time::MaximumFixedStepsPerFrame() {
    return s_state.maximumFixedSteps;
}
void Time::SetMaximumFixedStepsPerFrame(int steps) {
    // At least one step stays allowed, so passing 0 gives 1 and does not turn fixed steps off.
    s_state.maximumFixedSteps = std::max(steps, 1);
}

// Picks its clock as GetTime does, without the narrowing.
double Time::PreciseTime() {
    return s_state.inFixedStep ? s_state.fixedTime : s_state.time;
}
double Time::PreciseRealtime() {
    return s_state.realtime;
}

}  // namespace engine
