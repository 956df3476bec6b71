// An entity's movement state: whether it moves, and the end of a move, which idles its
// animation and tells its attack controller.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class EntityBase;

class MoveControl {
public:
    enum class EMoveDirection { Down = 0, Up = 1, Left = 2, Right = 3 };

    virtual ~MoveControl() = default;

    engine::Handle<EntityBase> m_Entity;
    bool bMoveing = false;
    bool bTouchMove = false;
    bool bRegister = false;
    float TouchStartTime = 0.0f;
    engine::Vector3 LastFramePosition;
    engine::Vector3 MoveDirection;
    float Moving_angle = 0.0f;
    engine::Vector3 Moving_dir;
    engine::Vector3 Update_Speed;

    virtual void OnInit() {}
    virtual void OnMoveSpeedUpdate() {}
    virtual void MoveStartVirtual() {}
    virtual void MoveEndVirtual() {}

    void Init(EntityBase* entity);
    void Start() { bRegister = true; }
    void RegisterJoyEvent() { bRegister = true; }
    void DeInit() { bRegister = false; }
    void RemoveJoyEvent() { bRegister = false; }
    void SetMovingInternal(bool v) { bMoveing = v; }
    [[nodiscard]] bool GetMoving() const { return bMoveing; }
    void SetMoving(bool moving);
    // Idles the animation, tells the attack controller (when the entity has one) and
    // stops; only while moving.
    void MoveEnd();
    void AddMoveSpeedUpdate() {}
    void OnMoveEnd() {}
    void UpdateProgress() {}

private:
    void ResetRigidBody() { MoveDirection = engine::Vector3::Zero(); }
};
