// Dressing and starting the hero; the end and clean-up of a run.
#include "combat/PlayerCtrl.h"

#include "combat/Player.h"
#include "combat/Role.h"
#include "engine/core/Object.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"
#include "game/ItemDataModule.h"
#include "model/EquipManager.h"

using namespace engine;

namespace {

// The order decides which animator controller stays: the shoes come last, so a ControllerName of
// theirs wins over the weapon's.
constexpr EQUIP_TYPE kWornSlots[] = {EQUIP_TYPE::WEAPON, EQUIP_TYPE::CLOTHES, EQUIP_TYPE::HAT,
                                     EQUIP_TYPE::SHOES};

}  // namespace

PlayerCtrl* PlayerCtrl::Obtain() {
    if (PlayerCtrl* found = Object::FindObjectOfType<PlayerCtrl>()) return found;
    return GameObject::Create()->AddComponent<PlayerCtrl>();
}

void PlayerCtrl::Init() {
    Player* hero = Player::Instance();
    Role* model = hero != nullptr ? hero->GetComponent<Role>() : nullptr;
    // Leaves before OnStart as well, so the hero is never started undressed.
    if (model == nullptr) return;
    const std::shared_ptr<EquipManager>& equipment = DataManager::Instance().EquipManager;
    for (const EQUIP_TYPE slot : kWornSlots) {
        const std::shared_ptr<EquipInfoVO> worn = equipment ? equipment->GetPlayerEquip(slot) : nullptr;
        // No equipment manager, an empty slot and an item without config data all end as null
        // here. The model name is then empty, and PutonEquip puts on the slot's default part.
        const auto* basic = worn ? worn->BasicCfgData : nullptr;
        model->PutonEquip(slot, basic != nullptr ? basic->modelName : std::string(), true);
        // A later slot's controller replaces an earlier one's.
        if (basic != nullptr && !basic->ControllerName.empty())
            model->ChangeBattleController(basic->ControllerName);
    }
    // Comes after the loop, so the hero starts with his parts and animator controller already in
    // place.
    hero->OnStart();
}

void PlayerCtrl::EndGame(bool isClear) {
    isEndGame = true;
    if (isClear) ClearAll();
}

void PlayerCtrl::ClearAll() {
    PoolManager::Instance()->ClearPool(kBulletPool);
    if (GameObject* player = playerObj.Get()) Object::Destroy(player);
    playerObj = nullptr;
    isStartGame = false;
}

void PlayerCtrl::ReviveGame() {
    // The handle is typed RoleBase; a null or any other kind of role fails the cast and gets no
    // protection. Otherwise it lasts 3 seconds.
    if (auto* role = dynamic_cast<Role*>(mainRole.Get())) role->Setmorelife(true, 3.0f);
}

GameObject* PlayerCtrl::BulletParent() {
    // Tested at every call, so a new holder is made whenever the handle yields null.
    if (bulletParent.Get() == nullptr) bulletParent = GameObject::Create("BulletParent");
    return bulletParent.Get();
}

ItemDataModule* PlayerCtrl::ItemData() {
    return DataManager::Instance().GetDataModule<ItemDataModule>();
}
