// The plain preference store: keys and values stored as they are, in the same store as
// CryptoPrefs (one key space; DeleteAll through either erases both). Main thread only.
#pragma once

#include <string>
#include <string_view>

class PlayerData {
public:
    static constexpr std::string_view key_Gold = "Gold";
    static constexpr std::string_view key_LineLength_Lvl = "LineLength_Lvl";
    static constexpr std::string_view key_LoadNum_Lvl = "LoadNum_Lvl";
    static constexpr std::string_view key_OfflineReward_Lvl = "OfflineReward_Lvl";
    static constexpr std::string_view key_OfflineTime = "key_OfflineTime";  // quit time in ticks
    static constexpr std::string_view key_CurLevel = "Key_CurLevel";        // stone mini-game level

    // Setters return true once the entry is written; false after a log line.
    static bool SetInt(std::string_view key, int value);
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue);
    static bool SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static std::string GetString(std::string_view key);  // empty when absent
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue);
    [[nodiscard]] static bool HasKey(std::string_view key);

    // Reals as invariant texts ("." separator) whatever the locale; a stored text that
    // is not a number reads as absent (the default), with a log line.
    static bool SetDouble(std::string_view key, double value);
    [[nodiscard]] static double GetDouble(std::string_view key, double defaultValue);

    // Every entry of the store, encrypted ones included.
    static bool DeleteAll();
};
