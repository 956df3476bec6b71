// One row of the behaviour table run by a monster against its target: a wind-up (the
// animator value V, then V + 1) with a floor marker, then the area strike ahead of the
// monster (V + 2, at most one hit, then V + 3), a dash along a fixed line or following
// the target, and hiding and reappearing near the target. It advances in the monster's
// fixed-step hook list and reports completion once.
#pragma once

#include <functional>
#include <string>

#include "combat/SkillRangeDrawTool.h"
#include "combat/SkillTypes.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "framework/config/SkillBehavior_SkillBehaviorData.h"

class BaseAbillityContainer;

class SkillBehavior {
public:
    static constexpr const char* kMissingRow = "技能行为表id:{}找不到";
    static constexpr int kReappearDraws = 64;
    static constexpr float kReappearInset = 0.5f;  // how far inside the view a fallback point lands
    static constexpr const char* kDashTrail = "dash_trail";
    static constexpr const char* kBlink = "blink";
    static constexpr int kTrailEverySteps = 3;  // a trail mark every third fixed step of a dash
    static constexpr float kTrailLife = 0.35f;
    static constexpr float kBlinkLife = 0.5f;

    // A missing row logs; such a behaviour never runs and counts as complete.
    SkillBehavior(std::string id, BaseAbillityContainer* selfAbillityContainer,
                  BaseAbillityContainer* targetAbillityContainer, std::function<void()> onCompleted);
    ~SkillBehavior();
    SkillBehavior(const SkillBehavior&) = delete;
    SkillBehavior& operator=(const SkillBehavior&) = delete;

    void Apply();
    // Made ahead of need: counts as complete, hooked to nothing, until Apply.
    void StandBy() { _isComplete = true; }
    void Stop();
    [[nodiscard]] bool IsComplete() const { return _isComplete; }
    void IsComplete(bool value);
    [[nodiscard]] bool HasRow() const { return _element != nullptr; }
    // Started and neither complete nor stopped: its step is in the monster's hook list.
    [[nodiscard]] bool IsRunning() const { return m_hooked; }
    // The length of the row's action clip in the monster's controller; 0 after a log line.
    [[nodiscard]] float GetActionLength() const;
    void StartRangeDraw();
    void CloseRangeDraw();

    // The fixed step, while the behaviour is in the monster's hook list.
    void OnFixedStep();
    void OnDrawGizmos();

    // The point `distance` from base at a random yaw that is on screen: at most
    // kReappearDraws draws, then the last draw brought inside the view.
    [[nodiscard]] static engine::Vector3 ReappearPoint(engine::Vector3 base, float distance);

    [[nodiscard]] const std::string& Id() const { return m_id; }
    [[nodiscard]] const RangeMarkers& Markers() const { return _markers; }

    engine::Handle<BaseAbillityContainer> _baseAbillityContainer;
    engine::Handle<BaseAbillityContainer> _targetAbillityContainer;
    std::function<void()> _onCompleted;
    const LocalModels::Bean::SkillBehavior_SkillBehaviorData* _element = nullptr;
    float _currentTime = 0.0f;
    bool _hasAction = false;
    bool _hasMove = false;
    bool _hasStealth = false;
    bool _hasStealthAppear = false;
    bool _isStartAction = false;
    float _actionTotalTime = 0.0f;
    float _actionBeforeTime = 0.0f;
    bool _isAttacked = false;
    bool _isStartMove = false;
    float _moveTotalTime = 0.0f;
    Core::Skill::SkillBehaviorMoveType _skillBehaviorMoveType =
        Core::Skill::SkillBehaviorMoveType::MoveTargetPos;
    float _moveSpeed = 0.0f;
    engine::Vector3 _targetPos;
    engine::Vector3 _moveDirection;
    float _moveStep = 0.0f;
    engine::Vector3 _spherePos;

private:
    void StepAction(float delta);
    void StepMove(float delta);
    void Hide();
    void Reappear();
    void SetCondition(int value) const;
    void FaceTarget(engine::Vector3 point) const;
    void MoveBy(engine::Vector3 motion) const;

    std::string m_id;
    int m_dashSteps = 0;
    bool _isComplete = false;
    bool m_hooked = false;
    RangeMarkers _markers;
};
