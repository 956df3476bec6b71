/*
 * Answers the game's static calls by comparing the method name in turn: queries read the settings
 * or the cloud attributes, the consent call writes settings, and what remains must match the table
 * of log methods. A matching log call is turned into JSON and queued in the store. The client id
 * is settled in the constructor, so later queries only return the member. ArgumentsJson is also
 * used by the log utility, which keeps both kinds of row in one format.
 */
#include "platform/maker/DesktopMakerSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Random.h"
#include "platform/host/AndroidObjects.h"
#include "platform/maker/Territory.h"

namespace platform {

namespace {

using Kind = HostValue::Kind;

// Every log method of the SDK with the argument counts it accepts.
struct LogMethod {
    std::string_view name;
    // An unused second slot holds -1, which no argument count can equal. Only the count is
    // checked, not the kinds of the arguments.
    std::array<int8_t, 2> arities;
};

constexpr std::array<LogMethod, 30> kLogMethods = {{
    {"logMainPageShow", {0, -1}},
    {"logClick", {1, 2}},
    {"logQuestBegin", {6, 1}},
    {"logQuestCompleted", {6, 1}},
    {"logQuestFailed", {6, 1}},
    {"logAdvReady", {3, -1}},
    {"logAdvOpen", {2, -1}},
    {"logAdvContentShow", {2, -1}},
    {"logAdvContentClick", {2, -1}},
    {"logAdvClose", {2, -1}},
    {"logAdvRewarded", {1, -1}},
    {"logByFlurry", {1, 2}},
    {"logByAdjust", {1, -1}},
    {"logEvent", {2, -1}},
    {"shareText", {3, -1}},
    {"logCoreClick", {1, -1}},
    {"logCoreShow", {1, -1}},
    {"logCoreOperation", {2, -1}},
    {"logDebug", {5, -1}},
    {"logGdprPageShow", {0, -1}},
    {"logGdprAgree", {0, -1}},
    {"logGdprDisagree", {0, -1}},
    {"logLogin", {0, 2}},
    {"logRegister", {4, -1}},
    {"logPaySuccess", {7, -1}},
    {"logBuy", {1, 3}},
    {"logSell", {3, -1}},
    {"logSubscribe", {4, -1}},
    {"logCustomEvent", {2, -1}},
    {"logByFacebook", {2, -1}},
}};

bool IsLogMethod(std::string_view method, size_t arity) {
    // Cheap way out before the table is searched. A new table entry whose name does not start with
    // "log" needs an exception here, as shareText has. By count, logBuy passes with 1 or 3
    // arguments and fails with 2.
    if (!method.starts_with("log") && method != "shareText") return false;
    return std::any_of(kLogMethods.begin(), kLogMethods.end(), [&](const LogMethod& known) {
        return known.name == method &&
               (known.arities[0] == static_cast<int>(arity) || known.arities[1] == static_cast<int>(arity));
    });
}

nlohmann::json ToJson(const HostValue& value) {
    switch (value.GetKind()) {
        case Kind::Null:
            return nullptr;
        case Kind::Bool:
            return *value.As<bool>();
        case Kind::Int32:
            return *value.As<int32_t>();
        case Kind::Int64:
            return *value.As<int64_t>();
        case Kind::Float:
            // JSON numbers are kept as double, so the float 0.1 is written as 0.10000000149011612.
            return *value.As<float>();
        case Kind::Double:
            return *value.As<double>();
        case Kind::String:
            return *value.As<std::string>();
        case Kind::Object: {
            const HostObjectRef& object = *value.AsObject();
            nlohmann::json entries = nlohmann::json::object();
            if (const auto* container = dynamic_cast<const HostEntries*>(object.get())) {
                for (const auto& [key, entry] : container->Entries()) entries[key] = ToJson(entry);
            }
            // The double braces make an object with one key: a bundle of class C holding n = 3
            // becomes {"C":{"n":3}}. An object that is no container gives {"C":{}}.
            return {{object->ClassName(), entries}};
        }
    }
    return nullptr;
}

// Each byte gives two digits, high half first and zeros kept (10 becomes "0a"), so 16 bytes make
// exactly the 32 characters the constructor demands of a stored id.
std::string NewClientId() {
    std::array<uint8_t, 16> bytes{};
    engine::Random::FillSecureBytes(bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (const uint8_t byte : bytes) {
        id += kHex[byte >> 4];
        id += kHex[byte & 15];
    }
    return id;
}

}  // namespace

std::string ArgumentsJson(std::span<const HostValue> args) {
    nlohmann::json array = nlohmann::json::array();
    for (const HostValue& arg : args) array.push_back(ToJson(arg));
    // Indent -1 keeps the text on one line. The replace handler substitutes invalid UTF-8, where
    // the default handler would throw out of a log call.
    return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

DesktopMakerSdk::DesktopMakerSdk(std::shared_ptr<MakerStore> store, CloudAttributes cloud)
    : m_store(std::move(store)), m_cloud(std::move(cloud)) {
    // A missing id or one of another length is replaced and stored at once, so the next start on
    // the same file finds it.
    if (auto id = m_store->Setting("client_id"); id && id->size() == 32) {
        m_clientId = *id;
    } else {
        m_clientId = NewClientId();
        m_store->SetSetting("client_id", m_clientId);
    }
}

// Give the region in upper case, since the later lookup compares exactly.
void DesktopMakerSdk::SetTerritory(std::string_view region) {
    m_store->SetSetting("territory", region);
}

HostValue DesktopMakerSdk::CallStatic(std::string_view method, std::span<const HostValue> args) {
    if (method == "getCID" && args.empty()) return m_clientId;
    if (method == "getChannelID" && args.empty()) return std::string(kChannel);
    if (method == "isPersonalizedAdEnable" && args.empty()) return m_store->Setting("consent") == "1";
    if (method == "isEurope" && args.empty()) {
        const std::string region = m_store->Setting("territory").value_or("");
        // A stored "FR" answers true without a look at the locale; with nothing stored, a locale
        // of en_US gives "US" and false.
        return IsEuropeanRegion(region.empty() ? ProcessRegion() : region);
    }
    if (method == "setPersonalizedAdAgree") {
        RequireArguments(method, args, {Kind::Bool});
        m_store->SetSetting("consent", *args[0].As<bool>() ? "1" : "0");
        m_store->SetSetting("consent_source", kConsentSource);
        return {};
    }
    if (method == "getCloudAttributeValue") {
        RequireArguments(method, args, {Kind::String, Kind::String});
        const auto key = args[0].AsOptionalText();
        return HostValue::OptionalText(key ? m_cloud.Find(*key) : std::nullopt);
    }
    if (method == "getCloudFileContent") {
        RequireArguments(method, args, {Kind::String});
        return {};
    }
    // Checked before the append, so an unknown method leaves no row. A query with a wrong argument
    // count, such as getCID with one argument, also ends here and throws.
    if (!IsLogMethod(method, args.size())) ThrowNoSuchMethod(Name(), method, args.size());
    m_store->AppendEvent(Name(), method, ArgumentsJson(args));
    return {};
}

}  // namespace platform
