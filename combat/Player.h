// The hero, reached through Player::Instance(): the one actor the player steers with the
// move stick. It rides on the scrolling camera rig and is kept inside the view's corners,
// turns to and fires at the nearest monster in range through its battle ability (ahead
// of itself when walking with no target), pulls pickups in, takes hits from bullets and
// touches, dies with its clip and a count-down, and may be revived once per run. Its role
// data is a fresh battle copy of the persistent player role at every Reset. The run
// controller drives it through GameHooks; what it asks of the monsters, the pickups and
// the revive screen goes through CombatHooks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/AbillityPlayerBattle.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/PlayerAvatar.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/CameraFollow.h"
#include "game/JoyData.h"

class Role;

enum class PlayerMovingType : int32_t { Free = 0, Locked = 1 };

class Player : public BaseAbillityContainer {
public:
    static constexpr std::string_view kMoveJoyName = "MoveJoy";
    static constexpr std::string_view kBloodName = "UI_Blood_Player";
    static constexpr std::string_view kDamageName = "UI_Damage_Player";
    static constexpr std::string_view kHitEffect = "skill";
    static constexpr std::string_view kHitSound = "effect_hit";
    static constexpr std::string_view kAttackedChild = "point_Attacked";
    static constexpr std::string_view kAttackRangeChild = "AttackRange";
    static constexpr std::string_view kNewJoyObject = "Joy";
    static constexpr float kEffectSeconds = 3.0f;      // heal and revive effects; the revive's safe time
    static constexpr float kDeathCountDown = 3.0f;     // from death to the revive offer or End
    static constexpr float kTouchInterval = 1.0f;      // a touching monster hurts at most this often
    static constexpr float kPickupReach = 5.0f;        // pickups this close fly in
    static constexpr float kPickupFarAway = 25.0f;     // pickups this far are disposed
    static constexpr float kPickupFlight = 0.6f;       // seconds a pickup flies to the hero
    static constexpr float kAimAheadDistance = 10.0f;  // where a walking hero fires with no target
    static constexpr float kNoTargetDistance = 999999.0f;
    static constexpr float kTurnRate = 10.0f;  // the model's turn factor per second
    static constexpr float kMarkerScale = 22.0f;
    static constexpr float kDownwardPush = -9.8f;
    static constexpr engine::Vector3 kResetPosition{0.0f, 0.0f, -15.0f};

    Player();

    // The hero, set at its wake-up; null before.
    [[nodiscard]] static Player* Instance() { return s_instance.Get(); }

    // --- scene settings ---
    bool isNewJoy = false;  // the hero ignores the move stick (a touch mover moves it)
    engine::Handle<engine::GameObject> EffectAddBloodGo;
    engine::Handle<engine::GameObject> EffectReliveGo;  // while shown, bullets do no damage
    engine::Handle<engine::GameObject> EffectDefenseGo;
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<PlayerAvatar> avatar;
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<engine::GameObject> point;
    engine::Handle<engine::GameObject> moveDirObject;
    engine::Handle<engine::GameObject> AttackDirObject;
    engine::Handle<CameraFollow> followCam;
    engine::Handle<engine::Component> weapon;  // an earlier weapon component; no rule uses it

    // --- run state ---
    std::vector<engine::Handle<BaseAbillityContainer>> enemyList;      // no rule uses it
    std::vector<engine::Handle<BaseAbillityContainer>> lockEnemyList;  // no rule uses it
    bool bRegister = false;                                            // the stick handlers are registered
    bool bMoving = false;                                              // a drag is in progress
    bool bTouchMove = false;                                           // the finger is on the stick
    std::function<void(bool)> OnMoveEvent;                             // nothing subscribes
    std::function<void(engine::Vector3)> Event_PositionBy;             // nothing subscribes
    JoyData m_JoyData;
    engine::Vector3 MoveDirection;  // velocity, units per second
    engine::Vector3 Update_Speed;   // this frame's step
    engine::Vector3 SetPositionBy_P;
    float updateangley = 0.0f;
    float gauge = 0.70710678f;  // the cosine of 45 degrees; not used
    float _attackTime = 0.0f;
    float _collideEnemyTime = 0.0f;
    AbillityPlayerBattle* attack = nullptr;       // the run's battle ability, owned by the actor
    engine::Handle<BaseAbillityContainer> enemy;  // the current target
    engine::Handle<engine::GameObject> attackPointLeft;
    engine::Handle<engine::GameObject> attackPointRight;
    float RotateAngle = 0.0f;
    engine::Handle<engine::GameObject> obj_AttackRange;
    PlayerMovingType movingType = PlayerMovingType::Free;
    float _moveSpeed = 0.0f;  // the run's move speed, read once at its start
    engine::Handle<Role> _role;
    bool _canReceive = true;  // this run's revive offer is still open
    engine::Vector3 lockingPos;
    engine::Handle<engine::Transform> point_Attacked;
    bool isDead = false;
    bool isDouble = false;  // which gun fires next
    engine::Vector3 _dir;   // the model's aim direction

    // --- the hero's own virtual steps ---
    virtual void MoveStartVirtual() {}
    virtual void OnMoveSpeedUpdate();
    virtual void MovingVirtual(const JoyData& data) { (void)data; }
    virtual void MoveEndVirtual() {}
    virtual void OnSetPositionBy(engine::Vector3 pos) { (void)pos; }
    [[nodiscard]] virtual bool GetCanPositionBy() { return true; }

    // --- overrides of the actor base ---
    void Dispose() override;
    void UpdateBlood() override;
    void Reset() override;
    void InitItemBlood() override;
    [[nodiscard]] std::string_view GetItemBloodName() const override { return kBloodName; }
    [[nodiscard]] std::string_view GetItemDamageName(bool isCrit) const override {
        (void)isCrit;
        return kDamageName;
    }

    // --- called by the run controller, the player controller and the screens ---
    void OnStart();
    virtual void PlayerUpdate();
    virtual void PlayerFixedUpdate() {}
    void InitAddSkill(const std::string& AddSkillId);
    void ResetPosition();
    void ShowEffectDefenseGo();
    void HideEffectDefenseGo();
    void HideAddBloodEffect();
    void HideReliveEffect();
    void PlayAddBloodEffect();
    // The change of hit points of hits and heals. A dead hero is not healed.
    void AddPlayerHp(int32_t value);
    void RevivePlayer();
    void ShowSelf(bool isShow);
    [[nodiscard]] bool IsDeath() const;
    [[nodiscard]] bool GetIsDead() const;
    [[nodiscard]] bool IsFighting() const;
    [[nodiscard]] bool IsWalking() const;
    [[nodiscard]] bool IsKillRate() const;
    // Releases the wall lock; the touch mover calls it while a finger drags the hero.
    virtual void SetFreeType() {
        if (movingType == PlayerMovingType::Locked) movingType = PlayerMovingType::Free;
    }
    void ShowBloodBar(bool isShow);
    // Hit points of the battle copy; 0 without one.
    [[nodiscard]] int32_t BattleHp() const;

    // --- move stick handlers ---
    void OnMoveStart(JoyData data);
    void OnMoving(JoyData data);
    void OnMoveEnd(JoyData data);

    // The end of the death count-down: the run's revive offer, or End.
    void DeathCountDownEnd();

    // The signed angle in degrees between two vectors on the ground plane.
    [[nodiscard]] static float VectorAngle(engine::Vector3 mFrom, engine::Vector3 mTo);
    // The animator's "angle 0" sector of a facing angle (1..8).
    [[nodiscard]] static int32_t FacingSector(float angle);
    // The firing clip's direction code of a facing angle (1..4).
    [[nodiscard]] static int32_t FiringCode(float angle);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override {}
    void OnTriggerEnter(engine::Collider& other) override;
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override;

private:
    void Move();
    void Die();
    void FireAt(engine::Transform* target, float facing);
    void PullPickups();
    void OnBulletHit(engine::GameObject& bullet);
    void OnMonsterTouch(engine::GameObject& monster);
    void OnBartenderTouch();
    void RegisterJoystick();
    void UnregisterJoystick();
    void SetShown(const engine::Handle<engine::GameObject>& object, bool show);
    [[nodiscard]] bool IsShown(const engine::Handle<engine::GameObject>& object) const;
    void MoveBy(engine::Vector3 motion);
    void PlaceMarker(engine::Vector3 groundOffset);

    float _facing = 0.0f;         // F of the frame
    bool _joystickHeard = false;  // the handlers are on the stick's lists now
    static inline engine::Handle<Player> s_instance;
};

ENGINE_COMPONENT(Player, BaseAbillityContainer, isNewJoy, EffectAddBloodGo, EffectReliveGo, EffectDefenseGo,
                 controller, avatar, arrow, point, moveDirObject, AttackDirObject, followCam);
ENGINE_METHODS(Player, HideAddBloodEffect, HideReliveEffect, DeathCountDownEnd);
