// The persistent role writes its values through the encrypted store under keys prefixed
// by its id; the saved attributes and weapon numbers are never read back, since every
// start rebuilds them from the tables and the worn equipment.
#include "model/PlayerRoleInfo.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "model/EquipManager.h"
#include "model/PlayerRoleAttributes.h"
#include "model/PlayerWeaponInfo.h"
#include "model/detail/ModelText.h"

using namespace engine;

namespace {

// Adding and removing both build the listener here, so they name the same role and method. It
// holds a plain pointer, which is why the destructor must take it off.
EventManager::EVENT SaveListener(PlayerRoleInfo* role) {
    return EventManager::EVENT(role, &PlayerRoleInfo::OnSavePlayerData);
}

}  // namespace

PlayerRoleInfo::PlayerRoleInfo(std::string_view id) : RoleInfo(id) {
    RoleAttributes = std::make_shared<PlayerRoleAttributes>(Id);
    // The empty id selects the role's own InitWeaponId.
    SetWeaponInfoId({});
    Gold = GetPlayerValue<int>("Gold");
    // Last, so that a construction that throws leaves no listener behind.
    EventManager::Instance().AddListener(EventConfig::E_PLAYER_SAVE_DATA, SaveListener(this));
    m_listensForSaves = true;
}

std::shared_ptr<PlayerRoleInfo> PlayerRoleInfo::Create(std::string_view id) {
    return std::shared_ptr<PlayerRoleInfo>(new PlayerRoleInfo(id));
}

PlayerRoleInfo::~PlayerRoleInfo() {
    // A battle copy was never registered and skips this.
    if (m_listensForSaves)
        EventManager::Instance().RemoveListener(EventConfig::E_PLAYER_SAVE_DATA, SaveListener(this));
}

// Kept apart from construction because the equipment manager is not handed a role: it works on the
// persistent one held by RoleManager.
void PlayerRoleInfo::InitData() {
    const std::shared_ptr<EquipManager>& equipManager = DataManager::Instance().EquipManager;
    if (!equipManager) {
        Log::Error("PlayerRoleInfo {}: the data hub has no equipment manager; no equipment loaded", Id);
        return;
    }
    equipManager->InitData();
}

// With own weapon "A", passing "B" switches to "B", and passing an empty id later switches back to
// "A".
void PlayerRoleInfo::SetWeaponInfoId(std::string_view equipWeaponId) {
    EquipWeaponId = equipWeaponId;
    const std::string& weaponId = EquipWeaponId.empty() ? InitWeaponId : EquipWeaponId;
    if (WeaponInfo) {
        // An unchanged id returns early, so the weapon's current numbers are not reloaded.
        if (WeaponInfo->WeaponId == weaponId) return;
        WeaponInfo->ChangeWeaponId(weaponId);
        return;
    }
    WeaponInfo = PlayerWeaponInfo::Create(Id, weaponId);
}

void PlayerRoleInfo::AddGold(int32_t value) {
    // With 30 gold, a value of -50 leaves 0, yet the event below still carries -50. At the top the
    // sum stops at INT32_MAX.
    Gold = std::max(0, ModelText::SaturatingAdd(Gold, value));
    // On a battle copy this only logs the refusal; Gold has still changed and the event is still
    // raised.
    SavePlayerGold();
    EventManager::Instance().InvokeEvent(EventNames::OnChangeGold, std::any(value));
}

bool PlayerRoleInfo::MaySave(std::string_view what) const {
    if (!m_isBattleCopy) return true;
    Log::Error("PlayerRoleInfo {}: a battle copy is never saved; {} refused", Id, what);
    return false;
}

void PlayerRoleInfo::SavePlayerGold() const {
    if (!MaySave("gold")) return;
    CryptoPrefs::SetInt(Id + "Gold", Gold);
}

void PlayerRoleInfo::SavePlayerValue(std::string_view key, const CryptoPrefs::Value& value) const {
    if (!MaySave(key)) return;
    // The same joined key that GetPlayerValue reads, such as "7Gold" for Id "7".
    CryptoPrefs::SetValue(Id + std::string(key), value);
}

void PlayerRoleInfo::OnSavePlayerData(const std::any& /*data*/) {
    SavePlayerInfo();
}

void PlayerRoleInfo::SavePlayerInfo() {
    // Tested before the first write, because SavePlayerAttribute has no such test of its own.
    if (!MaySave("full save")) return;
    // One commit for the whole burst: a full save is about twenty writes.
    PrefsBatch batch;
    // The one key here without the Id prefix, as it holds the id itself.
    CryptoPrefs::SetString("PlayerId", Id);
    // The cast gives null for a missing object or another type, and that part of the save is then
    // skipped.
    if (auto* attributes = dynamic_cast<PlayerRoleAttributes*>(RoleAttributes.get())) {
        attributes->SavePlayerAttribute();
    }
    if (auto* weapon = dynamic_cast<PlayerWeaponInfo*>(WeaponInfo.get())) weapon->SaveWeaponAttribute();
    SavePlayerGold();
    if (const std::shared_ptr<EquipManager>& equipManager = DataManager::Instance().EquipManager) {
        equipManager->SaveData();
    }
}

std::shared_ptr<PlayerRoleInfo> PlayerRoleInfo::Clone() const {
    // One context serves the whole copy, so an object reached by two paths is cloned once and
    // stays shared.
    DeepCloneContext context;
    return std::static_pointer_cast<PlayerRoleInfo>(Clone(context));
}

std::shared_ptr<RoleInfo> PlayerRoleInfo::Clone(DeepCloneContext& context) const {
    auto copy = context.Remember(this, std::shared_ptr<PlayerRoleInfo>(new PlayerRoleInfo(*this)));
    // The copy constructor has just carried over the original's true; left so, the copy's
    // destructor would try to remove a listener that was never added.
    copy->m_listensForSaves = false;
    // From here on MaySave refuses, which keeps the run's values away from the player's keys.
    copy->m_isBattleCopy = true;
    CloneMembers(*copy, context);
    return copy;
}
