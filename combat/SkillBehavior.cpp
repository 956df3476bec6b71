/*
 * Runs one use of a monster's skill from a configuration row found by id. Apply resets the timers
 * and flags and hooks OnFixedStep onto the owning container; the steps count down a wind-up, after
 * which the animated attack, the dash and the stealth jump run side by side, each under its own
 * flag. The end of the action, or of another part when no action is pending, calls
 * IsComplete(true), which unhooks the steps and then runs the completion callback. A target that
 * is gone does not stop the skill: the hit test is skipped and movement falls back on a position
 * already known.
 */
#include "combat/SkillBehavior.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "framework/DataManager.h"
#include "framework/EffectPool.h"
#include "framework/StateConfig.h"
#include "framework/config/LocalModelManager.h"

using namespace engine;
using Core::Skill::SkillBehaviorMoveType;

namespace {

constexpr float kNumberLife = 1.0f;

// Gives the zero vector for a length of 0.00001 or less instead of dividing by it. Callers rely on
// that: a dash with no direction stays put, and ReappearPoint tests for zero.
Vector3 Unit(Vector3 v) {
    const float length = v.Magnitude();
    return length > 0.00001f ? v / length : Vector3{};
}

// A monster whose look lacks its action clip would report it on every use of the skill,
// every few frames for the whole level: each cause (the object's name and what is missing)
// is logged the first time only, for as long as the program runs.
class ReportedCauses {
public:
    // True the first time a pair is seen, false afterwards. The lookup works on views, so strings
    // are built only for a pair that is new.
    bool First(std::string_view who, std::string_view what) {
        if (m_seen.find(View{who, what}) != m_seen.end()) return false;
        m_seen.emplace(std::string(who), std::string(what));
        return true;
    }

private:
    using View = std::pair<std::string_view, std::string_view>;
    // The is_transparent alias lets the set's find accept a View directly. Stored keys are
    // compared as views too, so both kinds of key follow the same order.
    struct Less {
        using is_transparent = void;
        static View Of(const std::pair<std::string, std::string>& key) { return {key.first, key.second}; }
        static View Of(const View& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Of(a) < Of(b);
        }
    };
    std::set<std::pair<std::string, std::string>, Less> m_seen;
};

// What the animator lacks, by object name; and the clip names missing, by object name.
ReportedCauses& MissingPartCauses() {
    static ReportedCauses causes;
    return causes;
}
// Kept apart from the missing parts, so a missing clip that happens to be named "clips" is still
// reported after an empty clip list was.
ReportedCauses& MissingClipCauses() {
    static ReportedCauses causes;
    return causes;
}

}  // namespace

SkillBehavior::SkillBehavior(std::string id, BaseAbillityContainer* selfAbillityContainer,
                             BaseAbillityContainer* targetAbillityContainer,
                             std::function<void()> onCompleted)
    : _baseAbillityContainer(selfAbillityContainer),
      _targetAbillityContainer(targetAbillityContainer),
      _onCompleted(std::move(onCompleted)),
      m_id(std::move(id)) {
    _element = DataManager::Instance()
                   .localDataManager.GetSkillBehavior_SkillBehaviorDataModelInstance()
                   .GetElementById(m_id);
    if (_element == nullptr) {
        // _isComplete is set directly rather than through IsComplete(true), so the completion
        // callback does not run for a missing row. Apply then returns early and leaves the flag
        // true.
        Log::Error(kMissingRow, m_id);
        // Nothing will run, so nothing may hold the monster's abilities back.
        _isComplete = true;
    }
}

// The container's lists hold entries bound to this object, so a behaviour destroyed in mid-skill
// has to take them out first.
SkillBehavior::~SkillBehavior() {
    if (m_hooked) Stop();
}

// Acts only on a change, so two parts finishing in the same step run the callback once. Stop comes
// before the callback, which therefore finds the steps already unhooked.
void SkillBehavior::IsComplete(bool value) {
    if (value == _isComplete) return;
    _isComplete = value;
    if (!value) return;
    Stop();
    if (_onCompleted) _onCompleted();
}

void SkillBehavior::Apply() {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    BaseAbillityContainer* target = _targetAbillityContainer.Get();
    if (_element == nullptr || self == nullptr) return;
    const auto& row = *_element;
    // Without this, a second use would start as complete and its IsComplete(true) would be ignored
    // as no change.
    _isComplete = false;
    _currentTime = row.Duration;
    _hasAction = !row.ActionConditonName.empty();
    // Both must be positive: the dash speed is distance divided by time.
    _hasMove = row.MoveDistance > 0.0f && row.MoveTime > 0.0f;
    // Hidden without a place to come back to, the monster could never be killed.
    _hasStealth = row.StealthType == 1 && row.StealthAppearDistance > 0.0f;
    // Hiding and reappearing have separate flags because each clears its own once done.
    _hasStealthAppear = _hasStealth;
    _isStartAction = false;
    _isStartMove = false;
    _actionTotalTime = 0.0f;

    self->AddFixedUpdateList({this, &SkillBehavior::OnFixedStep});
    m_hooked = true;
    if (Animator* anim = self->animator()) {
        anim->SetInteger("state", StateConfig::STATE_FIGHT);
        anim->SetInteger("attack", 0);
    }
    // The clip's length also splits the wind-up: the condition stays at its first value for that
    // long, then moves on to the next.
    _actionBeforeTime = GetActionLength();
    _isAttacked = false;
    const Vector3 position = self->GetTransform()->GetPosition();
    // With no target the monster's own position stands in, so the direction is zero and a
    // MoveTargetPos dash goes nowhere.
    _targetPos = target != nullptr ? target->GetTransform()->GetPosition() : position;
    _moveDirection = Unit(_targetPos - position);
    FaceTarget(_targetPos);
    // Only a dash to a fixed spot gets a ground marker. It is drawn after _targetPos is set, since
    // the marker is placed from it.
    if (static_cast<SkillBehaviorMoveType>(row.MoveType) == SkillBehaviorMoveType::MoveTargetPos)
        StartRangeDraw();
}

// Ends the stepping without completing: neither _isComplete nor the callback is touched. The
// marker is closed under the same move type that made Apply open it.
void SkillBehavior::Stop() {
    if (BaseAbillityContainer* self = _baseAbillityContainer.Get()) {
        self->RemoveFixedUpdateList({this, &SkillBehavior::OnFixedStep});
        self->RemoveDrawGizmosList({this, &SkillBehavior::OnDrawGizmos});
    }
    m_hooked = false;
    if (_element != nullptr &&
        static_cast<SkillBehaviorMoveType>(_element->MoveType) == SkillBehaviorMoveType::MoveTargetPos)
        CloseRangeDraw();
}

// Length of the row's action clip, or 0 when the owner, animator, controller or clip is missing.
// With 0 the wind-up skips its first condition value, and the action ends on its second step
// without a hit test.
float SkillBehavior::GetActionLength() const {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    if (self == nullptr || _element == nullptr) return 0.0f;
    const std::string& name = self->GetGameObject()->GetName();
    ReportedCauses& reported = MissingPartCauses();
    Animator* anim = self->animator();
    if (anim == nullptr) {
        if (reported.First(name, "animator")) Log::Error("角色{} 的animator为空", name);
        return 0.0f;
    }
    const auto& controller = anim->GetController();
    if (controller == nullptr) {
        if (reported.First(name, "controller")) Log::Error("角色{} 的animator controller为空", name);
        return 0.0f;
    }
    if (controller->clips.empty()) {
        if (reported.First(name, "clips"))
            Log::Error("角色{} 的animator controller的animationClips为空", name);
        return 0.0f;
    }
    const AnimationClip* clip = controller->FindClip(_element->ActionName);
    if (clip == nullptr) {
        if (MissingClipCauses().First(name, _element->ActionName))
            Log::Error("角色{} 的animator controller的animationClips找不到名为{}的动作", name,
                       _element->ActionName);
        return 0.0f;
    }
    return clip->length;
}

void SkillBehavior::StartRangeDraw() {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    if (self == nullptr || _element == nullptr) return;
    const auto range = static_cast<Core::Skill::SkillRangeType>(_element->RangeType);
    if (range == Core::Skill::SkillRangeType::Circle) {
        BaseAbillityContainer* target = _targetAbillityContainer.Get();
        const Vector3 center = target != nullptr ? target->GetTransform()->GetPosition() : _targetPos;
        SkillRangeDrawTool::DrawCircleSolid(_markers, center, _element->AttackRange);
    } else if (range == Core::Skill::SkillRangeType::Rectangle) {
        SkillRangeDrawTool::DrawRectangleSolid(_markers, _targetPos, self->GetTransform()->GetPosition(),
                                               _element->MoveDistance, _element->AttackRange);
    }
}

void SkillBehavior::CloseRangeDraw() {
    SkillRangeDrawTool::CloseDraw(_markers);
}

// Does nothing for a row without a condition name; such a row has no action phase either, but its
// wind-up and movement still run.
void SkillBehavior::SetCondition(int value) const {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    if (self == nullptr || _element == nullptr || _element->ActionConditonName.empty()) return;
    if (Animator* anim = self->animator()) anim->SetInteger(_element->ActionConditonName, value);
}

// The point is brought to the monster's own height so that it turns without tilting. A point
// straight above, below or at the monster gives no direction and leaves the facing alone.
void SkillBehavior::FaceTarget(Vector3 point) const {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    if (self == nullptr) return;
    Transform* transform = self->GetTransform();
    const Vector3 flat{point.x, transform->GetPosition().y, point.z};
    if ((flat - transform->GetPosition()).SqrMagnitude() > 0.0f) transform->LookAt(flat);
}

// A disabled character controller counts as absent, and the transform is then shifted directly.
void SkillBehavior::MoveBy(Vector3 motion) const {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    if (self == nullptr) return;
    if (CharacterController* controller = self->GetCharacter();
        controller != nullptr && controller->IsEnabled()) {
        controller->Move(motion);
    } else {
        Transform* transform = self->GetTransform();
        transform->SetPosition(transform->GetPosition() + motion);
    }
}

// Wind-up first, then the parts of the skill. The condition runs through four values: for a row
// value of 10, a Duration of 1 s and a clip of 0.4 s it is 10 for about 0.4 s, 11 for the rest of
// the wind-up, 12 during the action and 13 at its end.
void SkillBehavior::OnFixedStep() {
    if (_element == nullptr || _baseAbillityContainer.Get() == nullptr) return;
    const float delta = Time::DeltaTime();
    const int value = _element->ActionConditonValue;
    if (_currentTime > 0.0f) {
        _currentTime -= delta;
        if (_actionBeforeTime > 0.0f) {
            _actionBeforeTime -= delta;
            SetCondition(value);
        } else {
            SetCondition(value + 1);
        }
        // Also taken by the step that uses up the wind-up, so the parts start one step later.
        return;
    }
    // Completing stops the hook but not this step: a dash, hiding and reappearing due in
    // the same step still run, so hiding and reappearing move the monster at once.
    if (_hasAction) StepAction(delta);
    // Runs after StepAction, so a dash ending in the same step as the action sees _hasAction
    // already cleared.
    if (_hasMove) StepMove(delta);
    if (_hasStealth) Hide();
    if (_hasStealthAppear) Reappear();
}

// The first call starts the clip's timer and already tests for a hit; later calls go on testing
// until one lands or the time runs out. The call after that ends the whole skill, even if a dash
// still has time left.
void SkillBehavior::StepAction(float delta) {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    const int value = _element->ActionConditonValue;
    if (!_isStartAction) {
        _isStartAction = true;
        _actionTotalTime = GetActionLength();
        SetCondition(value + 2);
        self->AddDrawGizmosList({this, &SkillBehavior::OnDrawGizmos});
    } else if (_actionTotalTime <= 0.0f) {
        SetCondition(value + 3);
        _hasAction = false;
        _isStartAction = false;
        _actionTotalTime = 0.0f;
        self->RemoveDrawGizmosList({this, &SkillBehavior::OnDrawGizmos});
        IsComplete(true);
        return;
    }
    // Reached with 0 only on the starting step of a missing or empty clip; the next step then ends
    // the action.
    if (_actionTotalTime <= 0.0f) return;
    _actionTotalTime -= delta;
    BaseAbillityContainer* target = _targetAbillityContainer.Get();
    // _isAttacked limits each use to a single hit, however long the target stays in range.
    if (_isAttacked || target == nullptr || target->RoleInfo == nullptr || self->RoleInfo == nullptr) return;
    Transform* own = self->GetTransform();
    // The hit area is a sphere AttackDistance ahead of the monster, taken from its present
    // position and facing, so it travels along with a dash. A target exactly at AttackRange is
    // missed.
    const Vector3 centre = own->GetPosition() + own->Forward() * _element->AttackDistance;
    Transform* targetTransform = target->GetTransform();
    if ((centre - targetTransform->GetPosition()).Magnitude() >= _element->AttackRange) return;
    _isAttacked = true;
    RoleAttributes& attack = *self->RoleInfo->RoleAttributes;
    RoleAttributes& defence = *target->RoleInfo->RoleAttributes;
    const float raw =
        _element->harm * static_cast<float>(attack.Attack) - static_cast<float>(defence.Defense);
    // Fractions are dropped and a strong defence cannot heal: harm 1.5, attack 25 and defence 10
    // give 27.5, so 27 is taken, while defence 40 gives 0, which still uses up the hit and shows
    // "0".
    const auto damage = static_cast<int32_t>(std::max(0.0f, raw));
    defence.AddHp(-damage);
    CombatHooks::Current().SpawnItemDamage(target->GetItemDamageName(false), targetTransform,
                                           std::to_string(-damage), kNumberLife);
    target->UpdateBlood();
}

// Spreads MoveDistance over MoveTime: 6 units in 0.5 s is a speed of 12, or 0.24 a step at 0.02 s.
// Other move types than the two handled below let the time run and leave the trail without moving.
void SkillBehavior::StepMove(float delta) {
    if (!_isStartMove) {
        _isStartMove = true;
        m_dashSteps = 0;
        _skillBehaviorMoveType = static_cast<SkillBehaviorMoveType>(_element->MoveType);
        _moveTotalTime = _element->MoveTime;
        _moveSpeed = _element->MoveTime > 0.0f ? _element->MoveDistance / _element->MoveTime : 0.0f;
        _isStartAction = true;
    }
    if (_moveTotalTime <= 0.0f) {
        _hasMove = false;
        _isStartMove = false;
        _moveDirection = Vector3{};
        _moveSpeed = 0.0f;
        _moveTotalTime = 0.0f;
        _targetPos = Vector3{};
        // With an action still running, completion is left to StepAction.
        if (!_hasAction) IsComplete(true);
        return;
    }
    _moveTotalTime -= delta;
    _moveStep = delta * _moveSpeed;
    // The count starts at 0, so the first step of a dash leaves a trail at once.
    if (m_dashSteps++ % kTrailEverySteps == 0)
        EffectPool<Transform>::Instance().DoSpawn(
            kDashTrail, _baseAbillityContainer.Get()->GetTransform()->GetPosition(), kTrailLife);
    if (_skillBehaviorMoveType == SkillBehaviorMoveType::MoveTargetPos) {
        // Keeps the direction fixed in Apply, so the target can step out of the way; FollowTarget
        // below aims anew each step.
        MoveBy(_moveDirection * _moveStep);
    } else if (_skillBehaviorMoveType == SkillBehaviorMoveType::FollowTarget) {
        // If the target is gone, the dash carries on to its last known position.
        if (BaseAbillityContainer* target = _targetAbillityContainer.Get())
            _targetPos = target->GetTransform()->GetPosition();
        _moveDirection = Unit(_targetPos - _baseAbillityContainer.Get()->GetTransform()->GetPosition());
        FaceTarget(_targetPos);
        MoveBy(_moveDirection * _moveStep);
    }
}

// The effect is spawned before the monster is deactivated and moved, so it marks the place it
// leaves. Reappear follows in the same step.
void SkillBehavior::Hide() {
    EffectPool<Transform>::Instance().DoSpawn(
        kBlink, _baseAbillityContainer.Get()->GetTransform()->GetPosition(), kBlinkLife);
    _baseAbillityContainer.Get()->GetGameObject()->SetActive(false);
    _hasStealth = false;
    if (!_hasAction) IsComplete(true);
}

void SkillBehavior::Reappear() {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    BaseAbillityContainer* target = _targetAbillityContainer.Get();
    const Vector3 base =
        target != nullptr ? target->GetTransform()->GetPosition() : self->GetTransform()->GetPosition();
    // Moved while still inactive, then shown, so the second effect marks the place of arrival.
    self->GetTransform()->SetPosition(ReappearPoint(base, _element->StealthAppearDistance));
    self->GetGameObject()->SetActive(true);
    EffectPool<Transform>::Instance().DoSpawn(kBlink, self->GetTransform()->GetPosition(), kBlinkLife);
    _hasStealthAppear = false;
    if (!_hasAction) IsComplete(true);
}

// Picks a point at the given distance from base, turned by a random yaw, and takes the first draw
// that is on screen. If all draws fail, the last one is clamped into the view and may then be at
// another distance.
Vector3 SkillBehavior::ReappearPoint(Vector3 base, float distance) {
    // At the world origin the direction away from it is undefined: take the world forward.
    Vector3 away = Unit(base);
    if (away.SqrMagnitude() == 0.0f) away = Vector3::Forward();
    CombatHooks& hooks = CombatHooks::Current();
    Vector3 point = base;
    for (int draw = 0; draw < kReappearDraws; ++draw) {
        const float yaw = Random::Range(0.0f, 360.0f);
        point = base + Quaternion::Euler(0.0f, yaw, 0.0f) * (away * distance);
        if (hooks.IsOnScreen(point)) return point;
    }
    // Nothing at that distance is on screen: the nearest point inside the view.
    const ViewEdges edges = hooks.GetViewEdges();
    const float inset = kReappearInset;
    // The min and max keep each lower bound at or below its upper one, as std::clamp requires,
    // even in a view narrower than the inset: edges 0 and 1 with an inset of 3 give 1 and 1.
    const float left = std::min(edges.left + inset, edges.right);
    const float right = std::max(edges.right - inset, left);
    const float bottom = std::min(edges.bottom + inset, edges.top);
    const float top = std::max(edges.top - inset, bottom);
    return Vector3{std::clamp(point.x, left, right), point.y, std::clamp(point.z, bottom, top)};
}

// Draws nothing itself: it stores the centre of the hit area, by the same formula as StepAction,
// while the action runs.
void SkillBehavior::OnDrawGizmos() {
    BaseAbillityContainer* self = _baseAbillityContainer.Get();
    if (self == nullptr || _element == nullptr) return;
    Transform* own = self->GetTransform();
    _spherePos = own->GetPosition() + own->Forward() * _element->AttackDistance;
}
