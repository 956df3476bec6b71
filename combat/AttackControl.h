// An entity's attack state: the keys and directions of the earlier design, whether it
// may turn and its facing; the attack itself was never part of this layer.
#pragma once

#include <map>

#include "combat/MoveControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class EntityBase;

// The virtual hooks are empty here, so a derived class supplies the behaviour; Start and DeInit
// call OnStart and OnDestroys around the bRegister flag.
class AttackControl {
public:
    using EMoveDirection = MoveControl::EMoveDirection;

    virtual ~AttackControl() = default;

    [[nodiscard]] static const std::map<engine::KeyCode, EMoveDirection>& m_KeyDic();
    [[nodiscard]] static const std::map<EMoveDirection, engine::Vector2>& m_DirDic();

    // Filled by Init, not by the constructor.
    engine::Handle<EntityBase> m_EntityHero;
    float pAliveTime = 0.0f;
    engine::Handle<engine::GameObject> child;
    // Agrees with the starting Direction when read as x = cos, z = sin: 270 degrees gives (0, 0,
    // -1). Nothing in this class keeps the two in step afterwards.
    float RotateAngle = 270.0f;
    engine::Vector3 Direction{0.0f, 0.0f, -1.0f};
    float updateangley = 0.0f;
    bool bRegister = false;
    bool bCanRotateP = true;

    virtual void OnStart() {}
    virtual void OnDestroys() {}
    virtual void Reset() {}
    virtual void UpdateProgress() {}
    virtual void MoveEndCallBack() {}

    void Init(EntityBase* entity);
    // The flag goes up before OnStart, so an override already sees bRegister as true; DeInit
    // likewise lowers it before OnDestroys.
    void Start() {
        bRegister = true;
        OnStart();
    }
    // Raises the same flag as Start but does not run OnStart.
    void RegisterJoyEvent() { bRegister = true; }
    void DeInit() {
        bRegister = false;
        OnDestroys();
    }
    void RemoveJoyEvent() { bRegister = false; }
    [[nodiscard]] float AliveTime() const { return pAliveTime; }
    [[nodiscard]] bool CanRotate() const { return bCanRotateP; }
    void SetCanRotate(bool value) { bCanRotateP = value; }
    [[nodiscard]] float GetCurrentAngle() const { return updateangley; }
    [[nodiscard]] float GetHeroRotate() const { return RotateAngle; }
    // This overload ignores its arguments and gives 0; the one without arguments reads
    // RotateAngle.
    [[nodiscard]] static float GetHeroRotate(float, float, float, float) { return 0.0f; }
    [[nodiscard]] static bool GetAttacking() { return false; }
    [[nodiscard]] static bool RotateOver() { return false; }
    void OnMoveEnd() {}
    void RotateUpdate() {}
    void RotateHero() {}
    void RotateHero(float) {}
    void SetRotate() {}
};
