// A boss's one-time reward: handed out at most once per boss id for the life of the
// stored preferences, marked as given before anything is spawned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/DropVO.h"

class DropBossRewardVO {
public:
    static constexpr const char* kKeyPrefix = "_KEY_DROPBOSS_";

    int32_t BossID = 0;
    bool IsGeted = false;  // this boss's reward has been handed out

    void SetBossID(int32_t bossId);
    // The reward's gold and item, marked as given; none when already given or when the
    // boss has no reward row.
    [[nodiscard]] std::optional<std::vector<DropVO>> GetDropList(int32_t bossId);
    void SaveData() const;
    [[nodiscard]] static std::string Key(int32_t bossId) { return kKeyPrefix + std::to_string(bossId); }
};
