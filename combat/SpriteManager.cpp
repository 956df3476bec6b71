/*
 * Spawns monsters, keeps them listed while they are in battle and answers questions about them.
 * EnemyGotoWar takes a monster from SpriteFactory, places it, sets up its skills against the hero
 * and lists it through AddEnemy. enemyList and monsterWeaponInfos run in parallel by index, so
 * each add or removal must touch both. The two weapon lists are shared objects edited in place,
 * which lets their holders see later changes. Entries are handles, so readers must expect one
 * whose monster is gone.
 */
#include "combat/SpriteManager.h"

#include <limits>

#include "combat/Player.h"
#include "combat/SpriteFactory.h"
#include "engine/core/Transform.h"
#include "framework/TagConfig.h"
#include "framework/StateConfig.h"
#include "game/CameraCtrl.h"

using namespace engine;

void SpriteManager::Awake() {
    SingletonMono<SpriteManager>::Awake();
    if (Transform* child = GetTransform()->Find(kEnemyRootName)) enemyRoot = child->GetGameObject();
}

Transform* SpriteManager::EnemyRoot() {
    if (!enemyRoot) {
        // A scene without the child still keeps its monsters together.
        GameObject* made = GameObject::Create(kEnemyRootName);
        made->GetTransform()->SetParent(GetTransform(), false);
        enemyRoot = made;
    }
    return enemyRoot->GetTransform();
}

// Places and tags the monster first, then ties its role to the object and sets up its skills, and
// lists it last. A monster without a role is placed and tagged but gets no skills and is not
// listed.
void SpriteManager::EnemyGotoWar(Transform*, Vector3 position, const std::string& roleId) {
    BaseAbillityContainer* monster = SpriteFactory::Instance().GetSprite(roleId);
    if (monster == nullptr) return;
    GameObject* object = monster->GetGameObject();
    Transform* placed = object->GetTransform();
    // Keeps the world pose while changing parent; the position set next is a world position as
    // well.
    placed->SetParent(EnemyRoot(), true);
    placed->SetPosition(position);
    object->SetTag(std::string(TagConfig::TAG_ENEMY));
    if (!monster->RoleInfo) return;
    monster->RoleInfo->SetBattleRoleObject(object);
    monster->RoleInfo->InitEnemySkillOnBattle(GetPlayerWeaponInfos(), monster, GetPlayer());
    if (Animator* animator = monster->animator()) {
        animator->SetInteger("state", 1);
        animator->SetInteger("direction", 1);
    }
    AddEnemy(monster);
}

void SpriteManager::AddEnemy(BaseAbillityContainer* enemy) {
    if (enemy == nullptr) return;
    for (const Handle<BaseAbillityContainer>& listed : enemyList)
        if (listed.Get() == enemy) return;
    enemyList.emplace_back(enemy);
    // A monster without a role still adds a null entry, because skipping it would shift the
    // weapons of those listed later against their monsters.
    monsterWeaponInfos->push_back(enemy->RoleInfo ? enemy->RoleInfo->WeaponInfo : nullptr);
}

void SpriteManager::RemoveEnemy(BaseAbillityContainer* enemy) {
    if (enemy == nullptr) return;
    for (size_t i = 0; i < enemyList.size(); ++i) {
        if (enemyList[i].Get() != enemy) continue;
        enemyList.erase(enemyList.begin() + static_cast<std::ptrdiff_t>(i));
        // The weapons sit in the same order; the list object itself stays, since the
        // hero's skills hold it.
        if (i < monsterWeaponInfos->size())
            monsterWeaponInfos->erase(monsterWeaponInfos->begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void SpriteManager::RemoveAllEnemy() {
    // Over a snapshot: a disposal may take its monster off the list, or not, and a
    // monster already gone is skipped.
    const std::vector<Handle<BaseAbillityContainer>> snapshot = enemyList;
    for (const Handle<BaseAbillityContainer>& held : snapshot) {
        if (BaseAbillityContainer* enemy = held.Get()) enemy->Dispose();
    }
    // Drops the entries whose monsters were already gone or did not remove themselves. Clearing in
    // place also empties the weapon list for everyone who shares it.
    enemyList.clear();
    monsterWeaponInfos->clear();
}

// A dying monster stays listed until it is disposed, so whatever Hp it has left is part of the
// sum.
int64_t SpriteManager::GetAllEnemyHp() const {
    int64_t total = 0;
    for (const Handle<BaseAbillityContainer>& held : enemyList) {
        const BaseAbillityContainer* enemy = held.Get();
        if (enemy != nullptr && enemy->RoleInfo && enemy->RoleInfo->RoleAttributes)
            total += enemy->RoleInfo->RoleAttributes->Hp;
    }
    return total;
}

BaseAbillityContainer* SpriteManager::FindNearestEnemy() const {
    const Player* hero = Player::Instance();
    if (hero == nullptr) return nullptr;
    const Vector3 from = hero->GetTransform()->GetPosition();
    // One projection for the whole list: the camera does not move during the search.
    const CameraCtrl::ScreenTest onScreen = CameraCtrl::Instance()->PrepareScreenTest();
    // Stands for no candidate yet. The strict comparison below keeps the earlier of two equals:
    // distances 5, 3, 3 pick the second monster.
    float best = 1e9f;
    BaseAbillityContainer* nearest = nullptr;
    for (const Handle<BaseAbillityContainer>& held : enemyList) {
        BaseAbillityContainer* enemy = held.Get();
        // Dying monsters are still listed during their disposal delay, so they must be passed over
        // here.
        if (enemy == nullptr || enemy->GetState() == StateConfig::STATE_DEATH) continue;
        const Vector3 at = enemy->GetTransform()->GetPosition();
        if (!onScreen.Contains(at)) continue;
        const float distance = Vector3::Distance(at, from);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

BaseAbillityContainer* SpriteManager::GetPlayer() const {
    return Player::Instance();
}

// Refreshes the single entry on each call, so a changed weapon shows up only after the next call,
// such as the next spawn. The entry is null while there is no hero or he has no role.
const std::shared_ptr<WeaponInfoList>& SpriteManager::GetPlayerWeaponInfos() {
    const Player* hero = Player::Instance();
    const std::shared_ptr<WeaponInfo> weapon =
        hero != nullptr && hero->RoleInfo ? hero->RoleInfo->WeaponInfo : nullptr;
    if (playerWeaponInfos->empty()) {
        playerWeaponInfos->push_back(weapon);
    } else if ((*playerWeaponInfos)[0] != weapon) {
        (*playerWeaponInfos)[0] = weapon;
    }
    return playerWeaponInfos;
}
