// The per-frame list of animated components.
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/detail/AnimationBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

// Keeps raw pointers to the joined components and steps each of them with both the scaled and the
// unscaled frame time. The first instance made registers itself as the current one, which is why
// Get can dereference the pointer right after adding a new system. While a step runs, Leave only
// blanks a slot, so the positions the loop still has to visit do not shift; Step removes the
// blanks at the end.
AnimationSystem::AnimationSystem() {
    if (s_current == nullptr) s_current = this;
}

AnimationSystem::~AnimationSystem() {
    if (s_current == this) s_current = nullptr;
}

AnimationSystem& AnimationSystem::Get() {
    if (s_current == nullptr) Engine::Get().AddSystem(std::make_shared<AnimationSystem>());
    return *s_current;
}

void AnimationSystem::OnUpdate() {
    Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void AnimationSystem::Step(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    m_stepping = true;
    // Taken once, so components appended during the loop wait for the next step. Indexing also
    // survives a reallocation by Join, which an iterator would not.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        if (detail::AnimationBehaviour* component = m_components[i]) {
            component->StepFrame(scaledDeltaSeconds, unscaledDeltaSeconds);
        }
    }
    m_stepping = false;
    std::erase(m_components, nullptr);
}

void AnimationSystem::Join(detail::AnimationBehaviour& component) {
    m_components.push_back(&component);
}

void AnimationSystem::Leave(const detail::AnimationBehaviour& component) {
    const auto found = std::find(m_components.begin(), m_components.end(), &component);
    if (found == m_components.end()) return;
    if (m_stepping) {
        *found = nullptr;
    } else {
        m_components.erase(found);
    }
}

int AnimationSystem::Count() const {
    return static_cast<int>(std::count_if(m_components.begin(), m_components.end(),
                                          [](const detail::AnimationBehaviour* c) { return c != nullptr; }));
}

}  // namespace engine
