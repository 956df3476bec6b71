// The component that drives every Timer::Timer, on a scene object "TimerManager" kept
// across scene loads. Timers registered during a frame join at the next one; done timers
// leave at the end of the frame they finished in.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Timer.h"

namespace Timer {

class TimerManager : public engine::Behaviour {
public:
    void RegisterTimer(Timer::Ptr timer);
    // Cancels every running timer in order, then starts both lists afresh (timers still
    // waiting to join are dropped without a cancel).
    void CancelAllTimers();

    // Running timers, waiting ones not counted.
    [[nodiscard]] int RunningCount() const { return static_cast<int>(_timers.size()); }

protected:
    void Update() override;

private:
    std::vector<Timer::Ptr> _timers;
    std::vector<Timer::Ptr> _timersToAdd;
};

ENGINE_COMPONENT(TimerManager, ::engine::Behaviour);

}  // namespace Timer
