// Text lookup through the language proxy. The missing-text message is the game's own and
// is shown where the text was meant to be.
#include "framework/I18n.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "framework/LocalModelProxy.h"
#include "framework/save/LocalSave.h"

using LocalModels::Bean::Language_ComparisonTable;

namespace {

// A function-local static is built on first use, so SetFacadeSource works however early it is
// called.
I18n::FacadeSource& Source() {
    static I18n::FacadeSource source;
    return source;
}

std::string MissingText(int id) {
    return "无此多语言，请检查一下配置文件 : " + std::to_string(id);
}

// Returns a reference into the row, so the result lives only as long as the table; T copies it
// into the string it returns.
const std::string& Column(const Language_ComparisonTable& row, LanguageType language) {
    switch (language) {
        case LanguageType::ENGLISH:
            return row.english;
        case LanguageType::ITALIAN:
            return row.italian;
        case LanguageType::SPANISH:
            return row.spanish;
        case LanguageType::ARABIC:
            return row.arabic;
        case LanguageType::PORTUGUESE:
            return row.portuguese;
        case LanguageType::CHINESE:
            return row.chinese;
        case LanguageType::GERMAN:
            return row.german;
        case LanguageType::RUSSIAN:
            return row.russian;
        case LanguageType::JAPANESE:
            return row.japanese;
        case LanguageType::KOREAN:
            return row.korean;
        case LanguageType::FRENCH:
            return row.french;
        case LanguageType::TRADITIONALCHINESE:
            return row.traditionalchinese;
        case LanguageType::Turkish:
            return row.turkish;
        case LanguageType::Hindi:
            return row.india;
    }
    // Reached by a value outside the enum, such as a stored 99 cast to LanguageType. The switch
    // has no default, which lets a compiler warn when a new language lacks its case.
    return row.english;
}

}  // namespace

void I18n::SetFacadeSource(FacadeSource source) {
    Source() = std::move(source);
}

std::string I18n::T(int id) {
    return T(LocalSave::CurrentLanguage(), id);
}

std::string I18n::T(LanguageType languageType, int id) {
    // Calling an empty std::function throws, so the source is tested before it is asked. It is
    // asked again on every lookup and nothing is cached here.
    engine::Facade* facade = Source() ? Source()() : nullptr;
    if (facade == nullptr) facade = engine::Facade::Find();
    const std::shared_ptr<LocalModelProxy> proxy =
        facade != nullptr ? facade->RetrieveProxy<LocalModelProxy>(LocalModelProxy::NAME) : nullptr;
    // Both failures return the same visible message, but only a missing proxy is logged; a missing
    // row is not.
    if (!proxy) {
        engine::Log::Error("[I18n] no \"{}\" is registered; text {} cannot be looked up",
                           LocalModelProxy::NAME, id);
        return MissingText(id);
    }
    // The first request through the proxy also reads the language file, so the first text costs
    // more than later ones.
    const Language_ComparisonTable* row =
        proxy->GetLanguage_ComparisonTableModelInstance().GetElementById(id);
    if (row == nullptr) return MissingText(id);
    return Column(*row, languageType);
}

std::string I18n::GetSystemLanguage() {
    // The order is the C library's own precedence: LC_ALL overrides LC_MESSAGES, which overrides
    // LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to the empty text counts as unset, and the next one is tried.
        if (value == nullptr || *value == '\0') continue;
        const std::string_view text(value);
        // Cuts off the encoding: "de_DE.UTF-8" gives "de_DE". Without a dot, find returns npos and
        // the whole text is kept.
        return std::string(text.substr(0, text.find('.')));
    }
    return "en_US";
}

void I18n::SetLanguageForFirstLogin() {
    // Writes only while the mark is still set, so later calls leave the preferences alone.
    if (LocalSave::IsFirstLogin()) LocalSave::SetIsFirstLogin(false);
}
