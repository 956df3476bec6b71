// Numbers travel as invariant texts ("." decimal separator, no grouping) whatever the
// process locale, so a save written on one device reads back on any other.
#include "framework/save/CryptoPrefs.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/prefs/Prefs.h"
#include "framework/save/CryptoUtil.h"
#include "framework/save/PrefsText.h"

using namespace engine;

// Stores and reads preferences under a hashed name with an encrypted value. Numbers are turned
// into text first, so every typed setter ends in SetString and every typed getter starts from
// GetString, where the encryption and decryption take place.
bool CryptoPrefs::SetString(std::string_view key, std::string_view value) {
    std::optional<std::string> cipher = CryptoUtil::Encrypt(value);
    // Leaving before the write keeps any earlier entry for the key as it was.
    if (!cipher) {
        Log::Error("[CryptoPrefs] could not encrypt the value of \"{}\"; nothing stored", key);
        return false;
    }
    return Prefs::SetString(GetHash(key), *cipher);
}

bool CryptoPrefs::SetInt(std::string_view key, int value) {
    return SetString(key, PrefsText::FormatInt(value));
}

bool CryptoPrefs::SetFloat(std::string_view key, float value) {
    return SetString(key, PrefsText::FormatFloat(value));
}

// std::visit picks the overload for the type held, so an int and a float each keep their own text
// format; an empty Value returns false and leaves the store alone.
bool CryptoPrefs::SetValue(std::string_view key, const Value& value) {
    struct Store {
        std::string_view key;
        bool operator()(std::monostate) const { return false; }
        bool operator()(int v) const { return SetInt(key, v); }
        bool operator()(float v) const { return SetFloat(key, v); }
        bool operator()(const std::string& v) const { return SetString(key, v); }
    };
    return std::visit(Store{key}, value);
}

std::string CryptoPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string stored = Prefs::GetString(GetHash(key), defaultValue);
    // An absent key yields defaultValue, which is plain text and must not reach Decrypt.
    if (stored == defaultValue) return stored;
    std::optional<std::string> plain = CryptoUtil::Decrypt(stored);
    if (!plain) {
        Log::Warning("[CryptoPrefs] the value of \"{}\" is not a cipher text; reading the default", key);
        return std::string(defaultValue);
    }
    return *plain;
}

// For an absent key and default 5, GetString returns "5", which parses to 5. The fallback of 0,
// not defaultValue, applies when the text found is no number.
int CryptoPrefs::GetInt(std::string_view key, int defaultValue) {
    return PrefsText::ParseInt(GetString(key, PrefsText::FormatInt(defaultValue))).value_or(0);
}

float CryptoPrefs::GetFloat(std::string_view key, float defaultValue) {
    return PrefsText::ParseFloat(GetString(key, PrefsText::FormatFloat(defaultValue))).value_or(0.0f);
}

// Checks only the hashed name, so it can be true for an entry that GetString fails to decrypt.
bool CryptoPrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(GetHash(key));
}

bool CryptoPrefs::DeleteKey(std::string_view key) {
    return Prefs::DeleteKey(GetHash(key));
}

bool CryptoPrefs::DeleteAll() {
    return Prefs::DeleteAll();
}

bool CryptoPrefs::Save() {
    return Prefs::Save();
}

std::string CryptoPrefs::GetHash(std::string_view key) {
    return Md5::Hex(key);
}
