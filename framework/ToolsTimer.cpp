// The countdown's frame step and its pause bookkeeping: time spent paused is added to
// the offset, so `now` counts running time only.
#include "framework/ToolsTimer.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;

namespace Tools {

Timer* Timer::createTimer(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    return object->AddComponent<Timer>();
}

void Timer::startTiming(float time, CompleteEvent onCompletedEvent, UpdateEvent update, bool ignoreTimeScale,
                        bool repeate, bool destory) {
    timeTarget = time;
    if (onCompletedEvent) onCompleted = std::move(onCompletedEvent);
    if (update) updateEvent = std::move(update);
    isIgnoreTimeScale = ignoreTimeScale;
    isRepeate = repeate;
    isDestory = destory;
    timeStart = Time_();
    offsetTime = 0.0f;
    isEnd = false;
    isTimer = true;
    m_pausedByApplication = false;
}

void Timer::reStartTimer() {
    timeStart = Time_();
    offsetTime = 0.0f;
}

float Timer::GetLeftTime() const {
    return std::clamp(timeTarget - now, 0.0f, std::max(timeTarget, 0.0f));
}

void Timer::changeTargetTime(float delta) {
    timeTarget += delta;
}

void Timer::pauseTimer() {
    if (isEnd) {
        if (isLog) Log::Warning("计时已经结束！");
        return;
    }
    if (isTimer) {
        isTimer = false;
        _pauseTime = Time_();
    }
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog) Log::Warning("计时已经结束！请从新计时！");
        return;
    }
    if (!isTimer) {
        offsetTime += Time_() - _pauseTime;
        isTimer = true;
    }
}

void Timer::destory() {
    isTimer = false;
    isEnd = true;
    if (isDestory) Object::Destroy(GetGameObject());
}

void Timer::Update() {
    if (!isTimer) return;
    const float t = Time_() - offsetTime;
    timeNow = t;
    now = t - timeStart;
    if (updateEvent) {
        const float progress = timeTarget > 0.0f ? now / timeTarget : 1.0f;
        updateEvent(std::clamp(progress, 0.0f, 1.0f));
    }
    if (now > timeTarget) {
        if (onCompleted) onCompleted();
        if (isRepeate) {
            timeStart = Time_();
            offsetTime = 0.0f;
        } else {
            destory();
        }
    }
}

void Timer::OnApplicationPause(bool paused) {
    // Only a running countdown is held, and only the one held here is continued: a timer
    // that was never started, or that its owner paused, must not start by itself when the
    // application comes back.
    if (paused) {
        if (isTimer && !isEnd) {
            pauseTimer();
            m_pausedByApplication = true;
        }
    } else if (m_pausedByApplication) {
        m_pausedByApplication = false;
        connitueTimer();
    }
}

float Timer::Time_() const {
    return isIgnoreTimeScale ? Time::RealtimeSinceStartup() : Time::GetTime();
}

}  // namespace Tools
