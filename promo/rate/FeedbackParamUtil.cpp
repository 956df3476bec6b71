/*
 * Collects facts about the app and the system into one query-style text and seals it for the
 * feedback form. GetCommonCode drives the path: getCommonParams picks the kinds, getSpecifiedParam
 * appends a "&name=value" pair for each kind it handles, handleFirstParamLazy trims the leading
 * "&", and Encode encrypts and escapes the result. A system fact that cannot be read becomes an
 * empty value, and its pair is still sent.
 */
#include "promo/rate/FeedbackParamUtil.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "promo/rate/CurrentBundleVersion.h"
#include "promo/rate/EncryptUtil.h"
#include "promo/rate/FeedbackSettings.h"
#include "services/sdk/VostrandSDK.h"

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for most negative values, so the characters pass as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct SystemName {
    std::string name;
    std::string release;
};

SystemName ReadSystemName() {
    utsname facts{};
    if (uname(&facts) != 0) return {};
    return {facts.sysname, facts.release};
}

// An exception from the SDK costs only the id: the pair goes out as "clientId=" with no value.
std::string ClientId() {
    try {
        return VostrandSDK::GetCID();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

FeedbackParamUtil& FeedbackParamUtil::Instance() {
    static FeedbackParamUtil instance;
    return instance;
}

// The first variable that is set and not empty decides, even when it yields nothing: LC_ALL=C
// gives empty text whatever LANG holds. "en_US.UTF-8" is cut at the dot and becomes "en_us";
// "C.UTF-8" is cut to "C" and gives empty text.
std::string FeedbackParamUtil::getLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        std::string locale(value);
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") return {};
        return Lower(locale);
    }
    return {};
}

std::string FeedbackParamUtil::GetManufactyrer() {
    return Lower(ReadSystemName().name);
}

std::string FeedbackParamUtil::GetModel() {
    return Lower(ReadSystemName().name);
}

std::string FeedbackParamUtil::GetOsDescription() {
    const SystemName system = ReadSystemName();
    if (system.release.empty()) return system.name;
    return system.name + " " + system.release;
}

// Pairs come out in the order of keys. needEncode escapes the model and manufacturer alone; the
// other values are appended as they are.
std::string FeedbackParamUtil::getSpecifiedParam(bool needEncode, int uiVersion,
                                                 std::span<const ParamKey> keys) {
    std::string text;
    for (const ParamKey key : keys) {
        switch (key) {
            case ParamKey::client_id:
                text += "&clientId=" + ClientId();
                break;
            case ParamKey::product_id:
                text += "&pid=" + std::to_string(uiVersion);
                break;
            case ParamKey::version_code:
                text += "&versionCode=" + std::string(CurrentBundleVersion::version);
                break;
            case ParamKey::version_name:
                text += "&versionName=" + std::string(engine::Application::Version());
                break;
            case ParamKey::mode:
                text += "&model=" + (needEncode ? EncryptUtil::UrlEncode(GetModel()) : GetModel());
                break;
            case ParamKey::manufacturer:
                text += "&manufacturer=" +
                        (needEncode ? EncryptUtil::UrlEncode(GetManufactyrer()) : GetManufactyrer());
                break;
            case ParamKey::os:
                text += "&os=" + GetOsDescription();
                break;
            case ParamKey::country_code:
                text += "&ccode=" + getLocale();
                break;
            case ParamKey::locale:
                text += "&locale=" + getLocale();
                break;
            case ParamKey::pkg:
                text += "&packageName=" + std::string(engine::Application::Identifier());
                break;
            // Kinds without a case add nothing, so the 16 keys of getCommonParams give ten pairs.
            default:
                break;
        }
    }
    return text;
}

// "&pid=3" becomes "pid=3" with the flag, and "pid=3" becomes "&pid=3" without it; empty text
// without the flag becomes "&".
std::string FeedbackParamUtil::handleFirstParamLazy(std::string param, bool isNoOtherParam) {
    if (isNoOtherParam) {
        if (param.starts_with('&')) param.erase(0, 1);
    } else if (!param.starts_with('&')) {
        param.insert(0, "&");
    }
    return param;
}

std::string FeedbackParamUtil::getCommonParams(int uiVersion) {
    static constexpr std::array<ParamKey, 16> kKeys = {
        ParamKey::client_id,    ParamKey::product_id, ParamKey::channel_id,   ParamKey::version_code,
        ParamKey::version_name, ParamKey::mode,       ParamKey::manufacturer, ParamKey::sdk,
        ParamKey::os,           ParamKey::network,    ParamKey::country_code, ParamKey::locale,
        ParamKey::pkg,          ParamKey::width,      ParamKey::height,       ParamKey::densityDpi};
    // The values are not escaped one by one, because Encode escapes the whole sealed text.
    return handleFirstParamLazy(getSpecifiedParam(false, uiVersion, kKeys), true);
}

// The text is encrypted as it stands; GetCommonCode passes pairs, not JSON.
std::optional<std::string> FeedbackParamUtil::Encode(const std::string& json) {
    const auto sealed = EncryptUtil::DesEncrypt(json, FeedbackSettings::Current().desKey);
    if (!sealed) return std::nullopt;
    return EncryptUtil::UrlEncode(*sealed);
}

std::string FeedbackParamUtil::GetCommonCode(int pid) {
    const auto code = Encode(getCommonParams(pid));
    if (!code) {
        engine::Log::Error("Feedback: the device parameters could not be encrypted; they are sent empty");
        return {};
    }
    return *code;
}
