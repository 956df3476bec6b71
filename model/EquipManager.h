// Every equipment item the player owns, the items worn in the four slots and the sum of
// the worn items' properties. Wearing pushes an item's properties into the persistent
// player role (RoleManager) and a weapon item switches its weapon; upgrades cost gold.
// Both lists are saved under the role's encrypted keys at once when they change.
// Events carry the item as std::shared_ptr<EquipInfoVO> and a slot as EQUIP_TYPE.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "model/EquipInfoVO.h"
#include "model/OrderedMap.h"

class EquipManager {
public:
    static constexpr std::string_view KEY_EQUIPLIST = "_KEY_EQUIPLIST";
    static constexpr std::string_view KEY_PLAYERLIST = "_KEY_PLAYERLIST";

    // InitEquipStore then InitPlayerEquip; once, when the player role is created.
    void InitData();
    // Replaces the store with the saved "_KEY_EQUIPLIST" items; a malformed group or an
    // item whose configuration rows are gone is skipped with a log line.
    void InitEquipStore();
    // Puts every item of the saved "_KEY_PLAYERLIST" back on the persistent role.
    void InitPlayerEquip();

    // A new level-1 item (new uuid, IsNew) added, saved and announced ("E_EQUIP_ADDNEW").
    // A uuid already stored or a configuration id without its rows is refused with a log
    // line and "E_EQUIP_ERROR " carrying "E_EQUIP_ADDNEW"; null then.
    std::shared_ptr<EquipInfoVO> AddEquip(int32_t configId);
    std::shared_ptr<EquipInfoVO> AddEquip(int64_t id, int32_t configId);
    // The stored item, or null after a log line and "E_EQUIP_ERROR " without payload.
    std::shared_ptr<EquipInfoVO> GetEquip(int64_t id);
    void RemoveEquip(int64_t id);

    // Wears the item, taking off the one in its slot first ("E_EQUIP_PLAYER_PUTOFF" before
    // "E_EQUIP_PLAYER_PUTON"); properties go to the role, a weapon item sets its weapon.
    void PutOnEquip(int64_t id);
    // Takes a worn item off (properties taken away, the role's own weapon back for a
    // weapon); an item that is not the one worn in its slot changes nothing.
    void PutOffEquip(int64_t id);
    // One level up for the cost of the current level: not at maxLv, enough gold (else
    // "E_EQUIP_ERROR " with "E_EQUIP_UPGRADE"); then "E_EQUIP_UPGRADE", a full save and the
    // click log.
    void UpgradeEquip(int64_t id);
    // Below maxLv, the cost row exists and the persistent role has that much gold.
    [[nodiscard]] bool CanUpgrade(const std::shared_ptr<EquipInfoVO>& vo) const;
    // Gold for the step from lv to lv + 1; 0 (after a warning) when the table has no row.
    [[nodiscard]] int32_t GetUpgradeCostByLv(int32_t lv) const;

    [[nodiscard]] bool IsPlayerEquipById(int64_t id) const;
    [[nodiscard]] std::shared_ptr<EquipInfoVO> GetPlayerEquip(EQUIP_TYPE type) const;  // null when empty
    [[nodiscard]] std::shared_ptr<EquipInfoVO> GetPlayerEquip(int32_t type) const;
    [[nodiscard]] bool IsPlayerEquipByType(EQUIP_TYPE type) const;
    // The items not worn, by quality then level, both descending (ties in store order).
    [[nodiscard]] std::vector<std::shared_ptr<EquipInfoVO>> GetAllEquipByQualityLv() const;
    // The items not worn, by slot ascending, then quality and level descending.
    [[nodiscard]] std::vector<std::shared_ptr<EquipInfoVO>> GetAllEquipByTypeQuaLv() const;
    // Every stored item of that slot, worn ones included, in store order.
    [[nodiscard]] std::vector<std::shared_ptr<EquipInfoVO>> GetEquipByType(EQUIP_TYPE type) const;
    // propValue less the same property of the item worn in that slot (propValue when the
    // slot is empty or its item lacks the property): the detail popup's comparison.
    [[nodiscard]] int32_t GetPropDiffByid(EQUIP_TYPE equipType, int32_t propId, int32_t propValue) const;

    // Sets the flag, raises "E_EQUIP_ISNEW" and saves the store list; nothing for no item.
    void SetEquipIsNew(const std::shared_ptr<EquipInfoVO>& vo, bool isNew);
    // Some stored item is new, or some worn item can be upgraded (the menu's red dot).
    [[nodiscard]] bool GetMainUIShowNew() const;

    // Raises "E_PLAYER_SAVE_DATA" with "equip": the persistent role saves everything.
    void SavePlayerData();
    // SaveEquipStoreData then SavePlayerEquipData (part of the role's full save).
    void SaveData();
    void SaveEquipStoreData();   // "uuid,configId,lv,isNew;" per item, in store order
    void SavePlayerEquipData();  // "uuid;" per occupied slot, in the order slots were first filled

    // Adds (isPutOn) or takes away the item's properties: to the persistent role's
    // attributes for properties of Type 1, and to PlayerEquipPropsValue for all.
    void ApplyProp(const EquipInfoVO& equipInfoVO, bool isPutOn);

    OrderedMap<int64_t, std::shared_ptr<EquipInfoVO>> EquipStoreDict;  // every owned item, in the order added
    OrderedMap<EQUIP_TYPE, std::shared_ptr<EquipInfoVO>> PlayerEquipsDict;  // a slot taken off keeps its key
    std::map<int32_t, int32_t> PlayerEquipPropsValue;  // property id to the sum over the worn items

private:
    [[nodiscard]] bool IsWorn(const EquipInfoVO& item) const;
};
