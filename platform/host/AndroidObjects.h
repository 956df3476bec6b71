// The two Android container classes the game fills before a log call: the parameter
// bundle ("android.os.Bundle", typed put methods) and the hash map ("java.util.HashMap",
// texts or nulls). Entries keep their insertion order; a repeated key replaces its value.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/host/HostClass.h"
#include "platform/host/HostObject.h"

namespace platform {

inline constexpr std::string_view kBundleClass = "android.os.Bundle";
inline constexpr std::string_view kHashMapClass = "java.util.HashMap";

class HostEntries : public HostObject {
public:
    using HostObject::HostObject;
    using Entry = std::pair<std::string, HostValue>;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return m_entries; }
    // Null when the key is missing.
    [[nodiscard]] const HostValue* Find(std::string_view key) const;
    // Host-side insertion, past the typed put methods (stand-ins copying a record).
    void Put(std::string key, HostValue value);

private:
    std::vector<Entry> m_entries;
};

class HostBundle final : public HostEntries {
public:
    HostBundle() : HostEntries(std::string(kBundleClass)) {}
    // putString, putInt, putLong, putFloat, putDouble, putBoolean (key, value of that type).
    HostValue Call(std::string_view method, std::span<const HostValue> args) override;
};

class HostHashMap final : public HostEntries {
public:
    HostHashMap() : HostEntries(std::string(kHashMapClass)) {}
    // put(String key, String value); the value may be null.
    HostValue Call(std::string_view method, std::span<const HostValue> args) override;
};

// The classes that construct the two containers with no arguments.
class HostBundleClass final : public HostClass {
public:
    HostObjectRef Construct(std::span<const HostValue> args) override;
    [[nodiscard]] std::string_view Name() const override { return kBundleClass; }
};

class HostHashMapClass final : public HostClass {
public:
    HostObjectRef Construct(std::span<const HostValue> args) override;
    [[nodiscard]] std::string_view Name() const override { return kHashMapClass; }
};

}  // namespace platform
