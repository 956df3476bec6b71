// Tools::Timer, a countdown on its own scene object: an update callback with the
// progress 0..1 each running frame and a completion callback once the target time has
// passed. Runs on real time unless told to follow the time scale, and holds itself while
// the application is in the background. The tips popup counts its display time with it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace Tools {

using CompleteEvent = std::function<void()>;
using UpdateEvent = std::function<void(float t)>;  // t: progress, 0 to 1

class Timer : public engine::Behaviour {
public:
    // A new scene object with that name carrying a new timer (not running).
    static Timer* createTimer(const std::string& name);

    // Starts (or restarts) the countdown of `time` seconds. A callback replaces the stored
    // one only when given, so a restart without callbacks keeps the earlier ones.
    void startTiming(float time, CompleteEvent onCompleted = {}, UpdateEvent update = {},
                     bool isIgnoreTimeScale = true, bool isRepeate = false, bool isDestory = true);
    // Counts again from now; a paused timer stays paused.
    void reStartTimer();
    // Seconds left, 0 to the target.
    [[nodiscard]] float GetLeftTime() const;
    void changeTargetTime(float delta);
    // Pausing or continuing an ended timer only warns.
    void pauseTimer();
    void connitueTimer();
    // Ends the countdown without completing; the object goes when isDestory is set.
    void destory();

    bool isLog = true;  // warn on misuse
    UpdateEvent updateEvent;
    CompleteEvent onCompleted;
    float timeTarget = 0.0f;  // seconds
    float timeStart = 0.0f;   // clock at the (re)start
    float timeNow = 0.0f;     // clock minus the time spent paused, last frame
    float offsetTime = 0.0f;  // seconds spent paused since the (re)start
    float now = 0.0f;         // running seconds, last frame
    bool isTimer = false;     // running
    bool isEnd = false;
    bool isDestory = true;          // destroy the object when the countdown ends
    bool isIgnoreTimeScale = true;  // real time (true) or game time (false)
    bool isRepeate = false;         // restart instead of ending

protected:
    void Update() override;
    // Going to the background pauses a running countdown; coming back continues only a
    // countdown that the background paused.
    void OnApplicationPause(bool paused) override;

private:
    // Real seconds since start-up, or game time when following the time scale.
    [[nodiscard]] float Time_() const;

    float _pauseTime = 0.0f;  // clock at the last pause
    bool m_pausedByApplication = false;
};

// Registered as "Tools.Timer", its name in documents.
ENGINE_COMPONENT_NAMED(Timer, "Tools.Timer", engine::Behaviour, isLog, timeTarget, isDestory,
                       isIgnoreTimeScale, isRepeate);

}  // namespace Tools
