// The slot table behind tween handles. Finished and killed tweens leave their slot at
// the end of the step (or of the next one), which bumps its generation so that stale
// handles stop resolving.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TransformTweener.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
namespace {
// Finished transform tweeners kept for reuse; more than this many are freed.
constexpr std::size_t kMaxPooled = 4096;

// Still in its slot (not handed to a sequence), not killed and not complete.
bool IsActive(const detail::TweenCore* tween) {
    return tween != nullptr && !tween->IsKilled() && !tween->IsComplete();
}
}  // namespace

// Slot 0 is created here, so Add never hands it out and a default handle resolves to nothing. The
// first manager becomes the current one; another made while it lives does not replace it.
TweenManager::TweenManager() : m_slots(1) {
    if (s_current == nullptr) {
        s_current = this;
    }
}

TweenManager::~TweenManager() {
    // Only the current manager clears the pointer, so destroying another one leaves Find and Get
    // working.
    if (s_current == this) {
        s_current = nullptr;
    }
}

TweenManager& TweenManager::Get() {
    if (s_current == nullptr) {
        // The constructor sets s_current, which the return below relies on.
        auto manager = std::make_shared<TweenManager>();
        Engine::Get().AddSystem(manager);
    }
    return *s_current;
}

void TweenManager::OnUpdate() {
    Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenManager::Step(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    m_stepping = true;
    // The count is fixed before the loop, so tweens added by callbacks land beyond it and wait for
    // the next step. With three listed, a fourth made in the first one's callback is not advanced
    // now.
    const std::size_t count = m_active.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up afresh on each pass, because a callback that makes tweens can reallocate both
        // vectors. The core is a separate heap object, so this pointer stays valid when they grow.
        detail::TweenCore* tween = m_slots[m_active[i]].tween.get();
        if (!IsActive(tween)) {
            continue;
        }
        // Exceptions stop here, so one throwing tween is killed while the others still advance,
        // and m_stepping is cleared after the loop.
        try {
            tween->Advance(tween->ignoreTimeScale ? unscaledDeltaSeconds : scaledDeltaSeconds);
        } catch (const std::exception& e) {
            Log::Exception("Tween step threw: {}; the tween is killed", e.what());
            tween->MarkKilled();
        } catch (...) {
            Log::Exception("Tween step threw an unknown exception; the tween is killed");
            tween->MarkKilled();
        }
        if (tween->IsKilled() || tween->IsComplete()) {
            m_hasFinished = true;
        }
    }
    // Clean-up has to wait until the loop is done, since it compacts m_active, which the loop
    // reads by index.
    m_stepping = false;
    if (m_hasFinished) {
        RemoveFinished();
    }
}

// Compacts m_active in place and keeps the survivors in the order they were made. With slots 1, 2
// and 3 listed and 2 finished, 3 moves to index 1 and the list shrinks to two. A slot becomes free
// for reuse only here, as it leaves the list, so it is not listed twice.
void TweenManager::RemoveFinished() {
    m_hasFinished = false;
    std::size_t kept = 0;
    for (uint32_t slot : m_active) {
        const detail::TweenCore* tween = m_slots[slot].tween.get();
        if (tween == nullptr) {
            m_free.push_back(slot);  // handed to a sequence; its generation was bumped then
            continue;
        }
        if (tween->IsKilled() || tween->IsComplete()) {
            Release(slot);
            continue;
        }
        m_active[kept++] = slot;
    }
    m_active.resize(kept);
}

// The generation goes up whether the core is pooled or not, so old handles no longer match when
// the slot is reused. A core that is not pooled is destroyed when the local pointer goes out of
// scope.
void TweenManager::Release(uint32_t slot) {
    std::unique_ptr<detail::TweenCore> tween = std::move(m_slots[slot].tween);
    if (auto* transformTweener = dynamic_cast<detail::TransformTweener*>(tween.get());
        transformTweener != nullptr && m_transformPool.size() < kMaxPooled) {
        // Callbacks go now: what they captured must not outlive the tween.
        transformTweener->onUpdate = nullptr;
        transformTweener->onComplete = nullptr;
        // The pool takes over the object the handle owned.
        m_transformPool.emplace_back(static_cast<decltype(transformTweener)>(tween.release()));
    }
    ++m_slots[slot].generation;
    m_free.push_back(slot);
}

std::unique_ptr<detail::TransformTweener> TweenManager::MakeTransformTweener(
    Transform& transform, detail::TransformProperty property, Vector3 end, float durationSeconds) {
    if (m_transformPool.empty()) {
        return std::make_unique<detail::TransformTweener>(transform, property, end, durationSeconds);
    }
    std::unique_ptr<detail::TransformTweener> tweener = std::move(m_transformPool.back());
    m_transformPool.pop_back();
    // A pooled tweener still carries the state of its last run, so Init has to reset everything
    // but the callbacks, which Release has already cleared.
    tweener->Init(transform, property, end, durationSeconds);
    return tweener;
}

// Reuses the most recently freed slot before growing the table. The generation is not touched
// here: it was raised when the slot was vacated, so the new handle differs from those of earlier
// tenants.
Tween TweenManager::Add(std::unique_ptr<detail::TweenCore> tween) {
    uint32_t slot = 0;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    m_slots[slot].tween = std::move(tween);
    m_active.push_back(slot);
    return Tween(slot, m_slots[slot].generation);
}

Sequence TweenManager::AddSequence() {
    const Tween handle = Add(std::make_unique<detail::SequenceCore>());
    // The same slot and generation make this handle name the core just added, which Sequence's
    // builder calls then cast back to SequenceCore.
    return Sequence(handle.m_slot, handle.m_generation);
}

// A handle holding generation 1 fails here once its slot has moved on to 2, even if a new tween
// lives there. A killed or complete tween gives null at once, before its slot is cleaned up.
detail::TweenCore* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot == 0 || slot >= m_slots.size() || m_slots[slot].generation != generation) {
        return nullptr;
    }
    detail::TweenCore* tween = m_slots[slot].tween.get();
    return IsActive(tween) ? tween : nullptr;
}

// A refused tween stays in its slot and keeps running. On success ownership passes to the caller
// and the old handle stops resolving.
std::unique_ptr<detail::TweenCore> TweenManager::TakeForSequence(const Tween& handle) {
    detail::TweenCore* tween = Resolve(handle.m_slot, handle.m_generation);
    if (tween == nullptr) {
        Log::Warning(
            "Sequence: the tween handed over is not active (finished, killed or already in a sequence)");
        return nullptr;
    }
    if (tween->IsStarted() || tween->GetTime() > 0.0) {
        Log::Warning(
            "Sequence: the tween handed over has already started; hand tweens over in the frame they are "
            "made");
        return nullptr;
    }
    std::unique_ptr<detail::TweenCore> taken = std::move(m_slots[handle.m_slot].tween);
    // The slot stays listed as active until the next clean-up; it is skipped and freed there.
    ++m_slots[handle.m_slot].generation;
    m_hasFinished = true;
    // During a step, Step is still walking m_active by index, so its own clean-up frees the slot
    // instead.
    if (!m_stepping) {
        RemoveFinished();
    }
    return taken;
}

// Null is turned away here because KillActive reads it as every tween; passing it on would kill
// them all.
int TweenManager::KillTarget(const Object* target, bool complete) {
    return target != nullptr ? KillActive(target, complete) : 0;
}

int TweenManager::KillAll(bool complete) {
    return KillActive(nullptr, complete);
}

// Null matches nothing here, whereas CountActive would count every active tween.
int TweenManager::CountTarget(const Object* target) const {
    return target != nullptr ? CountActive(target) : 0;
}

int TweenManager::ActiveCount() const {
    return CountActive(nullptr);
}

// Killed cores stay in their slots and in m_active, to be released at the next clean-up. The size
// is read again on each pass, so tweens made by a completion callback are visited too, and killed
// if they match.
int TweenManager::KillActive(const Object* target, bool complete) {
    int killed = 0;
    // By index: completing a tween may run callbacks that make new tweens.
    for (std::size_t i = 0; i < m_active.size(); ++i) {
        detail::TweenCore* tween = m_slots[m_active[i]].tween.get();
        if (!IsActive(tween) || (target != nullptr && !tween->HasTarget(target))) {
            continue;
        }
        tween->Kill(complete);
        ++killed;
    }
    // Keeps a clean-up that was already pending when nothing matched this time.
    m_hasFinished = m_hasFinished || killed > 0;
    return killed;
}

int TweenManager::CountActive(const Object* target) const {
    int count = 0;
    for (uint32_t slot : m_active) {
        const detail::TweenCore* tween = m_slots[slot].tween.get();
        if (IsActive(tween) && (target == nullptr || tween->HasTarget(target))) {
            ++count;
        }
    }
    return count;
}

}  // namespace engine
