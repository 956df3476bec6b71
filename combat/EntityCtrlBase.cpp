/*
 * Routes battle actions to typed handlers. OnStart lists the action ids a controller takes, and
 * ExcuteCommend uses the id to choose the record type that it unpacks from the std::any before
 * calling the handler.
 */
#include "combat/EntityCtrlBase.h"

#include "combat/EntityBase.h"

#include "engine/core/Log.h"

void EntityCtrlBase::SetEntity(EntityBase* entity) {
    m_Entity = entity;
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, and the type must
// match exactly. The result points into the caller's std::any, so it must not be kept after the
// call.
template <class T>
const T* EntityCtrlBase::RecordOf(EBattleAction id, const std::any& action) {
    const T* record = std::any_cast<T>(&action);
    if (record == nullptr) {
        engine::Log::Warning("Entity controller: action {} came with a record of another kind; ignored",
                             static_cast<int>(id));
    }
    return record;
}

// AddController calls OnStart before SetEntity, so m_Entity must not be used here.
void EntityLifeCtrl::OnStart(std::vector<EBattleAction>& actIds) {
    actIds.push_back(EBattleAction::EBattle_Action_Hitted_Once);
    actIds.push_back(EBattleAction::EBattle_Action_Dead_Before);
    actIds.push_back(EBattleAction::EBattle_Action_Dead);
}

void EntityLifeCtrl::ExcuteCommend(EBattleAction id, const std::any& action) {
    switch (id) {
        case EBattleAction::EBattle_Action_Hitted_Once:
            if (const auto* hit = RecordOf<HitStruct>(id, action)) OnEntityHittedOnce(*hit);
            break;
        case EBattleAction::EBattle_Action_Dead_Before:
            if (const auto* dead = RecordOf<BattleStruct::DeadStruct>(id, action)) OnEntityDeadBefore(*dead);
            break;
        case EBattleAction::EBattle_Action_Dead:
            if (const auto* dead = RecordOf<BattleStruct::DeadStruct>(id, action)) OnEntityDead(*dead);
            break;
        default:
            break;
    }
}

void BuffCtrl::OnStart(std::vector<EBattleAction>& actIds) {
    actIds.push_back(EBattleAction::EBattle_Action_Add_Buff);
    actIds.push_back(EBattleAction::EBattle_Action_Remove_Buff);
    SetUseUpdate();
}

void BuffCtrl::ExcuteCommend(EBattleAction id, const std::any& action) {
    // Foreign ids leave before the unpacking, so they cause no warning about the record's kind.
    if (id != EBattleAction::EBattle_Action_Add_Buff && id != EBattleAction::EBattle_Action_Remove_Buff)
        return;
    const auto* buff = RecordOf<BattleStruct::BuffStruct>(id, action);
    if (buff == nullptr) return;
    if (id == EBattleAction::EBattle_Action_Add_Buff) {
        AddBuff(*buff);
    } else {
        RemoveBuff(*buff);
    }
}
