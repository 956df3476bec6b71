// A thin front over the engine's preference store; only the reals need care, because a
// locale-dependent text written on one device would not parse on another.
#include "framework/save/PlayerData.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/PrefsText.h"

using namespace engine;

bool PlayerData::SetInt(std::string_view key, int value) {
    return Prefs::SetInt(key, value);
}

int PlayerData::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}

bool PlayerData::SetString(std::string_view key, std::string_view value) {
    return Prefs::SetString(key, value);
}

std::string PlayerData::GetString(std::string_view key) {
    // An absent key and a stored empty text give the same answer here; HasKey tells them apart.
    return Prefs::GetString(key, "");
}

std::string PlayerData::GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(key, defaultValue);
}

bool PlayerData::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

bool PlayerData::SetDouble(std::string_view key, double value) {
    // The real goes into the store as text, so it has to be read back with GetDouble, which parses
    // that text.
    return Prefs::SetString(key, PrefsText::FormatDouble(value));
}

double PlayerData::GetDouble(std::string_view key, double defaultValue) {
    // Asked first so that an absent key gives the default quietly; its empty text would otherwise
    // fail to parse and log a warning.
    if (!Prefs::HasKey(key)) return defaultValue;
    const std::string stored = Prefs::GetString(key, "");
    // The whole text must be a number: "1.5" gives 1.5, while "1,5" falls through to the warning
    // and the default.
    if (std::optional<double> value = PrefsText::ParseDouble(stored)) return *value;
    Log::Warning("[tq] PlayerData \"{}\" holds no number; reading the default", key);
    return defaultValue;
}

bool PlayerData::DeleteAll() {
    return Prefs::DeleteAll();
}
