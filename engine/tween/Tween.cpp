// Handle operations resolve through the tween manager's slot table.
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

// Goes through Find, not Get, so that using a handle never creates a manager. The result is also
// null for a tween that is killed or complete but still sits in its slot.
detail::TweenCore* Tween::Core() const {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->Resolve(m_slot, m_generation) : nullptr;
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenCore* core = Core()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay can change only until the tween starts, and a negative one counts as 0.
    if (detail::TweenCore* core = Core(); core != nullptr && !core->IsStarted()) {
        core->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (detail::TweenCore* core = Core()) {
        // Any negative count is stored as -1 and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (detail::TweenCore* core = Core()) {
        core->ignoreTimeScale = ignore;
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (detail::TweenCore* core = Core()) {
        core->SetTarget(target);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (detail::TweenCore* core = Core()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (detail::TweenCore* core = Core()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    detail::TweenCore* core = Core();
    if (core == nullptr) {
        return;
    }
    core->Kill(complete);
    // This only sets a flag. The core stays in its slot until the clean-up at the end of the
    // current or next step, so a kill from one of the tween's own callbacks does not destroy the
    // object whose code is still running.
    TweenManager::Get().NoteFinished();
}

}  // namespace engine
