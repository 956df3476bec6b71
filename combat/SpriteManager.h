// The registry of the living monsters: the hero's aim, the monsters' tasks and the wave
// rule read it. It holds combat actors, so it lives in combat/; the wave manager (game/)
// reaches it through GameHooks, installed by InstallCombat. Monsters are listed in
// spawn order without duplicates, their weapons beside them in one shared list that the
// hero's skills hold and that is changed in place, never replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/BaseAbillityContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "framework/SingletonMono.h"
#include "model/IRoleSkill.h"

class SpriteManager : public SingletonMono<SpriteManager> {
public:
    static constexpr const char* kEnemyRootName = "Enemy";

    engine::Handle<engine::GameObject> enemyRoot;  // the child "Enemy"; every monster goes under it
    std::vector<engine::Handle<BaseAbillityContainer>> enemyList;
    std::shared_ptr<WeaponInfoList> playerWeaponInfos = std::make_shared<WeaponInfoList>();
    std::shared_ptr<WeaponInfoList> monsterWeaponInfos = std::make_shared<WeaponInfoList>();

    // Spawns a monster of that role at the world position (`root` is not used).
    void EnemyGotoWar(engine::Transform* root, engine::Vector3 position, const std::string& roleId);
    void AddEnemy(BaseAbillityContainer* enemy);
    void RemoveEnemy(BaseAbillityContainer* enemy);
    // Disposes every listed monster; each disposal takes its monster off the list.
    void RemoveAllEnemy();
    [[nodiscard]] int64_t GetAllEnemyHp() const;
    [[nodiscard]] int GetEnemyNum() const { return static_cast<int>(enemyList.size()); }
    // The living monster on screen nearest to the hero (the first wins a tie); none when
    // none qualifies.
    [[nodiscard]] BaseAbillityContainer* FindNearestEnemy() const;
    [[nodiscard]] BaseAbillityContainer* GetPlayer() const;
    // The one list whose single entry is the current hero's weapon.
    [[nodiscard]] const std::shared_ptr<WeaponInfoList>& GetPlayerWeaponInfos();
    [[nodiscard]] const std::shared_ptr<WeaponInfoList>& GetMonsterWeaponInfos() const {
        return monsterWeaponInfos;
    }

protected:
    void Awake() override;

private:
    engine::Transform* EnemyRoot();
};

ENGINE_COMPONENT(SpriteManager, engine::Behaviour);
