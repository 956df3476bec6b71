// The player's role: the one persistent role of the process (held by RoleManager) with the
// player's gold, its worn weapon and its saving under encrypted keys prefixed by the role
// id, and the battle copy each run fights with. Only a role made by Create listens for
// "E_PLAYER_SAVE_DATA"; a Clone() never listens and refuses every save with an error line,
// since its values are the run's and would overwrite the player's under the same keys.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/save/CryptoPrefs.h"
#include "model/RoleInfo.h"

class PlayerRoleInfo final : public RoleInfo {
public:
    // The role of row id: listener registered, PlayerRoleAttributes from the table, the
    // role's own weapon, Gold read from the store (0 when absent).
    [[nodiscard]] static std::shared_ptr<PlayerRoleInfo> Create(std::string_view id);
    ~PlayerRoleInfo() override;

    // Loads the saved equipment and puts the saved worn items back on this role.
    void InitData();
    // The weapon to use is equipWeaponId, or the role's own when it is empty; a weapon
    // already on that id is kept as it is, else it changes (and reloads its seven numbers).
    void SetWeaponInfoId(std::string_view equipWeaponId);

    // Gold := Gold + value, kept within 0 .. INT32_MAX; saved at once (not on a battle copy);
    // raises "OnChangeGold" with the boxed change (value), not the new total.
    void AddGold(int32_t value);
    void SavePlayerGold() const;
    // Writes the value under Id followed by key.
    void SavePlayerValue(std::string_view key, const CryptoPrefs::Value& value) const;
    // Reads the value under Id followed by key: 0, 0 or "" when absent.
    template <class T>
    [[nodiscard]] T GetPlayerValue(std::string_view key) const {
        return CryptoPrefs::GetValue<T>(Id + std::string(key));
    }

    // The listener of "E_PLAYER_SAVE_DATA": ignores data and saves everything.
    void OnSavePlayerData(const std::any& data);
    // The full save, as one commit: "PlayerId", the ten attributes, the seven weapon
    // numbers, the gold and both equipment lists.
    void SavePlayerInfo();

    // The battle copy: a deep copy of the role, its attributes, weapon and skills (sharing
    // and cycles kept, engine objects shared, callbacks dropped); no construction runs.
    [[nodiscard]] std::shared_ptr<PlayerRoleInfo> Clone() const;
    [[nodiscard]] std::shared_ptr<RoleInfo> Clone(DeepCloneContext& context) const override;

    int32_t Gold = 0;  // read what was last stored; changed in play through AddGold

private:
    explicit PlayerRoleInfo(std::string_view id);
    PlayerRoleInfo(const PlayerRoleInfo&) = default;

    // False, after an error line, on a battle copy.
    [[nodiscard]] bool MaySave(std::string_view what) const;

    bool m_listensForSaves = false;  // set only by construction, never by a copy
    bool m_isBattleCopy = false;     // set only by Clone
};
