/*
 * Turns a role id into a ready monster: the role row gives the template path, the pool gives the
 * object, and the actor on it is given its id and reset. Placing and listing the monster is left
 * to the caller.
 */
#include "combat/SpriteFactory.h"

#include "combat/StandInMonster.h"
#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"

BaseAbillityContainer* SpriteFactory::GetSprite(const std::string& roleId) {
    const auto* row =
        DataManager::Instance().localDataManager.GetRole_RoleDataModelInstance().GetElementById(roleId);
    if (row == nullptr) {
        engine::Log::Error("SpriteFactory: no role row \"{}\"; no monster is made", roleId);
        return nullptr;
    }
    engine::GameObject* object = PoolManager::Instance()->GetPool(row->PrefabPath, engine::Vector3{});
    if (object == nullptr) return nullptr;
    // The template names the monster's actor; one without takes the plain walker.
    BaseAbillityContainer* monster = object->GetComponent<BaseAbillityContainer>();
    if (monster == nullptr) monster = object->AddComponent<StandInMonster>();
    // The id has to be set before Reset, which builds the role data from it.
    monster->SetRoleId(roleId);
    monster->Reset();
    return monster;
}
