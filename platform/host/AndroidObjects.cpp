/*
 * Gives the two containers their put methods on top of one ordered list of entries. A call is
 * matched by method name, its argument kinds are checked, then the key is checked for null, and
 * only then is the value stored through HostEntries::Put. Method names a container does not handle
 * go on to the base class, which throws.
 */
#include "platform/host/AndroidObjects.h"

#include <algorithm>
#include <array>

#include "platform/host/HostException.h"

namespace platform {

namespace {

using Kind = HostValue::Kind;

struct PutMethod {
    std::string_view name;
    Kind kind;
};

constexpr std::array<PutMethod, 6> kBundlePuts = {{{"putString", Kind::String},
                                                   {"putInt", Kind::Int32},
                                                   {"putLong", Kind::Int64},
                                                   {"putFloat", Kind::Float},
                                                   {"putDouble", Kind::Double},
                                                   {"putBoolean", Kind::Bool}}};

// Needed after RequireArguments, which lets a null pass where a String is expected; without this
// check the callers would dereference the null pointer that As gives for a null key.
void RequireKey(std::string_view method, const HostValue& key) {
    if (key.IsNull())
        throw HostException("java.lang.NullPointerException", std::string(method) + " with a null key");
}

}  // namespace

const HostValue* HostEntries::Find(std::string_view key) const {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [key](const Entry& entry) { return entry.first == key; });
    return it == m_entries.end() ? nullptr : &it->second;
}

void HostEntries::Put(std::string key, HostValue value) {
    // The linear scan keeps insertion order: putting a, b, then a again changes the first entry in
    // place and leaves the order a, b.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&key](const Entry& entry) { return entry.first == key; });
    if (it != m_entries.end()) {
        it->second = std::move(value);
    } else {
        m_entries.emplace_back(std::move(key), std::move(value));
    }
}

HostValue HostBundle::Call(std::string_view method, std::span<const HostValue> args) {
    for (const PutMethod& put : kBundlePuts) {
        if (put.name != method) continue;
        // Also proves there are two arguments before args[0] is read. A null value passes for
        // putString but is refused for the five other puts.
        RequireArguments(method, args, {Kind::String, put.kind});
        RequireKey(method, args[0]);
        Put(*args[0].As<std::string>(), args[1]);
        return {};
    }
    return HostEntries::Call(method, args);
}

HostValue HostHashMap::Call(std::string_view method, std::span<const HostValue> args) {
    if (method != "put") return HostEntries::Call(method, args);
    RequireArguments(method, args, {Kind::String, Kind::String});
    RequireKey(method, args[0]);
    Put(*args[0].As<std::string>(), args[1]);
    return {};
}

HostObjectRef HostBundleClass::Construct(std::span<const HostValue> args) {
    if (!args.empty()) return HostClass::Construct(args);
    return std::make_shared<HostBundle>();
}

HostObjectRef HostHashMapClass::Construct(std::span<const HostValue> args) {
    if (!args.empty()) return HostClass::Construct(args);
    return std::make_shared<HostHashMap>();
}

}  // namespace platform
