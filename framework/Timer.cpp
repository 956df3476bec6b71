// Timer::Timer's bookkeeping: pausing moves the start time on, so the fire time slips by
// the time spent paused; cancelling and pausing freeze the elapsed time they report.
#include "framework/Timer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SmallBlockPool.h"
#include "engine/core/Time.h"
#include "framework/TimerManager.h"

using namespace engine;

namespace Timer {

// The fire time is not stored but worked out as start time plus duration, so moving the start
// moves it too. Whether an owner was given at all is recorded separately from the owner reference.
Timer::Timer(Made, float durationSeconds, CompleteCallback onComplete,
             CompleteWithTimerCallback onCompleteWithTimer, UpdateCallback onUpdate, CancelCallback onCancel,
             bool looped, bool useRealTime, Component* autoDestroyOwner, bool doCompleteWhenCanceled)
    : duration(durationSeconds),
      isLooped(looped),
      usesRealTime(useRealTime),
      _onComplete(std::move(onComplete)),
      _onCompleteWithTimer(std::move(onCompleteWithTimer)),
      _onUpdate(std::move(onUpdate)),
      _onCancel(std::move(onCancel)),
      _autoDestroyOwner(autoDestroyOwner),
      _hasAutoDestroyOwner(autoDestroyOwner != nullptr),
      _doCompleteWhenCanceled(doCompleteWhenCanceled) {
    // Read in the body because GetWorldTime picks its clock by usesRealTime, which must be set
    // first.
    _startTime = GetWorldTime();
    _lastUpdateTime = _startTime;
}

Timer::Ptr Timer::Register(float duration, CompleteCallback onComplete, UpdateCallback onUpdate,
                           CancelCallback onCancel, bool isLooped, bool useRealTime,
                           Component* autoDestroyOwner, bool doCompleteWhenCanceled) {
    // Pooled blocks: a volley registers a timer per delayed bullet, many a frame.
    return Add(std::allocate_shared<Timer>(PooledAllocator<Timer>{}, Made{}, duration, std::move(onComplete),
                                           CompleteWithTimerCallback{}, std::move(onUpdate),
                                           std::move(onCancel), isLooped, useRealTime, autoDestroyOwner,
                                           doCompleteWhenCanceled));
}

Timer::Ptr Timer::Register(float duration, CompleteWithTimerCallback onComplete, UpdateCallback onUpdate,
                           CancelCallback onCancel, bool isLooped, bool useRealTime,
                           Component* autoDestroyOwner, bool doCompleteWhenCanceled) {
    // The plain completion slot stays empty, so just the callback that takes the timer runs on
    // completion.
    return Add(std::allocate_shared<Timer>(PooledAllocator<Timer>{}, Made{}, duration, CompleteCallback{},
                                           std::move(onComplete), std::move(onUpdate), std::move(onCancel),
                                           isLooped, useRealTime, autoDestroyOwner, doCompleteWhenCanceled));
}

Timer::Ptr Timer::Add(Ptr timer) {
    // The manager is looked up again once its handle is empty. One already in a scene is
    // preferred; a new one is kept across scene loads.
    if (!_manager) {
        _manager = Object::FindObjectOfType<TimerManager>();
        if (!_manager) {
            GameObject* object = GameObject::Create("TimerManager");
            Object::DontDestroyOnLoad(object);
            _manager = object->AddComponent<TimerManager>();
        }
    }
    _manager->RegisterTimer(timer);
    return timer;
}

void Timer::Cancel(const Ptr& timer) {
    if (timer) timer->Cancel();
}

void Timer::Pause(const Ptr& timer) {
    if (timer) timer->Pause();
}

void Timer::Resume(const Ptr& timer) {
    if (timer) timer->Resume();
}

void Timer::CancelAllRegisteredTimers() {
    // Without a manager there is nothing to cancel, so none is made here.
    if (TimerManager* manager = _manager.Get()) manager->CancelAllTimers();
}

void Timer::Cancel() {
    if (isDone()) return;
    if (_onCancel) _onCancel();
    // Completion on cancel follows the cancel callback and runs although the duration has not
    // passed.
    if (_doCompleteWhenCanceled) {
        if (_onComplete) _onComplete();
        if (_onCompleteWithTimer) _onCompleteWithTimer(*this);
    }
    // Read before the pause value is cleared, since GetTimeElapsed may take its result from there.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

void Timer::Pause() {
    if (isPaused() || isDone()) return;
    _timeElapsedBeforePause = GetTimeElapsed();
}

void Timer::Resume() {
    if (!isPaused() || isDone()) return;
    // No time needs making up here: Update has been moving the start time on during the pause.
    _timeElapsedBeforePause.reset();
}

float Timer::GetTimeElapsed() const {
    // Caps the result at the duration: with start 5 and duration 2, a reading at 7.3 gives 2, not
    // 2.3.
    if (isCompleted || GetWorldTime() >= GetFireTime()) return duration;
    if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
    if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
    return GetWorldTime() - _startTime;
}

float Timer::GetTimeRemaining() const {
    return duration - GetTimeElapsed();
}
float Timer::GetRatioComplete() const {
    return GetTimeElapsed() / duration;
}
float Timer::GetRatioRemaining() const {
    return GetTimeRemaining() / duration;
}
float Timer::GetFireTime() const {
    return _startTime + duration;
}
float Timer::GetTimeDelta() const {
    return GetWorldTime() - _lastUpdateTime;
}
float Timer::GetWorldTime() const {
    return usesRealTime ? Time::RealtimeSinceStartup() : Time::GetTime();
}

void Timer::Update() {
    if (isDone()) return;
    const float worldTime = GetWorldTime();
    if (isPaused()) {
        // Shifts the start by the time since the last update, so the remaining time holds. With
        // start 10, duration 5 and updates at 12 and 12.5, the start becomes 10.5 and the fire
        // time 15.5.
        _startTime += worldTime - _lastUpdateTime;
        _lastUpdateTime = worldTime;
        return;
    }
    _lastUpdateTime = worldTime;
    // On the update that reaches the fire time this passes the full duration, just before the
    // completion callbacks.
    if (_onUpdate) _onUpdate(GetTimeElapsed());
    if (worldTime >= GetFireTime()) {
        if (isLooped) {
            // The next round counts from now, not from the missed fire time, so lateness adds up
            // and one update completes at most one round. With start 0 and duration 1, an update
            // at 1.25 sets the next fire time to 2.25.
            _startTime = worldTime;
        } else {
            // Set before the callbacks, so they already see the timer as completed.
            isCompleted = true;
        }
        if (_onComplete) _onComplete();
        if (_onCompleteWithTimer) _onCompleteWithTimer(*this);
    }
}

}  // namespace Timer
