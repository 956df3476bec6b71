// Timer::Timer, the registry of delayed calls: a timer fires its completion callback
// once its duration has passed in game time (or real time), optionally looping, and can
// be paused, resumed and cancelled. One TimerManager object kept across scene loads
// drives every registered timer; the attack skills space the bullets of a volley with it.
// A timer given an owner component ends silently once that owner is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Timer {

class TimerManager;

class Timer {
public:
    using Ptr = std::shared_ptr<Timer>;
    using CompleteCallback = std::function<void()>;
    using CompleteWithTimerCallback = std::function<void(Timer&)>;
    using UpdateCallback = std::function<void(float elapsedSeconds)>;
    using CancelCallback = std::function<void()>;

    // Registers a timer of `duration` seconds, first updated at the next manager frame;
    // makes the manager when there is none. The world time is game time (stands still at
    // time scale 0) unless useRealTime. With doCompleteWhenCanceled a cancel also runs the
    // completion callbacks.
    static Ptr Register(float duration, CompleteCallback onComplete, UpdateCallback onUpdate = {},
                        CancelCallback onCancel = {}, bool isLooped = false, bool useRealTime = false,
                        engine::Component* autoDestroyOwner = nullptr, bool doCompleteWhenCanceled = false);
    // The same, with a completion callback that receives the timer.
    static Ptr Register(float duration, CompleteWithTimerCallback onComplete, UpdateCallback onUpdate = {},
                        CancelCallback onCancel = {}, bool isLooped = false, bool useRealTime = false,
                        engine::Component* autoDestroyOwner = nullptr, bool doCompleteWhenCanceled = false);

    // No timer: nothing.
    static void Cancel(const Ptr& timer);
    static void Pause(const Ptr& timer);
    static void Resume(const Ptr& timer);
    // Cancels every running timer; timers registered since the last manager frame are dropped.
    static void CancelAllRegisteredTimers();

    // Done timers: nothing. Otherwise the cancel callback (then, with
    // doCompleteWhenCanceled, both completion callbacks), and the elapsed time is frozen.
    void Cancel();
    void Pause();
    void Resume();

    [[nodiscard]] float GetTimeElapsed() const;    // seconds; the duration once due
    [[nodiscard]] float GetTimeRemaining() const;  // duration - elapsed
    [[nodiscard]] float GetRatioComplete() const;  // elapsed / duration
    [[nodiscard]] float GetRatioRemaining() const;
    [[nodiscard]] float GetFireTime() const;   // world time of completion
    [[nodiscard]] float GetTimeDelta() const;  // world time since the last update
    [[nodiscard]] float GetWorldTime() const;

    [[nodiscard]] bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
    [[nodiscard]] bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    [[nodiscard]] bool isOwnerDestroyed() const {
        return _hasAutoDestroyOwner && !_autoDestroyOwner.IsValid();
    }
    // Completed (and not looped), cancelled, or its owner destroyed.
    [[nodiscard]] bool isDone() const { return isCompleted || isCancelled() || isOwnerDestroyed(); }

    // Called by the manager each frame.
    void Update();

    float duration = 0.0f;  // seconds
    bool isLooped = false;
    bool isCompleted = false;
    bool usesRealTime = false;  // fixed at registration

private:
    // Only Register makes timers (public for the pooled allocate_shared).
    struct Made {
        explicit Made() = default;
    };

public:
    Timer(Made, float duration, CompleteCallback onComplete, CompleteWithTimerCallback onCompleteWithTimer,
          UpdateCallback onUpdate, CancelCallback onCancel, bool isLooped, bool useRealTime,
          engine::Component* autoDestroyOwner, bool doCompleteWhenCanceled);

private:
    static Ptr Add(Ptr timer);

    static inline engine::Handle<TimerManager> _manager;

    CompleteCallback _onComplete;
    CompleteWithTimerCallback _onCompleteWithTimer;
    UpdateCallback _onUpdate;
    CancelCallback _onCancel;
    float _startTime = 0.0f;  // world time of the (re)start, moved on while paused
    float _lastUpdateTime = 0.0f;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    engine::Handle<engine::Component> _autoDestroyOwner;
    bool _hasAutoDestroyOwner = false;
    bool _doCompleteWhenCanceled = false;
};

}  // namespace Timer
