/*
 * Turns monster and boss deaths into drops, spawns them as pooled pickups and credits their
 * contents. InitData has to run before ordinary kills can drop anything, because it creates the
 * quota and pacing state the kill path reads. An ordinary kill is counted first, then
 * GetDropKillMonster works out its drops and CreateDropGoods spawns each one. Boss kills bypass
 * the quotas and take their list from a separate reward object. Spawned objects stay in
 * DropGoodsList until the next-level event or a direct call empties it.
 */
#include "model/DropManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "framework/save/CryptoPrefs.h"
#include "model/DropGoods.h"
#include "model/EquipManager.h"
#include "model/ModelHooks.h"
#include "model/RoleManager.h"

using namespace engine;

namespace {

// Registration and removal both build their delegate here, so they name the same object and
// method.
EventManager::EVENT NextLevelListener(DropManager* drops) {
    return EventManager::EVENT(drops, &DropManager::OnGameNextLv);
}

}  // namespace

DropManager::DropManager() {
    EventManager::Instance().AddListener(EventConfig::EVENT_GAME_NEXTLV, NextLevelListener(this));
    m_listening = true;
}

DropManager::~DropManager() {
    // The delegate holds a raw pointer to this object, so it has to be gone before the object is.
    if (m_listening)
        EventManager::Instance().RemoveListener(EventConfig::EVENT_GAME_NEXTLV, NextLevelListener(this));
}

void DropManager::OnGameNextLv(const std::any&) {
    ClearDropGoodsList();
}

void DropManager::InitData(int32_t mapId) {
    if (!dropMonsterRewardVo) dropMonsterRewardVo = std::make_shared<DropMonsterRewardVO>();
    dropMonsterRewardVo->SetUp(mapId);
    // The stored counters replace those in memory at every set-up, so a change to the pacing must
    // be saved before the next level starts.
    GetDataFromLocal();
}

void DropManager::GetDataFromLocal() {
    if (!dropMonsterRewardVo) return;
    // A stored negative count, such as the -1 written after an equipment drop, is read back as 0.
    dropMonsterRewardVo->IntervalInning = std::max(0, CryptoPrefs::GetInt(KEY_IntervalInning, 0));
    // With nothing stored the id is 0, which SetDropEquipId turns into rule 1.
    dropMonsterRewardVo->SetDropEquipId(CryptoPrefs::GetInt(KEY_DROPEQUIPCFGID, 0));
}

void DropManager::SaveDataToLocal() const {
    if (!dropMonsterRewardVo) return;
    CryptoPrefs::SetInt(KEY_IntervalInning, dropMonsterRewardVo->IntervalInning);
    CryptoPrefs::SetInt(KEY_DROPEQUIPCFGID, dropMonsterRewardVo->DropEquipCfgId);
}

void DropManager::AddKillMonsterNum(int32_t value) {
    if (!dropMonsterRewardVo || !dropMonsterRewardVo->GetDropResourceVo) return;
    dropMonsterRewardVo->GetDropResourceVo->AddKillMonsterNum(value);
}

void DropManager::AddDropIntervalInning(int32_t value) {
    // The pacing is read at the first level start; a run that never started one has none.
    if (!dropMonsterRewardVo) return;
    dropMonsterRewardVo->IntervalInning += value;
    SaveDataToLocal();
}

// Each call spends quota and may advance the equipment pacing, so it must run once per counted
// kill and not as a preview. A share of 0 adds no drop; the amount stays in the quota for later
// kills.
std::vector<DropVO> DropManager::GetDropKillMonster() {
    std::vector<DropVO> drops;
    if (!dropMonsterRewardVo || !dropMonsterRewardVo->GetDropResourceVo) return drops;
    DropResourceVO& quotas = *dropMonsterRewardVo->GetDropResourceVo;
    if (const int32_t gold = quotas.GetRewardGoldKillOne(); gold > 0)
        drops.emplace_back(DROP_TYPE::GOLD, gold, 0);
    if (const int32_t blood = quotas.GetRewardBloodKillOne(); blood > 0)
        drops.emplace_back(DROP_TYPE::BLOOD, blood, 0);
    DropMonsterRewardVO& pacing = *dropMonsterRewardVo;
    if (pacing.IsDropEquipMapLvEquals() && pacing.IsPlayIntervalInningEnable()) {
        // The pick has to come before SetDropEquipId below, which replaces the rule it reads.
        const int32_t item = pacing.GetDropEquipIdRandom();
        if (item > 0) {
            drops.emplace_back(DROP_TYPE::EQUIP, 1, item);
            // At -1 even a rule with an interval of 0 is blocked, so the following kills give no
            // second item.
            pacing.IntervalInning = -1;
            pacing.SetDropEquipId(pacing.DropEquipCfgId + 1);
            // Saved at once, so a restart does not bring back the rule that has just paid out.
            SaveDataToLocal();
        } else {
            // The pacing is left as it was, so the next kill tries the same rule again.
            Log::Error(
                "[tq] drop: equipment rule {} (\"{}\") gives no item; nothing drops", pacing.DropEquipCfgId,
                pacing.DropEquipCfgData != nullptr ? pacing.DropEquipCfgData->equipList : std::string());
        }
    }
    return drops;
}

void DropManager::KillMonsterDropGoods(Vector3 monsterPos) {
    // This must come first, because the share formula expects the current kill to be in the count.
    // With 4 monsters and only 3 counted at the last kill, the divisor would be 2 instead of 1 and
    // part of the quota would stay behind.
    ModelHooks::AddKillEnemyNum()(1);
    for (const DropVO& drop : GetDropKillMonster())
        CreateDropGoods(drop.DropType, drop.Value, drop.CfgId, monsterPos);
}

void DropManager::KillBoss(Vector3 monsterPos, int32_t bossId) {
    if (!dropBossRewardVo) dropBossRewardVo = std::make_shared<DropBossRewardVO>();
    const auto drops = dropBossRewardVo->GetDropList(bossId);
    // No list means there is nothing to give for this boss.
    if (!drops) return;
    for (const DropVO& drop : *drops) {
        DropGoods* pickup = CreateDropGoods(drop.DropType, drop.Value, drop.CfgId, monsterPos);
        if (pickup == nullptr) {
            AddDropToPlayer(drop.DropType, drop.Value, drop.CfgId);  // the reward is never lost
            continue;
        }
        pickup->GetDropGoods(kBossRewardFlight);
        pickup->AddDropToPlayer();
    }
}

DropGoods* DropManager::CreateDropGoods(DROP_TYPE type, int32_t value, int32_t cfgId, Vector3 monsterPos) {
    GameObject* object = PoolManager::Instance()->GetPool(kDropGoodsPath, monsterPos);
    if (object == nullptr) return nullptr;
    DropGoods* pickup = object->GetComponent<DropGoods>();
    // The component is added only when the object has none, so a reused object keeps its single
    // DropGoods.
    if (pickup == nullptr) pickup = object->AddComponent<DropGoods>();
    pickup->SetData(DropVO(type, value, cfgId));
    // A pooled pickup handed out again is listed once.
    bool listed = false;
    for (const Handle<GameObject>& held : DropGoodsList) listed = listed || held.Get() == object;
    if (!listed) DropGoodsList.emplace_back(object);
    // One random source for every landing side, so a seeded run lands them alike.
    Vector3 landing = monsterPos;
    // A roll below 6 lands the pickup on the negative x side: from x = 4 it goes to 2.5, otherwise
    // to 5.5.
    landing.x += Random::Range(0, 10) < 6 ? -kLandingOffset : kLandingOffset;
    Tweens::Jump(*object->GetTransform(), landing, kJumpPower, 1, kJumpSeconds);
    return pickup;
}

// A credit whose receiver does not exist yet, be it the role, its attributes or the equipment
// manager, is skipped without a message.
void DropManager::AddDropToPlayer(DROP_TYPE type, int32_t value, int32_t cfgId) {
    switch (type) {
        case DROP_TYPE::GOLD:
            if (RoleManager::PlayerRoleInfo) RoleManager::PlayerRoleInfo->AddGold(value);
            break;
        case DROP_TYPE::BLOOD: {
            const auto& role = RoleManager::PlayerRoleInfo;
            // The healing is cut to a whole number: a maximum of 105 gives 31.
            if (role && role->RoleAttributes)
                ModelHooks::AddPlayerHp()(
                    static_cast<int>(static_cast<float>(role->RoleAttributes->MaxHp) * kBloodShare));
            break;
        }
        case DROP_TYPE::EQUIP:
            if (const auto& equipment = DataManager::Instance().EquipManager) equipment->AddEquip(cfgId);
            break;
        case DROP_TYPE::NONE:
        default:
            break;
    }
}

void DropManager::ClearDropGoodsList() {
    if (DropGoodsList.empty()) return;
    // Disposal never touches the list, but a snapshot keeps the walk safe all the same.
    std::vector<Handle<GameObject>> live;
    // After the swap the member list is empty, so anything spawned during the walk is kept for the
    // next clean-up.
    live.swap(DropGoodsList);
    for (const Handle<GameObject>& held : live) {
        GameObject* object = held.Get();
        // The handle no longer leads to an object, so there is nothing to return.
        if (object == nullptr) continue;
        if (DropGoods* pickup = object->GetComponent<DropGoods>()) {
            pickup->Dispose();
        } else {
            PoolManager::Instance()->AddPool(object);
        }
    }
}
