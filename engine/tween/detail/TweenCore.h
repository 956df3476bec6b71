// The object behind every tween handle: settings, the time line (delay, loops, yoyo)
// and the callbacks. Subclasses record their start values once and apply a point of
// one loop; a sequence is a subclass that places its children.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::detail {

class TweenCore {
public:
    explicit TweenCore(float durationSeconds);
    // Back to a fresh tween of `durationSeconds` with default settings, for reuse from a pool.
    void ResetForReuse(float durationSeconds);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Ease ease = Ease::OutQuad;
    float delay = 0.0f;  // seconds before the first loop
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    [[nodiscard]] double Duration() const { return m_duration; }
    // Delay plus every loop; infinite for endless loops.
    [[nodiscard]] double TotalDuration() const;
    [[nodiscard]] bool IsStarted() const { return m_started; }
    [[nodiscard]] bool IsComplete() const { return m_complete; }
    [[nodiscard]] bool IsKilled() const { return m_killed; }
    void MarkKilled() { m_killed = true; }
    // Ends the tween; with `complete`, first jumps to its end and runs its completion. From
    // a callback of the tween's own step the jump waits until that callback returns, so
    // no callback of the tween runs inside itself.
    void Kill(bool complete);
    // Seconds since the tween began, its delay included.
    [[nodiscard]] double GetTime() const { return m_time; }
    // The time a sequence last placed this child at (negative before the first time).
    [[nodiscard]] double LastPlacedTime() const { return m_lastPlaced; }

    // Top-level step by one frame's seconds: places the tween, runs its callbacks, and
    // ends it silently when its target is gone.
    void Advance(float deltaSeconds);
    // Places the tween at `time` seconds from its beginning and runs its update callback,
    // and its completion callback the first time it reaches its end. False once a target
    // is gone.
    bool StepTo(double time);
    // Jumps to the end (running what it passes) and completes; endless tweens only complete.
    // Asked from inside the tween's own step, it is done when that step's callbacks return.
    void CompleteNow();

    // The kill-by-target key (null for none), with the GameObject it is a component of;
    // once it is destroyed the tween ends silently.
    void SetTarget(const Object* object);
    // True when `object` is this tween's target, or the GameObject that target is a
    // component of (for a sequence: of any child).
    [[nodiscard]] virtual bool HasTarget(const Object* object) const;

protected:
    // Records the start values; false when the target is gone.
    virtual bool Capture() = 0;
    // Shows the point `loopTime` seconds into a loop (already mirrored for yoyo); false
    // when the target is gone.
    virtual bool ApplyLoopTime(double loopTime) = 0;
    // Told when a new loop begins, after the previous one was shown at its end.
    virtual void OnLoopStarted() {}
    [[nodiscard]] bool IsTargetGone() const;
    [[nodiscard]] const Handle<Object>& Target() const { return m_target; }
    // Sequences grow as children are added.
    void SetDuration(double seconds);
    [[nodiscard]] float EasedFactor(double loopTime) const;
    static void Invoke(const std::function<void()>& callback, std::string_view what);

private:
    bool GotoTime(double time);
    // The step's callbacks after the tween was placed at `time` of `total`.
    void RunStepCallbacks(double time, double total);
    // Moves a step that was asked to complete on to the end; `time` follows.
    void JumpToEnd(double& time, double total);
    [[nodiscard]] double LoopEnd(int loopIndex) const;

    double m_duration = 0.0;         // double like every other time, so a sum of children lands exactly
    double m_inverseDuration = 0.0;  // 0 for a zero duration
    double m_loopStart = 0.0;        // position (after the delay) where loop m_loopIndex began
    double m_time = 0.0;
    double m_lastPlaced = -1.0;
    int m_loopIndex = 0;
    bool m_started = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_stepping = false;             // inside StepTo: its callbacks may be running
    bool m_completionRequested = false;  // Kill(true) or CompleteNow from inside the step
    Handle<Object> m_target;
    // The GameObject of a component target, as SetTarget found it: a kill by object asks
    // every active tween, and each bullet's end asks once. Alive while the target is.
    const Object* m_targetOwner = nullptr;
};

}  // namespace engine::detail
