#include "combat/SpriteFactory.h"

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
    // The template names the monster's actor; one without is no monster.
    BaseAbillityContainer* monster = object->GetComponent<BaseAbillityContainer>();
    if (monster == nullptr) {
        engine::Log::Error("SpriteFactory: the template {} of role \"{}\" has no monster actor",
                           row->PrefabPath, roleId);
        PoolManager::Instance()->AddPool(object);
        return nullptr;
    }
    monster->SetRoleId(roleId);
    monster->Reset();
    return monster;
}
