// The battle-action controllers of an entity: each names the actions it answers and is
// handed each of them with its record. The life controller takes hits and deaths, the
// buff controller buffs; neither does anything with them yet. A record of the wrong kind
// for its action is refused with a log line.
#pragma once

#include <any>
#include <vector>

#include "combat/BattleStructs.h"
#include "engine/core/Handle.h"

class EntityBase;

class EntityCtrlBase {
public:
    virtual ~EntityCtrlBase() = default;

    std::vector<EBattleAction> mActionsList;
    engine::Handle<EntityBase> m_Entity;
    bool bUseUpdate = false;

    virtual void OnStart(std::vector<EBattleAction>& actIds) { (void)actIds; }
    virtual void OnRemove() {}
    virtual void ExcuteCommend(EBattleAction id, const std::any& action) = 0;
    virtual void OnUpdate(float delta) { (void)delta; }

    void SetEntity(EntityBase* entity);
    void SetUseUpdate() { bUseUpdate = true; }
    [[nodiscard]] bool UseUpdate() const { return bUseUpdate; }

protected:
    // The record as T, or null after a log line naming the action.
    template <class T>
    static const T* RecordOf(EBattleAction id, const std::any& action);
};

class EntityLifeCtrl : public EntityCtrlBase {
public:
    void OnStart(std::vector<EBattleAction>& actIds) override;
    void ExcuteCommend(EBattleAction id, const std::any& action) override;

    void OnEntityHittedOnce(const HitStruct&) {}
    void OnEntityDeadBefore(const BattleStruct::DeadStruct&) {}
    void OnEntityDead(const BattleStruct::DeadStruct&) {}
};

class BuffCtrl : public EntityCtrlBase {
public:
    void OnStart(std::vector<EBattleAction>& actIds) override;
    void ExcuteCommend(EBattleAction id, const std::any& action) override;
    void OnUpdate(float) override {}
    void OnRemove() override {}

    void AddBuff(const BattleStruct::BuffStruct&) {}
    void RemoveBuff(const BattleStruct::BuffStruct&) {}
    void RemoveBuff(int32_t) {}
};
