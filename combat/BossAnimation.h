// The scripted entrance of a chapter's boss: hidden at "game_init", shown at "game_start",
// then step by step it plays each step's animation, moves and turns toward the step's
// point "Point <i>" beside it and shows the step's effect "Effect <i>", each after its
// delay, waiting the step's duration before the next.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "combat/BossBehavior.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

class BossAnimation : public engine::Behaviour {
public:
    static constexpr std::string_view kPointPrefix = "Point ";
    static constexpr std::string_view kEffectPrefix = "Effect ";

    std::vector<BossBehavior> bossBehavior;
    engine::Handle<engine::Component> tweenPos;
    engine::Handle<engine::Component> tweenRotate;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Transform> target;
    engine::Handle<engine::GameObject> effect;

    void GameInitFunction(const std::any& data);
    void GameStartFunction(const std::any& data);
    // A pooled boss's entrance at each new life: back where it started, the last life's
    // effects hidden, then shown and played as at "game_start".
    void PlayEntrance();
    // The step being played, or -1 when no entrance runs.
    [[nodiscard]] int CurrentStep() const { return m_step; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine PlaySteps();
    // False (with a log line) when the step's point or effect is missing.
    bool BeginStep(size_t index, const BossBehavior& step);

    bool m_listening = false;
    int m_step = -1;
    engine::Vector3 m_startPosition;
    engine::Vector3 m_startEuler;
};

ENGINE_COMPONENT(BossAnimation, engine::Behaviour, bossBehavior);
