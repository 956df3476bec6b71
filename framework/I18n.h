// Localised texts by id from the language table, in the interface language of the plain
// preferences. The table comes from the language proxy of the login facade.
#pragma once

#include <functional>
#include <string>

#include "engine/mvc/Facade.h"
#include "framework/LanguageType.h"

class I18n {
public:
    // Where the language proxy is looked up: the login facade, built on demand. Without a
    // source (or when it gives none) the facade already built is used.
    using FacadeSource = std::function<engine::Facade*()>;
    static void SetFacadeSource(FacadeSource source);

    // T(LocalSave::CurrentLanguage(), id).
    [[nodiscard]] static std::string T(int id);
    // The text of row `id` in the language's column (English for an unknown language). A
    // missing row gives "无此多语言，请检查一下配置文件 : " followed by the id; an empty cell
    // gives the empty text.
    [[nodiscard]] static std::string T(LanguageType languageType, int id);

    // The device's language as the platform reports it (the C library's locale, e.g. "en_US").
    [[nodiscard]] static std::string GetSystemLanguage();
    // Clears the first-login mark; the interface language is left as it is.
    static void SetLanguageForFirstLogin();
};
