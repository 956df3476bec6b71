/*
 * Fills the shared door table with lambdas that pass the monsters' requests on to the managers.
 * They capture nothing and look their manager up on each call, so none of them holds a pointer
 * from installation time.
 */
#include "combat/MonsterDoors.h"

#include "combat/MonsterHooks.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "framework/DataManager.h"
#include "game/MapManager.h"
#include "model/DropManager.h"

void InstallMonsterDoors() {
    MonsterHooks& doors = MonsterHooks::Current();
    doors.GetPlayer = []() -> BaseAbillityContainer* { return SpriteManager::Instance()->GetPlayer(); };
    doors.RemoveEnemy = [](BaseAbillityContainer* monster) {
        SpriteManager::Instance()->RemoveEnemy(monster);
    };
    doors.IsKillRate = [] {
        // Without a hero the answer is false and no roll is made.
        const Player* hero = Player::Instance();
        return hero != nullptr && hero->IsKillRate();
    };
    doors.IsNightMap = [] { return MapManager::Instance()->IsNightMap(); };
    doors.KillBoss = [](engine::Vector3 position, int32_t bossId) {
        // While there is no drop manager, the kill passes without a reward.
        if (const auto& drops = DataManager::Instance().DropManager) drops->KillBoss(position, bossId);
    };
    doors.KillMonsterDropGoods = [](engine::Vector3 position) {
        if (const auto& drops = DataManager::Instance().DropManager) drops->KillMonsterDropGoods(position);
    };
}
