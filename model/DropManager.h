// What a killed monster leaves behind, owned by the data hub (one per process). Per level
// it spreads a gold and a healing quota over the level's kills, lets equipment drop at a
// pace kept across runs in the encrypted store, gives each boss's reward once per
// installation, spawns the pickups and credits what they carry to the player.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "model/DropBossRewardVO.h"
#include "model/DropMonsterRewardVO.h"
#include "model/DropVO.h"

class DropGoods;

class DropManager {
public:
    static constexpr const char* kDropGoodsPath = "Prefabs/Effect/DropGoods";
    static constexpr const char* KEY_DROPEQUIPCFGID = "_KEY_DROPEQUIPCFGID";
    static constexpr const char* KEY_IntervalInning = "_KEY_IntervalInning";
    static constexpr float kBossRewardFlight = 0.8f;
    static constexpr float kLandingOffset = 1.5f;
    static constexpr float kJumpPower = 2.5f;
    static constexpr float kJumpSeconds = 0.5f;
    static constexpr float kBloodShare = 0.3f;  // of the player's maximum hit points

    DropManager();
    virtual ~DropManager();
    DropManager(const DropManager&) = delete;
    DropManager& operator=(const DropManager&) = delete;

    std::shared_ptr<DropMonsterRewardVO> dropMonsterRewardVo;  // from the first level start
    std::shared_ptr<DropBossRewardVO> dropBossRewardVo;        // from the first boss kill
    // The pickups spawned since the last clean-up, in spawn order (each object once); the
    // live ones among them (DropGoods::IsAction) lie on the floor for the hero to pull in.
    std::vector<engine::Handle<engine::GameObject>> DropGoodsList;

    // Level set-up with the level's row id: its quotas, and the saved pacing counters.
    void InitData(int32_t mapId);
    // Counts kills into the quotas (never beyond the level's total); nothing before a set-up.
    void AddKillMonsterNum(int32_t value);
    // An ordinary monster died there: the kill is counted, then its drops spawn.
    void KillMonsterDropGoods(engine::Vector3 monsterPos);
    // The boss died there: its one-time reward spawns, flies to the hero and is credited at once.
    void KillBoss(engine::Vector3 monsterPos, int32_t bossId);
    // The drops of one counted kill: gold share, healing share, a paced item.
    [[nodiscard]] std::vector<DropVO> GetDropKillMonster();
    // One pickup from the pool at pos, jumping aside to land.
    DropGoods* CreateDropGoods(DROP_TYPE type, int32_t value, int32_t cfgId, engine::Vector3 monsterPos);
    // Credits one drop to the player (gold, 30% of the maximum hit points, an item).
    void AddDropToPlayer(DROP_TYPE type, int32_t value, int32_t cfgId);
    // Every live pickup back to the pool, not credited.
    virtual void ClearDropGoodsList();
    // One more finished run for the equipment pacing; both counters are saved.
    virtual void AddDropIntervalInning(int32_t value);
    void GetDataFromLocal();
    void SaveDataToLocal() const;
    void OnGameNextLv(const std::any& data);

private:
    bool m_listening = false;
};
