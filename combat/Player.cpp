// The hero's run: start and reset, the stick, movement inside the view, aim and fire,
// pickups, hits, death, the count-down and the revive.
#include "combat/Player.h"

#include <cmath>

#include "combat/AbillityConfig.h"
#include "combat/AbillityFactory.h"
#include "combat/BaseBullet.h"
#include "combat/CombatHooks.h"
#include "combat/Role.h"
#include "combat/SkillConfig.h"
#include "engine/core/DeferredCall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "framework/DebugToggle.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/GameApp.h"
#include "framework/MyUtils.h"
#include "framework/EffectPool.h"
#include "framework/PoolManager.h"
#include "framework/TagConfig.h"
#include "framework/UIManager.h"
#include "framework/audio/AudioUtils.h"
#include "game/CameraAdjust.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"
#include "game/JoyStick_Dir_Move_Remote.h"
#include "game/MapManager.h"
#include "model/DropManager.h"
#include "model/RoleManager.h"

using namespace engine;

namespace {

constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
constexpr float kPi = 3.14159265358979f;

// The view's corner markers on the ground; false when the camera rig has none.
bool ViewCorners(Vector3& leftBottom, Vector3& rightTop) {
    // The outputs are written only when both markers exist, so callers use them only after a true
    // result.
    const CameraAdjust* adjust = CameraAdjust::Instance.Get().Get();
    const Transform* lb = adjust != nullptr ? adjust->LeftBottom() : nullptr;
    const Transform* rt = adjust != nullptr ? adjust->RightTop() : nullptr;
    if (lb == nullptr || rt == nullptr) return false;
    leftBottom = lb->GetPosition();
    rightTop = rt->GetPosition();
    return true;
}

const RoleAttributes* AttributesOf(const std::shared_ptr<RoleInfo>& role) {
    return role ? role->RoleAttributes.get() : nullptr;
}

// A gain carries its own plus sign, 15 becoming "+15"; a loss already has its minus, and 0 stays
// "0".
std::string SignedText(int32_t value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void HideMoveJoy() {
    const GameApp* app = GameApp::instance.Get();
    if (GameObject* stick = app != nullptr ? app->moveJoy.Get() : nullptr) stick->SetActive(false);
}

}  // namespace

Player::Player() {
    MoveDirection = Vector3::Zero();
    _dir = kForward;
}

// --- lifecycle ---

void Player::Awake() {
    _role = GetComponent<Role>();
    Log::Info("[tq] role={}", _role.Get() != nullptr ? GetGameObject()->GetName() : std::string("null"));
    BaseAbillityContainer::Awake();
    Log::Info("---------");
    s_instance = this;
    if (Transform* attacked = GetTransform()->Find(kAttackedChild)) point_Attacked = attacked;
    if (Transform* range = GetTransform()->Find(kAttackRangeChild)) obj_AttackRange = range->GetGameObject();
    // References set beforehand win; the hero looks for its own controller and camera rig only
    // where none was given.
    if (controller.Get() == nullptr) controller = GetCharacter();
    if (followCam.Get() == nullptr) {
        // The rig that carries the main camera, when the scene names none.
        const Camera* main = Camera::Main();
        const Transform* rig = main != nullptr ? main->GetTransform()->GetParent() : nullptr;
        if (rig != nullptr) followCam = rig->GetGameObject()->GetComponent<CameraFollow>();
    }
}

void Player::Start() {
    if (isNewJoy) {
        if (GameObject* joy = GameObject::Find(kNewJoyObject)) joy->SetActive(false);
        return;
    }
    // As a child of the camera rig the hero is carried along when the rig moves, even with the
    // stick at rest. That is why Update has to write the position back while a wall holds the
    // hero.
    if (CameraFollow* rig = followCam.Get()) GetTransform()->SetParent(rig->GetTransform(), true);
}

void Player::OnEnable() {
    // A hero shown again for the next run hears the stick again.
    if (bRegister) RegisterJoystick();
}

void Player::OnDisable() {
    UnregisterJoystick();
}

std::shared_ptr<::RoleInfo> Player::CreateRoleInfo(const std::string& roleId) {
    (void)roleId;  // the hero's role is always a battle copy of the persistent one
    // The fight works on a clone, so damage taken and skills gained in battle do not reach the
    // persistent role. Without a persistent role there is none to fight with, and the methods here
    // check for that.
    const auto& persistent = RoleManager::PlayerRoleInfo.Get();
    if (!persistent) return nullptr;
    return persistent->Clone();
}

// Puts the hero back to the state before a run: hidden, unsubscribed from the stick through
// OnDisable, at the start position and with a new battle role. OnStart must follow before he can
// fight, since it adds the battle ability and registers the stick.
void Player::Reset() {
    BaseAbillityContainer::Reset();
    ShowSelf(false);
    Dispose();
    ResetPosition();
    if (const auto& persistent = RoleManager::PlayerRoleInfo.Get()) SetRoleId(persistent->Id);
    // Each run allows one revive offer; DeathCountDownEnd uses it up.
    _canReceive = true;
    // The effects are put out by hand because the CancelInvoke below also drops the timers that
    // would have hidden them.
    HideAddBloodEffect();
    HideReliveEffect();
    HideEffectDefenseGo();
    // Nothing of the last run goes on: no count-down, effect timer, target or motion.
    CancelInvoke();
    enemy = nullptr;
    _attackTime = 0.0f;
    _collideEnemyTime = 0.0f;
    bMoving = false;
    bTouchMove = false;
    MoveDirection = Vector3::Zero();
    movingType = PlayerMovingType::Free;
}

void Player::Dispose() {
    BaseAbillityContainer::Dispose();
    attack = nullptr;
    ShowBloodBar(false);
}

// Prepares the battle in an order that matters: role first, then its battle skills, then the speed
// read from the role, then the ability, and only at the end the health bar and the stick. The hero
// is made active before the bar is set up.
void Player::OnStart() {
    const auto& persistent = RoleManager::PlayerRoleInfo.Get();
    if (persistent) SetRoleId(persistent->Id);
    CombatHooks& hooks = CombatHooks::Current();
    if (RoleInfo) RoleInfo->InitPlayerSkillOnBattle(hooks.GetMonsterWeaponInfos());
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    // Read after InitPlayerSkillOnBattle, so a change that call makes to the speed is counted. The
    // value is kept for the run; OnMoveSpeedUpdate uses this copy and not the attributes.
    _moveSpeed = attributes != nullptr ? attributes->MoveSpeed : 0.0f;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_PLAYERSPEED, _moveSpeed);
    if (BaseAbillity* added =
            AddAbillity(AbillityFactory::Instance().GetAbillity(AbillityConfig::ABILLITY_PLAYER_BATTLE))) {
        // The cast is not checked at run time: the factory must give an AbillityPlayerBattle for
        // this id.
        attack = static_cast<AbillityPlayerBattle*>(added);
        attack->Set(this);
        attack->AddSkill(SkillConfig::NORMAL_ATTACK);
        attack->AddSkill(SkillConfig::Enemy_Attack);
    }
    if (!GetGameObject()->IsActiveSelf()) GetGameObject()->SetActive(true);
    InitItemBlood();
    // Set only after the activation above, so on the first run OnEnable does not subscribe and the
    // call below does. On later runs both may call, and RegisterJoystick ignores the second.
    bRegister = true;
    RegisterJoystick();
}

void Player::InitItemBlood() {
    BaseAbillityContainer::InitItemBlood();
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    if (Component* bar = GetItemBlood(); bar != nullptr && attributes != nullptr)
        CombatHooks::Current().SetItemBloodMaxValue(bar, static_cast<float>(attributes->MaxHp), true);
}

void Player::UpdateBlood() {
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    Component* bar = GetItemBlood();
    if (bar == nullptr || attributes == nullptr) return;
    CombatHooks& hooks = CombatHooks::Current();
    hooks.SetItemBloodValue(bar, static_cast<float>(attributes->Hp), static_cast<float>(attributes->MaxHp));
    hooks.SetItemBloodMaxValue(bar, static_cast<float>(attributes->MaxHp), false);
}

// --- the stick ---

void Player::RegisterJoystick() {
    // The flag keeps one subscription per handler. Without it OnEnable and OnStart could both add
    // the handlers, and one touch would be handled twice.
    if (_joystickHeard) return;
    _joystickHeard = true;
    JoyStick_Dir_Move_Remote::On_JoyTouchStart.Get().Add(
        ScrollCircle::JoyTouchStart::Bind<&Player::OnMoveStart>(this));
    JoyStick_Dir_Move_Remote::On_JoyTouching.Get().Add(
        ScrollCircle::JoyTouching::Bind<&Player::OnMoving>(this));
    JoyStick_Dir_Move_Remote::On_JoyTouchEnd.Get().Add(
        ScrollCircle::JoyTouchEnd::Bind<&Player::OnMoveEnd>(this));
}

void Player::UnregisterJoystick() {
    if (!_joystickHeard) return;
    _joystickHeard = false;
    // The delegates are bound anew here, so each must name the same method and object as in
    // RegisterJoystick for the removal to find its partner.
    JoyStick_Dir_Move_Remote::On_JoyTouchStart.Get().Remove(
        ScrollCircle::JoyTouchStart::Bind<&Player::OnMoveStart>(this));
    JoyStick_Dir_Move_Remote::On_JoyTouching.Get().Remove(
        ScrollCircle::JoyTouching::Bind<&Player::OnMoving>(this));
    JoyStick_Dir_Move_Remote::On_JoyTouchEnd.Get().Remove(
        ScrollCircle::JoyTouchEnd::Bind<&Player::OnMoveEnd>(this));
}

void Player::OnMoveStart(JoyData data) {
    Log::Info("===OnMoveStart==JoyData=====");
    // This stands before the checks, so a touch releases the wall lock even when the rest of the
    // method is skipped.
    movingType = PlayerMovingType::Free;
    if (data.name != kMoveJoyName || GetIsDead() || IsDeath() || isNewJoy) return;
    bMoving = true;
    bTouchMove = true;
    if (OnMoveEvent) OnMoveEvent(true);
    MoveStartVirtual();
    SetShown(arrow, true);
    SetShown(moveDirObject, true);
}

void Player::OnMoving(JoyData data) {
    // A touch needs its own start: Die and Reset clear bMoving, so a finger held down through a
    // death moves nothing afterwards until it is lifted and put down again.
    if (data.name != kMoveJoyName || GetIsDead() || IsDeath() || isNewJoy || !bMoving) return;
    m_JoyData = data;
    movingType = PlayerMovingType::Free;
    OnMoveSpeedUpdate();
    MovingVirtual(data);
}

void Player::OnMoveSpeedUpdate() {
    if (!bTouchMove) return;
    // Normalising removes how far the stick is pushed, so the hero has one pace: with a move speed
    // of 3 he covers 6 units a second at any deflection. The deflection only shows in the distance
    // of the direction marker.
    MoveDirection = m_JoyData.MoveDirection().Normalized() * (2.0f * _moveSpeed);
}

void Player::OnMoveEnd(JoyData data) {
    if (data.name != kMoveJoyName || GetIsDead() || IsDeath() || isNewJoy) return;
    bTouchMove = false;
    if (OnMoveEvent) OnMoveEvent(false);
    SetShown(arrow, false);
    SetShown(moveDirObject, false);
    bMoving = false;
    MoveDirection = Vector3::Zero();
    MoveEndVirtual();
}

// --- the frame ---

void Player::PlayerUpdate() {
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    if (attributes == nullptr) return;
    if (attributes->Hp > 0) {
        Move();
        const float delta = Time::DeltaTime();
        if (_attackTime > 0.0f) _attackTime -= delta;
        if (_collideEnemyTime > 0.0f) _collideEnemyTime -= delta;
    } else if (GetState() != StateConfig::STATE_DEATH) {
        Die();
    }
}

void Player::Update() {
    // The wall lock holds the hero where a wall stopped it, in every state of the game.
    Transform* self = GetTransform();
    // While free, the position is noted on every Update, so on touching a wall lockingPos still
    // holds the last place noted before the lock.
    if (movingType == PlayerMovingType::Free) {
        lockingPos = self->GetPosition();
        return;
    }
    self->SetPosition(lockingPos);
    Vector3 leftBottom;
    Vector3 rightTop;
    // The held hero stays put while the view moves on. Once the lower edge has passed him he is
    // let go and set to x = 0, keeping his y and z; otherwise he would be left behind the view.
    if (ViewCorners(leftBottom, rightTop) && self->GetPosition().z < leftBottom.z) {
        movingType = PlayerMovingType::Free;
        const Vector3 at = self->GetPosition();
        self->SetPosition(Vector3{0.0f, at.y, at.z});
    }
}

// The order here is fixed: bring the hero back into the view, move him, work out the model's
// angle, pick and face a target, set the state, then fire. Firing relies on the state, range and
// facing found earlier in the same call.
void Player::Move() {
    if (GetState() == StateConfig::STATE_DEATH) return;
    const float delta = Time::DeltaTime();
    Update_Speed = MoveDirection * delta;
    // Without leave to move, the whole rest is skipped, aiming, firing and pickups included;
    // Update_Speed has already been refreshed.
    if (!GetCanPositionBy()) return;
    Transform* self = GetTransform();

    Vector3 leftBottom;
    Vector3 rightTop;
    // The check comes before the motion, so a step over the edge is taken back on the next call.
    // With the left edge at -4, a hero at x = -4.3 is put at -4. Each axis is held on its own, and
    // y becomes 0 whenever a correction is made.
    if (ViewCorners(leftBottom, rightTop)) {
        Vector3 at = self->GetPosition();
        bool corrected = true;
        if (at.x < leftBottom.x) {
            at.x = leftBottom.x;
        } else if (at.x > rightTop.x) {
            at.x = rightTop.x;
        } else {
            corrected = false;
        }
        if (at.z > rightTop.z) {
            at.z = rightTop.z;
            corrected = true;
        } else if (at.z < leftBottom.z) {
            at.z = leftBottom.z;
            corrected = true;
        }
        if (corrected && !isNewJoy) self->SetPosition(Vector3{at.x, 0.0f, at.z});
    }

    Update_Speed = Vector3{MoveDirection.x, 0.0f, MoveDirection.z} * delta;
    Vector3 step = Update_Speed.Normalized();
    const Vector3 motion{Update_Speed.x, kDownwardPush, Update_Speed.z};
    if (bMoving) {
        MoveBy(motion);
        if (step == Vector3::Zero()) {
            // A held stick without direction moves nobody, since MoveBy has already run. The
            // forward value only goes to the position listeners further down.
            Update_Speed = kForward;
            PlaceMarker(Vector3::Zero());
        } else {
            PlaceMarker(Update_Speed * (m_JoyData.length * kMarkerScale));
        }
    } else {
        // At rest the model's angle is measured from straight ahead. MoveBy is still called,
        // because it also puts the hero back on the floor.
        step = kForward;
        MoveBy(motion);
    }
    SetShown(obj_AttackRange, bMoving || GetState() == StateConfig::STATE_FIGHT);

    const BaseAbillityContainer* lastTarget = enemy.Get();
    // The distance is to the target of the previous call, as the new one is chosen only further
    // down. An enemy found for the first time in this call therefore still has kNoTargetDistance
    // here, and its real distance counts from the next call.
    const float range = lastTarget != nullptr ? Vector3::Distance(self->GetPosition(),
                                                                  lastTarget->GetTransform()->GetPosition())
                                              : kNoTargetDistance;

    const CameraFollow* rig = followCam.Get();
    int32_t sector = 0;
    if (!DebugToggle::IsPlayerTurn || (rig != nullptr && rig->IsStop() && !bMoving)) {
        // A fixed angle for a model that does not turn: 20 lies between -45 and 45, so FiringCode
        // gives 1, the shot straight ahead.
        _facing = 20.0f;
    } else {
        // The angle lies between the walking direction and the body, which may be turned to an
        // enemy. Walking toward +x while facing +z gives -90, hence sector 7; walking toward -x
        // gives 90 and sector 3.
        _facing = VectorAngle(step, self->Forward());
        sector = FacingSector(_facing);
    }
    if (PlayerAvatar* model = avatar.Get()) model->SetAngle(sector);

    enemy = CombatHooks::Current().FindNearestEnemy();

    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    const float reach = attributes != nullptr ? attributes->AttackDistance : 0.0f;
    BaseAbillityContainer* target = enemy.Get();
    _dir = (target == nullptr || range > reach) ? kForward
                                                : target->GetTransform()->GetPosition() - self->GetPosition();
    const Vector3 look{_dir.x, 0.0f, _dir.z};
    // A target exactly above or below leaves no ground direction to look along, so the hero keeps
    // his rotation. Otherwise he turns by a share of the remaining angle on each call, not at
    // once.
    if (look != Vector3::Zero())
        self->SetRotation(
            Quaternion::Slerp(self->GetRotation(), Quaternion::LookRotation(look), delta * kTurnRate));

    // Walking counts as fighting even with nobody in reach; this is what lets the hero shoot ahead
    // of himself while he moves.
    if (range <= reach || bMoving) {
        SetState(StateConfig::STATE_FIGHT);
        SetShown(obj_AttackRange, true);
    } else {
        SetState(StateConfig::STATE_WALK);
        SetShown(obj_AttackRange, false);
    }

    if (Event_PositionBy) Event_PositionBy(Update_Speed);
    OnSetPositionBy(Update_Speed);

    if (GetState() == StateConfig::STATE_FIGHT && _attackTime <= 0.0f) {
        Transform* aim = nullptr;
        // A target in reach comes first; otherwise a moving hero aims at a helper object set in
        // front of him. If the earlier target was in reach but no enemy is found now, aim stays
        // null, no shot is made and the cool-down is not started.
        if (range <= reach) {
            aim = target != nullptr ? target->GetTransform() : nullptr;
        } else if (bMoving) {
            if (GameObject* ahead = AttackDirObject.Get()) {
                ahead->GetTransform()->SetPosition(self->GetPosition() + self->Forward() * kAimAheadDistance);
                aim = ahead->GetTransform();
            }
        }
        if (aim != nullptr) FireAt(aim, _facing);
    }
    PullPickups();
}

void Player::MoveBy(Vector3 motion) {
    // The floor is the plane y = 0 and carries no collider: the downward push ends on it.
    Transform* self = GetTransform();
    if (CharacterController* mover = controller.Get()) {
        mover->Move(Vector3{motion.x, 0.0f, motion.z});
    } else {
        self->SetPosition(self->GetPosition() + Vector3{motion.x, 0.0f, motion.z});
    }
    // The controller may change the height during its move, so y is set back to 0 afterwards; the
    // view and distance checks expect the hero on that plane.
    const Vector3 at = self->GetPosition();
    if (at.y != 0.0f) self->SetPosition(Vector3{at.x, 0.0f, at.z});
}

void Player::PlaceMarker(Vector3 groundOffset) {
    GameObject* marker = moveDirObject.Get();
    if (marker == nullptr) return;
    // The offset is meant on the ground; the marker's parent turns with the hero.
    Transform* markerTransform = marker->GetTransform();
    // Undoing the parent's rotation makes the marker show the stick's direction on the ground,
    // whichever way the hero is facing.
    const Transform* parent = markerTransform->GetParent();
    const Quaternion turn = parent != nullptr ? parent->GetRotation() : Quaternion::Identity();
    markerTransform->SetLocalPosition(Quaternion::Inverse(turn) * groundOffset);
}

void Player::FireAt(Transform* target, float facing) {
    // Without a weapon the method leaves before the cool-down is set, so the next call may try
    // again.
    if (!RoleInfo || !RoleInfo->WeaponInfo) return;
    RoleInfo->WeaponInfo->SetBattleTargetTransform(target);
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    // AttackSpeed is a waiting time: 0.5 means half a second until the next shot, so a smaller
    // value fires faster.
    _attackTime = attributes != nullptr ? attributes->AttackSpeed : 0.0f;
    if (PlayerAvatar* model = avatar.Get()) model->AttackDirection(FiringCode(facing), isDouble);
    // The shot itself comes FireDelay after the animation starts. By then the role, weapon or
    // ability may be gone, so each is looked up again instead of being captured.
    DeferredCall::Start(*this, RoleInfo->FireDelay, [this] {
        isDouble = !isDouble;
        if (RoleInfo && RoleInfo->WeaponInfo)
            RoleInfo->WeaponInfo->SetShorPortTransformsIndex(isDouble ? 0 : 1);
        if (BaseAbillity* battle = FindAbillity(AbillityConfig::ABILLITY_PLAYER_BATTLE)) battle->Action();
    });
}

void Player::PullPickups() {
    const std::shared_ptr<DropManager>& drops = DataManager::Instance().DropManager;
    if (!drops) return;
    CombatHooks& hooks = CombatHooks::Current();
    const Vector3 here = GetTransform()->GetPosition();
    // A pickup disposed here may leave the list; the list is read again for each one.
    for (size_t i = 0; i < drops->DropGoodsList.size(); ++i) {
        GameObject* pickup = drops->DropGoodsList[i].Get();
        if (pickup == nullptr || !hooks.IsPickupLive(pickup)) continue;
        const float distance = Vector3::Distance(pickup->GetTransform()->GetPosition(), here);
        // Pickups within kPickupReach are drawn in, those at kPickupFarAway or beyond are given
        // up, and the ones between stay where they are.
        if (distance <= kPickupReach) {
            hooks.GetDropGoods(pickup, kPickupFlight);
        } else if (distance >= kPickupFarAway) {
            hooks.DisposeDropGoods(pickup);
        }
    }
}

// --- hits ---

void Player::OnTriggerEnter(Collider& other) {
    if (GetState() == StateConfig::STATE_DEATH) return;
    GameObject& object = *other.GetGameObject();
    if (object.CompareTag(TagConfig::TAG_ENEMY_BULLET)) {
        OnBulletHit(object);
    } else if (object.CompareTag(TagConfig::TAG_Wall)) {
        // Only the mode changes here; Update does the holding, and the stick or the view's lower
        // edge ends it.
        movingType = PlayerMovingType::Locked;
    } else if (object.CompareTag(TagConfig::TAG_JIUBAO)) {
        OnBartenderTouch();
    } else if (object.CompareTag(TagConfig::TAG_ENEMY)) {
        OnMonsterTouch(object);
    }
}

void Player::OnBulletHit(GameObject& bulletObject) {
    // The body's controller and its trigger may both meet one bullet: it hits once.
    if (!bulletObject.IsActiveInHierarchy()) return;
    AudioUtils::Instance()->PlayEffect(kHitSound);
    const Transform* attacked = point_Attacked.Get();
    EffectPool<Transform>::Instance().DoSpawn(
        kHitEffect, (attacked != nullptr ? attacked : GetTransform())->GetPosition(), 1.0f);
    auto* bullet = bulletObject.GetComponent<BaseBullet>();
    // Harm is read before the bullet is disposed. Switching the object off is what makes a second
    // contact with it stop at the check above.
    const int32_t harm = bullet != nullptr ? bullet->harm : 0;
    bulletObject.SetActive(false);
    if (bullet != nullptr) bullet->Dispose();
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    int32_t damage = std::max(0, harm - (attributes != nullptr ? attributes->Defense : 0));
    // The revive effect doubles as protection: while it is shown a bullet takes nothing.
    // AddPlayerHp ignores the 0, so no number appears, yet the model still plays its hit effect.
    if (IsShown(EffectReliveGo)) damage = 0;
    AddPlayerHp(-damage);
    if (Role* model = _role.Get()) model->OnAttackEffect();
}

void Player::OnMonsterTouch(GameObject& monsterObject) {
    const auto* monster = monsterObject.GetComponent<BaseAbillityContainer>();
    if (monster == nullptr || monster->GetState() == StateConfig::STATE_DEATH || _collideEnemyTime > 0.0f)
        return;
    const RoleAttributes* attributes = AttributesOf(monster->RoleInfo);
    // One cool-down serves all monsters: while it runs, a second monster's touch costs nothing.
    // The touch takes the monster's full Attack, without subtracting the hero's Defense.
    _collideEnemyTime = kTouchInterval;
    AddPlayerHp(-(attributes != nullptr ? attributes->Attack : 0));
}

void Player::OnBartenderTouch() {
    const GameApp* app = GameApp::instance.Get();
    const Camera* ui = app != nullptr ? app->uiCamera.Get() : nullptr;
    const float height = ui != nullptr ? ui->ScreenToViewportPoint(Input::GetMousePosition()).y : 0.0f;
    // The answer follows the pointer's height on the screen: 0.2 gives "1", 0.45 gives "2" and 0.6
    // or more "3". Without a UI camera the height is 0, which gives "1".
    const char* questId = height < 0.3f ? "1" : (height < 0.6f ? "2" : "3");
    CombatHooks::Current().LogQuestCompleted(MapManager::Instance()->MapLevelId, "Jiubao", questId);
    if (GameCtrl* run = Object::FindObjectOfType<GameCtrl>()) run->SetIsPause(true);
    HideMoveJoy();
    UIManager::Instance().OpenUI(UITYPE::ChooseSkillUIView);
}

void Player::AddPlayerHp(int32_t value) {
    if (value == 0 || !RoleInfo || !RoleInfo->RoleAttributes) return;
    // A hero in his death count-down stays dead: a heal would leave him living in state 3.
    if (value > 0 && (IsDeath() || GetIsDead())) return;
    RoleAttributes& attributes = *RoleInfo->RoleAttributes;
    attributes.AddHp(value);
    CombatHooks& hooks = CombatHooks::Current();
    if (Component* bar = GetItemBlood())
        hooks.SetItemBloodValue(bar, static_cast<float>(attributes.Hp), static_cast<float>(attributes.MaxHp));
    hooks.SpawnItemDamage(GetItemDamageName(false), GetTransform(), SignedText(value), 1.0f);
}

// --- death and revive ---

void Player::Die() {
    SetState(StateConfig::STATE_DEATH);
    if (PlayerAvatar* model = avatar.Get()) {
        model->SetAngle(-1);
        model->AttackDirection(-1, false);
        model->SetDeath();
    }
    if (Component* bar = GetItemBlood()) PoolManager::Instance()->AddPool(bar->GetGameObject());
    SetShown(arrow, false);
    bMoving = false;
    MoveDirection = Vector3::Zero();
    MoveEndVirtual();
    // Called by its text name, so a renamed method needs the same change here. Reset cancels it
    // when a new run begins first.
    Invoke("DeathCountDownEnd", kDeathCountDown);
    EventManager& events = EventManager::Instance();
    events.InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
    events.InvokeEvent(EventConfig::EVENT_GAME_PLAYERDEAD);
}

void Player::DeathCountDownEnd() {
    HideMoveJoy();
    if (_canReceive) {
        // Used up before the offer is made, so a second death in the same run goes straight to the
        // end. The game also ends at once when no revive could be offered.
        _canReceive = false;
        if (CombatHooks::Current().OfferRevive()) return;
    }
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::End);
}

void Player::RevivePlayer() {
    const auto& persistent = RoleManager::PlayerRoleInfo.Get();
    const RoleAttributes* full = persistent ? AttributesOf(persistent) : nullptr;
    // AddHp is called directly because AddPlayerHp refuses to heal a dead hero. The amount is the
    // persistent role's MaxHp: at 0 health and a MaxHp of 200, 200 is added.
    if (RoleInfo && RoleInfo->RoleAttributes && full != nullptr) RoleInfo->RoleAttributes->AddHp(full->MaxHp);
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    if (Component* bar = GetItemBlood(); bar != nullptr && attributes != nullptr) {
        if (!bar->GetGameObject()->IsActiveSelf()) bar->GetGameObject()->SetActive(true);
        CombatHooks::Current().SetItemBloodValue(bar, static_cast<float>(attributes->Hp),
                                                 static_cast<float>(attributes->MaxHp));
    }
    if (GameCtrl* run = Object::FindObjectOfType<GameCtrl>()) run->SetIsPause(false);
    // Health and state must both change. With health alone, Move would keep returning in the death
    // state; with the state alone, the next PlayerUpdate would call Die again.
    SetState(StateConfig::STATE_WALK);
    UpdateBlood();
    ShowBloodBar(true);
    SetShown(EffectReliveGo, true);
    Invoke("HideReliveEffect", kEffectSeconds);
}

// --- small operations ---

void Player::InitAddSkill(const std::string& AddSkillId) {
    if (RoleInfo) RoleInfo->AddPlayerSkillOnBattle(AddSkillId);
    UpdateBlood();
}

void Player::ResetPosition() {
    GetTransform()->SetPosition(kResetPosition);
}

void Player::ShowEffectDefenseGo() {
    if (EffectDefenseGo.Get() != nullptr && !IsShown(EffectDefenseGo)) SetShown(EffectDefenseGo, true);
}

void Player::HideEffectDefenseGo() {
    SetShown(EffectDefenseGo, false);
}

void Player::HideAddBloodEffect() {
    SetShown(EffectAddBloodGo, false);
}

// Hiding this effect also ends the protection from bullets that OnBulletHit ties to it.
void Player::HideReliveEffect() {
    SetShown(EffectReliveGo, false);
}

void Player::PlayAddBloodEffect() {
    SetShown(EffectAddBloodGo, true);
    Invoke("HideAddBloodEffect", kEffectSeconds);
}

void Player::ShowSelf(bool isShow) {
    GameObject* self = GetGameObject();
    if (self->IsActiveSelf() != isShow) self->SetActive(isShow);
}

bool Player::IsDeath() const {
    return GetState() == StateConfig::STATE_DEATH;
}

bool Player::GetIsDead() const {
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    return attributes != nullptr && attributes->Hp <= 0;
}

bool Player::IsFighting() const {
    return GetState() == StateConfig::STATE_FIGHT;
}

bool Player::IsWalking() const {
    return GetState() == StateConfig::STATE_WALK;
}

bool Player::IsKillRate() const {
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    // The rate is turned into thousandths: 0.25 gives 250, so a draw of 249 succeeds and 250 does
    // not. Without attributes the threshold is 0 and no draw succeeds.
    const int threshold = attributes != nullptr ? static_cast<int>(attributes->KillRate * 1000.0f) : 0;
    return MyUtils::GetRandomNum(0, 1000) < threshold;
}

void Player::ShowBloodBar(bool isShow) {
    Component* bar = GetItemBlood();
    if (bar == nullptr) return;
    GameObject* object = bar->GetGameObject();
    if (object->IsActiveSelf() != isShow) object->SetActive(isShow);
}

int32_t Player::BattleHp() const {
    const RoleAttributes* attributes = AttributesOf(RoleInfo);
    return attributes != nullptr ? attributes->Hp : 0;
}

void Player::SetShown(const Handle<GameObject>& object, bool show) {
    // Missing objects are passed over, and SetActive is called only on a real change, so callers
    // may repeat the same wish every frame.
    if (GameObject* target = object.Get(); target != nullptr && target->IsActiveSelf() != show)
        target->SetActive(show);
}

bool Player::IsShown(const Handle<GameObject>& object) const {
    const GameObject* target = object.Get();
    return target != nullptr && target->IsActiveSelf();
}

// --- angles ---

float Player::VectorAngle(Vector3 mFrom, Vector3 mTo) {
    const float fromLength = std::sqrt(mFrom.x * mFrom.x + mFrom.z * mFrom.z);
    const float toLength = std::sqrt(mTo.x * mTo.x + mTo.z * mTo.z);
    // A direction of almost no length has no angle; 0 is returned and the division by zero below
    // is avoided.
    if (fromLength < 1e-5f || toLength < 1e-5f) return 0.0f;
    const float cosine =
        std::clamp((mFrom.x * mTo.x + mFrom.z * mTo.z) / (fromLength * toLength), -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / kPi;
    return mFrom.x * mTo.z - mFrom.z * mTo.x > 0.0f ? -angle : angle;
}

// Splits the circle into eight sectors of 45 degrees, each centred on a multiple of 45. Positive
// angles count up from 1 to 5, negative ones down from 8 to 6. An upper bound belongs to its
// sector: 22.5 is still 1, while -22.5 is 8.
int32_t Player::FacingSector(float angle) {
    if (angle > -22.5f && angle <= 22.5f) return 1;
    if (angle > 22.5f && angle <= 67.5f) return 2;
    if (angle > 67.5f && angle <= 112.5f) return 3;
    if (angle > 112.5f && angle <= 157.5f) return 4;
    if ((angle > 157.5f && angle <= 180.0f) || (angle > -180.0f && angle <= -157.5f)) return 5;
    if (angle > -67.5f && angle <= -22.5f) return 8;
    if (angle > -112.5f && angle <= -67.5f) return 7;
    return 6;
}

// The coarser split into quarters used for the shot: 45 still gives 1, 90 gives 2, 180 gives 3 and
// -90 falls through to 4.
int32_t Player::FiringCode(float angle) {
    if (angle > -45.0f && angle <= 45.0f) return 1;
    if (angle > 45.0f && angle <= 135.0f) return 2;
    if ((angle > 135.0f && angle <= 180.0f) || (angle > -180.0f && angle <= -135.0f)) return 3;
    return 4;
}
