// The encrypted preference store: the stored name is the MD5 of the key, the stored
// value the Base64 AES cipher text of the value's text. It shares the one preference
// store with PlayerData, so DeleteAll erases plain entries too. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class CryptoPrefs {
public:
    // What SetValue accepts: nothing (nothing is stored), an integer, a real or a text.
    using Value = std::variant<std::monostate, int, float, std::string>;

    // Setters return true once the entry is written; false after a log line.
    static bool SetString(std::string_view key, std::string_view value);
    static bool SetInt(std::string_view key, int value);      // decimal text
    static bool SetFloat(std::string_view key, float value);  // invariant text, 7 significant digits
    static bool SetValue(std::string_view key, const Value& value);

    // The decrypted text, or defaultValue when the key is absent, when the stored text
    // equals defaultValue (taken as it is, not decrypted), or when the stored text is not a
    // cipher text (logged).
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue);
    // GetString with the default's text, parsed; a text that is not a number gives 0.
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue);
    // GetInt(key, 0), GetFloat(key, 0) or GetString(key, "") by T.
    template <class T>
    [[nodiscard]] static T GetValue(std::string_view key) {
        if constexpr (std::is_same_v<T, int>) {
            return GetInt(key, 0);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(key, 0.0f);
        } else {
            static_assert(std::is_same_v<T, std::string>, "preferences hold integers, reals and texts");
            return GetString(key, "");
        }
    }

    [[nodiscard]] static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    // Every entry of the store, plain ones included.
    static bool DeleteAll();
    // Folds the store into its file now; writes are durable without it.
    static bool Save();

    // 32 lower-case hexadecimal digits of the MD5 of the key's UTF-8 bytes.
    [[nodiscard]] static std::string GetHash(std::string_view key);
};
