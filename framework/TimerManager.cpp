// The manager's frame: join the waiting timers, update by index (a callback may register
// or cancel timers meanwhile), then drop the done ones.
#include "framework/TimerManager.h"

#include <utility>

namespace Timer {

void TimerManager::RegisterTimer(Timer::Ptr timer) {
    if (timer) _timersToAdd.push_back(std::move(timer));
}

void TimerManager::CancelAllTimers() {
    // Taken out first, so a cancel callback that cancels again finds nothing to repeat.
    std::vector<Timer::Ptr> running;
    running.swap(_timers);
    for (const Timer::Ptr& timer : running) timer->Cancel();
    _timers.clear();
    _timersToAdd.clear();
}

void TimerManager::Update() {
    if (!_timersToAdd.empty()) {
        _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
        _timersToAdd.clear();
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        // Held here: the callback may empty the list under it.
        const Timer::Ptr timer = _timers[i];
        timer->Update();
    }
    std::erase_if(_timers, [](const Timer::Ptr& timer) { return timer->isDone(); });
}

}  // namespace Timer
