// The game's one preference store, reached statically as the game's save code expects.
// It opens DefaultFolder() on first use unless Open named another folder first (tests
// always do). Same rules as PrefsStore, whose methods these forward to.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    // Switches to the store in `folder` (closing the current one once no batch holds it).
    static void Open(const std::filesystem::path& folder);
    // Drops the current store; the next call opens DefaultFolder() again.
    static void Close();
    // The user's data folder: $XDG_DATA_HOME/VolleyKnight, else ~/.local/share/VolleyKnight,
    // else VolleyKnightData below the working folder.
    [[nodiscard]] static std::filesystem::path DefaultFolder();
    // The store in use, opened on first use.
    [[nodiscard]] static const std::shared_ptr<PrefsStore>& Current();

    static bool SetInt(std::string_view key, int value) { return Current()->SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Current()->SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) {
        return Current()->SetString(key, value);
    }
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0) {
        return Current()->GetInt(key, defaultValue);
    }
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Current()->GetFloat(key, defaultValue);
    }
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Current()->GetString(key, defaultValue);
    }
    [[nodiscard]] static bool HasKey(std::string_view key) { return Current()->HasKey(key); }
    static bool DeleteKey(std::string_view key) { return Current()->DeleteKey(key); }
    static bool DeleteAll() { return Current()->DeleteAll(); }
    static bool Save() { return Current()->Save(); }
};

}  // namespace engine
