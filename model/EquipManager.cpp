// The lists are written through the persistent player role (its id prefixes the keys), so
// they sit beside the role's other saved values in the encrypted store.
#include "model/EquipManager.h"

#include <algorithm>
#include <any>
#include <iterator>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "framework/Analytics.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/MyUtils.h"
#include "model/ModelHooks.h"
#include "model/RoleManager.h"
#include "model/detail/ModelTables.h"
#include "model/detail/ModelText.h"

using namespace engine;

namespace {

// Both rows an item needs: its variant and the base item that names its slot.
bool HasRows(int32_t configId) {
    auto& tables = ModelTables::Tables();
    const auto* config = tables.GetEquipment_EquipConfigModelInstance().GetElementById(configId);
    return config != nullptr &&
           tables.GetEquipment_EquipBasicModelInstance().GetElementById(config->basicID) != nullptr;
}

// Without a role nothing is written and the lists in memory stay as they are; the text is not kept
// for a later try.
void SaveThroughRole(std::string_view key, std::string text) {
    if (!RoleManager::PlayerRoleInfo) {
        Log::Warning("EquipManager: no player role to save {} through", key);
        return;
    }
    RoleManager::PlayerRoleInfo->SavePlayerValue(key, std::move(text));
}

// An item without a row counts as 0, which puts it behind the listed qualities 1 to 4 in the
// descending sorts.
int QualityOf(const EquipInfoVO& item) {
    return item.CfgData != nullptr ? item.CfgData->quality : 0;
}

}  // namespace

void EquipManager::InitData() {
    // The store has to be filled first, because putting on a worn item looks its id up there.
    InitEquipStore();
    InitPlayerEquip();
}

// Rebuilds the store from groups of uuid, configuration id, level and new flag, the format
// SaveEquipStoreData writes. A bad group is skipped on its own, so the others still load. Loading
// raises no "added" events and does not write the list back.
void EquipManager::InitEquipStore() {
    EquipStoreDict.Clear();
    const std::string saved = RoleManager::PlayerRoleInfo
                                  ? RoleManager::PlayerRoleInfo->GetPlayerValue<std::string>(KEY_EQUIPLIST)
                                  : "";
    for (const std::vector<std::string>& group : MyUtils::SpliteSemicoloComma2(saved)) {
        // The size test guards the indexing; a group that is too short gives empty values and
        // fails the check below.
        const auto id = group.size() >= 3 ? ModelText::ParseInt64(group[0]) : std::nullopt;
        const auto configId = group.size() >= 3 ? ModelText::ParseInt(group[1]) : std::nullopt;
        const auto lv = group.size() >= 3 ? ModelText::ParseInt(group[2]) : std::nullopt;
        if (!id || !configId || !lv) {
            Log::Error("EquipManager: saved equipment group \"{}\" is malformed; skipped",
                       fmt::join(group, ","));
            continue;
        }
        if (EquipStoreDict.Contains(*id)) {
            Log::Error("EquipManager: saved equipment uuid={} appears twice; the later one skipped", *id);
            continue;
        }
        // AddEquip makes the same check, so items entering the store through either path have both
        // rows. UpgradeEquip relies on this when it reads CfgData without a test.
        if (!HasRows(*configId)) {
            Log::Error("EquipManager: saved equipment uuid={} has no configuration row {}; skipped", *id,
                       *configId);
            continue;
        }
        auto item = std::make_shared<EquipInfoVO>(*id, *configId, *lv);
        // The flag is optional: a group of three fields loads with IsNew left false.
        if (group.size() >= 4) item->SetIsNew(group[3] == "1");
        EquipStoreDict.Set(*id, std::move(item));
    }
}

// Replays PutOnEquip for each saved id, so slots, property sums, role attributes and the weapon
// are rebuilt by the same path as in play. The sums are cleared here but the role's attributes are
// not, so the role must not yet include equipment bonuses.
void EquipManager::InitPlayerEquip() {
    PlayerEquipsDict.Clear();
    PlayerEquipPropsValue.clear();
    const std::string saved = RoleManager::PlayerRoleInfo
                                  ? RoleManager::PlayerRoleInfo->GetPlayerValue<std::string>(KEY_PLAYERLIST)
                                  : "";
    for (const std::string& part : ModelText::SplitKeepEmpty(saved, ';')) {
        // The saved text ends each id with a semicolon, so the split leaves an empty last part.
        if (part.empty()) continue;
        const auto id = ModelText::ParseInt64(part);
        if (!id) {
            Log::Error("EquipManager: saved worn uuid \"{}\" is not a number; skipped", part);
            continue;
        }
        // This also saves the worn list each time; the loop is unaffected because it walks text
        // already read. An id missing from the store is reported by GetEquip and drops out of the
        // list.
        PutOnEquip(*id);
    }
}

std::shared_ptr<EquipInfoVO> EquipManager::AddEquip(int32_t configId) {
    return AddEquip(MyUtils::CreateUUId(), configId);
}

// Both refusals leave the store untouched, raise the error event and return null, so callers must
// be ready for a null result.
std::shared_ptr<EquipInfoVO> EquipManager::AddEquip(int64_t id, int32_t configId) {
    if (EquipStoreDict.Contains(id)) {
        Log::Error("EquipManager add equip is exits! uuid={};configid={}", id, configId);
        EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_ERROR, "E_EQUIP_ADDNEW");
        return nullptr;
    }
    if (!HasRows(configId)) {
        Log::Error("EquipManager add equip has no configuration! uuid={};configid={}", id, configId);
        EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_ERROR, "E_EQUIP_ADDNEW");
        return nullptr;
    }
    auto item = std::make_shared<EquipInfoVO>(id, configId, 1);
    item->SetIsNew(true);
    EquipStoreDict.Set(id, item);
    // The item is already in the store when listeners run, but not yet saved. The payload is the
    // shared pointer itself, so a listener has to cast to exactly that type.
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_ADDNEW, std::any(item));
    SaveEquipStoreData();
    return item;
}

// A miss is treated as an error, with a log entry and an event, so this is not the call for merely
// testing whether an id exists.
std::shared_ptr<EquipInfoVO> EquipManager::GetEquip(int64_t id) {
    if (const auto* item = EquipStoreDict.Find(id)) return *item;
    Log::Error("EquipManager search equip is not exits! uuid={}", id);
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_ERROR);
    return nullptr;
}

void EquipManager::RemoveEquip(int64_t id) {
    // An unknown id changes nothing, raises no event and causes no save.
    if (!EquipStoreDict.Remove(id)) return;
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_REMOVE);
    SaveEquipStoreData();
}

void EquipManager::PutOnEquip(int64_t id) {
    const std::shared_ptr<EquipInfoVO> item = GetEquip(id);
    if (!item) return;
    const EQUIP_TYPE slot = item->GetEquipType();
    // The old item goes through PutOffEquip so that its properties are taken away before the slot
    // is overwritten. Putting on the item already worn removes and adds it again, so it still
    // counts once.
    if (const auto* worn = PlayerEquipsDict.Find(slot); worn != nullptr && *worn) PutOffEquip((*worn)->Id);
    PlayerEquipsDict.Set(slot, item);
    SavePlayerEquipData();
    ApplyProp(*item, true);
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_PLAYER_PUTON, std::any(slot));
    if (slot == EQUIP_TYPE::WEAPON && RoleManager::PlayerRoleInfo) {
        // BasicCfgData cannot be null here, since GetEquipType returns NONE without a base row.
        RoleManager::PlayerRoleInfo->SetWeaponInfoId(item->BasicCfgData->WeaponId);
    }
}

void EquipManager::PutOffEquip(int64_t id) {
    const std::shared_ptr<EquipInfoVO> item = GetEquip(id);
    if (!item) return;
    if (!IsWorn(*item)) {
        // Emptying the slot would drop whatever else is worn there and take away
        // properties that were never added.
        Log::Warning("EquipManager put off equip is not worn! uuid={}", id);
        return;
    }
    const EQUIP_TYPE slot = item->GetEquipType();
    // The slot keeps its key with a null item, which is why code walking PlayerEquipsDict has to
    // test each entry.
    PlayerEquipsDict.Set(slot, nullptr);
    SavePlayerEquipData();
    ApplyProp(*item, false);
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_PLAYER_PUTOFF, std::any(slot));
    if (slot == EQUIP_TYPE::WEAPON && RoleManager::PlayerRoleInfo)
        RoleManager::PlayerRoleInfo->SetWeaponInfoId({});
}

void EquipManager::UpgradeEquip(int64_t id) {
    const std::shared_ptr<EquipInfoVO> item = GetEquip(id);
    if (!item) return;
    if (item->Lv >= item->CfgData->maxLv) {
        Log::Error("[tq] 已经是最高等级了；cfgId={};maxlv={}", item->ConfigId, item->CfgData->maxLv);
        return;
    }
    // Passing this check also guarantees that a role exists, which the payment below depends on.
    if (!CanUpgrade(item)) {
        EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_ERROR, "E_EQUIP_UPGRADE");
        return;
    }
    // The price belongs to the level being left, so it is taken before SetLv. Negating in 64 bits
    // avoids overflow for the smallest 32-bit value.
    RoleManager::PlayerRoleInfo->AddGold(
        ModelText::Saturate(-static_cast<int64_t>(GetUpgradeCostByLv(item->Lv))));
    if (IsWorn(*item)) {
        // ApplyProp reads the current values, so the old ones must be removed before the level
        // changes. For a property going from 20 to 25 the sum goes 20, 0, 25; removing after the
        // change would leave it at 20.
        ApplyProp(*item, false);
        item->SetLv(item->Lv + 1);
        ApplyProp(*item, true);
    } else {
        item->SetLv(item->Lv + 1);
    }
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_UPGRADE, std::any(item));
    // This only raises an event; the new level is not written to the store's saved text directly
    // here.
    SavePlayerData();
    Analytics::LogClick("EquipmentLevel", "position_x", std::any(item->Lv));
}

bool EquipManager::CanUpgrade(const std::shared_ptr<EquipInfoVO>& vo) const {
    if (!vo || vo->CfgData == nullptr || vo->Lv >= vo->CfgData->maxLv || !RoleManager::PlayerRoleInfo)
        return false;
    // Cost rows are keyed by the current level, so going from 3 to 4 needs row 3. A missing row
    // refuses the upgrade, and gold equal to the cost is enough.
    const auto* cost =
        ModelTables::Tables().GetEquipment_EquipUpgradeCostModelInstance().GetElementById(vo->Lv);
    return cost != nullptr && RoleManager::PlayerRoleInfo->Gold >= cost->index;
}

int32_t EquipManager::GetUpgradeCostByLv(int32_t lv) const {
    const auto* cost = ModelTables::Tables().GetEquipment_EquipUpgradeCostModelInstance().GetElementById(lv);
    // The 0 stands for a missing row and does not mean a free upgrade; CanUpgrade refuses that
    // case before UpgradeEquip asks for the cost.
    return cost != nullptr ? cost->index : 0;
}

bool EquipManager::IsPlayerEquipById(int64_t id) const {
    return std::any_of(PlayerEquipsDict.begin(), PlayerEquipsDict.end(),
                       [id](const auto& entry) { return entry.second && entry.second->Id == id; });
}

std::shared_ptr<EquipInfoVO> EquipManager::GetPlayerEquip(EQUIP_TYPE type) const {
    const auto* worn = PlayerEquipsDict.Find(type);
    // A slot never used and a slot emptied by PutOffEquip both come back as null.
    return worn != nullptr ? *worn : nullptr;
}

std::shared_ptr<EquipInfoVO> EquipManager::GetPlayerEquip(int32_t type) const {
    return GetPlayerEquip(static_cast<EQUIP_TYPE>(type));
}

bool EquipManager::IsPlayerEquipByType(EQUIP_TYPE type) const {
    return GetPlayerEquip(type) != nullptr;
}

std::vector<std::shared_ptr<EquipInfoVO>> EquipManager::GetAllEquipByQualityLv() const {
    std::vector<std::shared_ptr<EquipInfoVO>> items;
    for (const auto& [id, item] : EquipStoreDict) {
        if (!IsWorn(*item)) items.push_back(item);
    }
    // Higher quality comes first and then higher level, so an Epic at level 1 precedes a Rare at
    // level 9. The stable sort leaves equal items in store order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (QualityOf(*a) != QualityOf(*b)) return QualityOf(*a) > QualityOf(*b);
        return a->Lv > b->Lv;
    });
    return items;
}

std::vector<std::shared_ptr<EquipInfoVO>> EquipManager::GetAllEquipByTypeQuaLv() const {
    std::vector<std::shared_ptr<EquipInfoVO>> items;
    for (const auto& [id, item] : EquipStoreDict) {
        if (!IsWorn(*item)) items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        // Slots are grouped by ascending enum value, weapons before clothes, hats and shoes;
        // quality and level only decide within a slot.
        if (a->GetEquipType() != b->GetEquipType()) return a->GetEquipType() < b->GetEquipType();
        if (QualityOf(*a) != QualityOf(*b)) return QualityOf(*a) > QualityOf(*b);
        return a->Lv > b->Lv;
    });
    return items;
}

// Worn items are included here, unlike in the two sorted lists above.
std::vector<std::shared_ptr<EquipInfoVO>> EquipManager::GetEquipByType(EQUIP_TYPE type) const {
    std::vector<std::shared_ptr<EquipInfoVO>> items;
    for (const auto& [id, item] : EquipStoreDict) {
        if (item->GetEquipType() == type) items.push_back(item);
    }
    return items;
}

int32_t EquipManager::GetPropDiffByid(EQUIP_TYPE equipType, int32_t propId, int32_t propValue) const {
    const std::shared_ptr<EquipInfoVO> worn = GetPlayerEquip(equipType);
    const EquipPropInfoVo* prop = worn ? worn->EquipPropVoDict.Find(propId) : nullptr;
    // With nothing worn, or a worn item lacking this property, the whole value counts as gain.
    // Otherwise 30 against a worn 20 gives 10, and a negative result means a loss.
    if (prop == nullptr) return propValue;
    return ModelText::SaturatingAdd(propValue, -static_cast<int64_t>(prop->Value));
}

void EquipManager::SetEquipIsNew(const std::shared_ptr<EquipInfoVO>& vo, bool isNew) {
    if (!vo) return;
    vo->SetIsNew(isNew);
    EventManager::Instance().InvokeEvent(EventConfig::E_EQUIP_ISNEW);
    // The flag is part of each saved group, so the whole store is written again, even if the flag
    // did not change.
    SaveEquipStoreData();
}

bool EquipManager::GetMainUIShowNew() const {
    const bool anyNew = std::any_of(EquipStoreDict.begin(), EquipStoreDict.end(),
                                    [](const auto& entry) { return entry.second->IsNew; });
    if (anyNew) return true;
    // Only worn items count for a possible upgrade; an affordable upgrade for an item lying in the
    // store does not show.
    return std::any_of(PlayerEquipsDict.begin(), PlayerEquipsDict.end(),
                       [this](const auto& entry) { return entry.second && CanUpgrade(entry.second); });
}

void EquipManager::SavePlayerData() {
    EventManager::Instance().InvokeEvent(EventConfig::E_PLAYER_SAVE_DATA, "equip");
}

void EquipManager::SaveData() {
    SaveEquipStoreData();
    SavePlayerEquipData();
}

void EquipManager::SaveEquipStoreData() {
    std::string text;
    for (const auto& [id, item] : EquipStoreDict) {
        // A new item 7001 of configuration 12 at level 3 is written as "7001,12,3,1;". Field order
        // and separators must stay in step with InitEquipStore.
        fmt::format_to(std::back_inserter(text), "{},{},{},{};", item->Id, item->ConfigId, item->Lv,
                       item->IsNew ? "1" : "0");
    }
    SaveThroughRole(KEY_EQUIPLIST, std::move(text));
}

void EquipManager::SavePlayerEquipData() {
    std::string text;
    for (const auto& [slot, item] : PlayerEquipsDict) {
        // Emptied slots hold null and are left out, so only worn ids are saved.
        if (item) fmt::format_to(std::back_inserter(text), "{};", item->Id);
    }
    SaveThroughRole(KEY_PLAYERLIST, std::move(text));
}

// Adds or removes an item's current property values. The values must be the same at both moments,
// or a remainder stays in the sums and the role's attributes.
void EquipManager::ApplyProp(const EquipInfoVO& equipInfoVO, bool isPutOn) {
    const auto& role = RoleManager::PlayerRoleInfo;
    auto& names = ModelTables::Tables().GetAttribute_AttributeNameModelInstance();
    for (const auto& [propId, prop] : equipInfoVO.EquipPropVoDict) {
        const std::string propIdText = std::to_string(propId);
        const auto* name = names.GetElementById(propIdText);
        // Only properties whose name row has Type 1 reach the role's attributes, while the sum
        // below takes every property.
        if (name != nullptr && name->Type == 1 && role && role->RoleAttributes) {
            role->RoleAttributes->ApplyChangeAttributeByNameId(propIdText, std::to_string(prop.Value),
                                                               isPutOn);
        }
        // A property seen for the first time starts from 0.
        int32_t& sum = PlayerEquipPropsValue[propId];
        sum = ModelText::SaturatingAdd(
            sum, isPutOn ? static_cast<int64_t>(prop.Value) : -static_cast<int64_t>(prop.Value));
    }
}

bool EquipManager::IsWorn(const EquipInfoVO& item) const {
    const auto* worn = PlayerEquipsDict.Find(item.GetEquipType());
    // Compares the object and not the id, so the slot must share the store's instance. Reloading
    // the store creates new objects, so the worn slots have to be rebuilt after it, as InitData
    // does.
    return worn != nullptr && worn->get() == &item;
}
