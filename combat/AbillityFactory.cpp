/*
 * Makes ability objects by kind and hands them out ready for use. GetAbillity obtains one through
 * Get, then resets and initialises it, while Create maps each known kind to its class and gives
 * null for the others.
 */
#include "combat/AbillityFactory.h"

#include "combat/AbillityEnemyBattle.h"
#include "combat/AbillityEnemyMove.h"
#include "combat/AbillityPlayerBattle.h"
#include "combat/AbillityConfig.h"
#include "engine/core/Log.h"

std::unique_ptr<BaseAbillity> AbillityFactory::Create(int type) {
    switch (type) {
        case AbillityConfig::ABILLITY_ENEMY_MOVE:
            return std::make_unique<AbillityEnemyMove>();
        case AbillityConfig::ABILLITY_ENEMY_BATTLE:
            return std::make_unique<AbillityEnemyBattle>();
        case AbillityConfig::ABILLITY_PLAYER_BATTLE:
            return std::make_unique<AbillityPlayerBattle>();
        default:
            return nullptr;
    }
}

std::unique_ptr<BaseAbillity> AbillityFactory::GetAbillity(int32_t kind) {
    engine::Log::Info("{}========GetAbillity========", kind);
    std::unique_ptr<BaseAbillity> abillity = Get(kind);
    if (!abillity) return nullptr;
    // Reset comes first, so that it cannot wipe what Init sets, such as the kind in _type.
    abillity->Reset();
    abillity->Init();
    return abillity;
}
