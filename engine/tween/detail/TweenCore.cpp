// Time line arithmetic. Times are kept in double so that a whole number of frames
// lands where summed frame times say it should.
#include "engine/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::detail {
namespace {
// Loop boundaries crossed in one step beyond this are skipped (a tiny looped tween after a stall).
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

TweenCore::TweenCore(float durationSeconds) {
    SetDuration(durationSeconds);
}

void TweenCore::ResetForReuse(float durationSeconds) {
    ease = Ease::OutQuad;
    delay = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ignoreTimeScale = false;
    SetTarget(nullptr);
    onUpdate = nullptr;
    onComplete = nullptr;
    SetDuration(durationSeconds);
    m_loopStart = 0.0;
    m_time = 0.0;
    m_lastPlaced = -1.0;
    m_loopIndex = 0;
    m_started = false;
    m_complete = false;
    m_killed = false;
    m_stepping = false;
    m_completionRequested = false;
}

void TweenCore::SetDuration(double seconds) {
    m_duration = std::max(0.0, seconds);
    m_inverseDuration = m_duration > 0.0 ? 1.0 / m_duration : 0.0;
}

double TweenCore::TotalDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(delay) + m_duration * (loops > 1 ? loops : 1);
}

void TweenCore::SetTarget(const Object* object) {
    m_target = Handle<Object>(object);
    const auto* component = dynamic_cast<const Component*>(object);
    m_targetOwner = component != nullptr ? component->GetGameObject() : nullptr;
}

bool TweenCore::HasTarget(const Object* object) const {
    const Object* mine = m_target.Get();
    if (mine == nullptr || object == nullptr) {
        return false;
    }
    return mine == object || m_targetOwner == object;
}

bool TweenCore::IsTargetGone() const {
    return m_target.Index() != 0 && m_target.Get() == nullptr;
}

float TweenCore::EasedFactor(double loopTime) const {
    if (m_duration <= 0.0) {
        return 1.0f;
    }
    const float t = static_cast<float>(std::clamp(loopTime * m_inverseDuration, 0.0, 1.0));
    return Easing::Evaluate(ease, t);
}

void TweenCore::Invoke(const std::function<void()>& callback, std::string_view what) {
    if (!callback) {
        return;
    }
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception("Tween {} callback threw: {}", what, e.what());
    } catch (...) {
        Log::Exception("Tween {} callback threw an unknown exception", what);
    }
}

double TweenCore::LoopEnd(int loopIndex) const {
    const bool mirrored = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    return mirrored ? 0.0 : m_duration;
}

bool TweenCore::GotoTime(double time) {
    const double total = TotalDuration();
    time = std::clamp(time, 0.0, total);
    m_lastPlaced = time;
    // A gone target is noticed by Capture and ApplyLoopTime, which touch it anyway.
    if (time < delay) {
        // Only a sequence playing backwards gets here after the start: show the start.
        return !m_started || ApplyLoopTime(0.0);
    }
    if (!m_started) {
        if (!Capture()) {
            return false;
        }
        m_started = true;
    }
    const double position = time - delay;
    int loopIndex = 0;
    double loopTime = 0.0;
    if (m_duration > 0.0) {
        if (time >= total) {
            // The end is the end of the last loop exactly, however the sums of the delay,
            // the loops and the children rounded: whatever sits at the end is reached.
            loopIndex = std::max(1, loops) - 1;
            loopTime = m_duration;
        } else if (position >= m_loopStart && position < m_loopStart + m_duration) {
            // Still inside the current loop: the usual case, no division needed.
            loopIndex = m_loopIndex;
            loopTime = position - m_loopStart;
        } else {
            loopIndex = static_cast<int>(std::floor(position * m_inverseDuration));
            loopTime = position - static_cast<double>(loopIndex) * m_duration;
            if (loops >= 0 && loopIndex >= std::max(1, loops)) {
                loopIndex = std::max(1, loops) - 1;
                loopTime = m_duration;
            }
        }
    }
    if (loopIndex != m_loopIndex) {
        if (loopIndex > m_loopIndex) {
            // Finish each loop that ended since the last step, so sequences run its callbacks.
            const int first = std::max(m_loopIndex, loopIndex - kMaxLoopsPerStep);
            for (int index = first; index < loopIndex; ++index) {
                if (!ApplyLoopTime(LoopEnd(index))) {
                    return false;
                }
                if (m_killed) {
                    return true;  // killed from a callback of the loop that just ended
                }
                m_loopIndex = index + 1;
                OnLoopStarted();
                if (m_killed) {
                    return true;
                }
            }
        }
        m_loopIndex = loopIndex;
        m_loopStart = static_cast<double>(loopIndex) * m_duration;
    }
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
        loopTime = m_duration - loopTime;
    }
    return ApplyLoopTime(loopTime);
}

bool TweenCore::StepTo(double time) {
    // Not restored when a tweener throws: the tween is killed then, and reuse resets it.
    const bool wasStepping = m_stepping;
    m_stepping = true;
    const bool placed = GotoTime(time);
    if (placed && time >= delay) {
        RunStepCallbacks(time, TotalDuration());
    }
    m_stepping = wasStepping;
    return placed;
}

void TweenCore::RunStepCallbacks(double time, double total) {
    if (m_completionRequested) {
        JumpToEnd(time, total);
    }
    if (m_killed) {
        return;
    }
    Invoke(onUpdate, "update");
    if (m_completionRequested) {
        JumpToEnd(time, total);
    }
    if (m_killed || m_complete) {
        return;
    }
    if (time >= total || m_completionRequested) {
        m_complete = true;
        Invoke(onComplete, "completion");
    }
}

void TweenCore::JumpToEnd(double& time, double total) {
    // Asked for by a callback of this step: done after that callback returned, running what
    // it passes on the way without a second update. Callbacks of the jump may ask again.
    while (!m_killed && time < total && std::isfinite(total)) {
        time = total;
        m_time = std::max(m_time, total);
        if (!GotoTime(total)) {
            m_killed = true;
        }
    }
}

void TweenCore::Advance(float deltaSeconds) {
    if (m_killed || m_complete) {
        return;
    }
    m_time += std::max(0.0f, deltaSeconds);
    if (m_time < delay) {
        return;
    }
    const double total = TotalDuration();
    if (!StepTo(std::min(m_time, total))) {
        m_killed = true;
    }
}

void TweenCore::CompleteNow() {
    if (m_killed || m_complete) {
        return;
    }
    if (m_stepping) {
        m_completionRequested = true;
        return;
    }
    const double total = TotalDuration();
    if (std::isfinite(total)) {
        m_time = total;
        if (!StepTo(total)) {
            m_killed = true;
        }
        return;
    }
    m_complete = true;
    Invoke(onComplete, "completion");
}

void TweenCore::Kill(bool complete) {
    if (m_killed || m_complete) {
        return;
    }
    if (complete) {
        CompleteNow();
        if (m_stepping) {
            return;  // the step in progress completes the tween
        }
    }
    m_killed = true;
}

}  // namespace engine::detail
