// Steps every enabled animator and clip player once per frame, in the Update phase
// (after every behaviour's Update, so parameters set there are seen the same frame);
// events the clips pass call their methods right after each component's step. Made on
// first use and dropped with the engine's systems at Engine::Reset. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

namespace detail {
class AnimationBehaviour;
}

class AnimationSystem final : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    // The system of the running engine, added to it on first use.
    static AnimationSystem& Get();
    [[nodiscard]] static AnimationSystem* Find() { return s_current; }

    [[nodiscard]] std::string_view Name() const override { return "Animation"; }
    void OnUpdate() override;
    // One step of every joined component; components that join during it start next step.
    void Step(float scaledDeltaSeconds, float unscaledDeltaSeconds);

    void Join(detail::AnimationBehaviour& component);
    void Leave(const detail::AnimationBehaviour& component);
    [[nodiscard]] int Count() const;

private:
    static inline AnimationSystem* s_current = nullptr;
    std::vector<detail::AnimationBehaviour*> m_components;  // null where one left during a step
    bool m_stepping = false;
};

}  // namespace engine
