// The two plain settings of the login flow: whether this is the first login and the
// interface language. Read from the plain preference store on every access.
#pragma once

#include <string_view>

#include "framework/LanguageType.h"

class LocalSave {
public:
    static constexpr std::string_view kIsFirstLogin = "IsFirstLogin";        // integer, default 1
    static constexpr std::string_view kCurrentLanguage = "CurrentLanguage";  // integer, default 0

    // True only while the stored integer is 1; written as 1 or 0.
    [[nodiscard]] static bool IsFirstLogin();
    static void SetIsFirstLogin(bool firstLogin);
    // The stored value as it is, which may lie outside the known languages.
    [[nodiscard]] static LanguageType CurrentLanguage();
    static void SetCurrentLanguage(LanguageType language);
};
