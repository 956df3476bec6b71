// An object living on the host side (a bundle, a map, an activity). The game holds it by
// reference and reaches its methods only through HostBridge::Call, so every call is
// recorded and can be scripted.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/host/HostValue.h"

namespace platform {

class HostObject {
public:
    explicit HostObject(std::string className) : m_className(std::move(className)) {}
    virtual ~HostObject() = default;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    [[nodiscard]] const std::string& ClassName() const { return m_className; }

    // An unknown method throws java.lang.NoSuchMethodError, as the host would.
    virtual HostValue Call(std::string_view method, std::span<const HostValue> args);

private:
    std::string m_className;
};

// Throws java.lang.NoSuchMethodError naming the method of the class.
[[noreturn]] void ThrowNoSuchMethod(std::string_view className, std::string_view method, size_t arity);
// Throws java.lang.IllegalArgumentException unless `args` has exactly those kinds.
void RequireArguments(std::string_view method, std::span<const HostValue> args,
                      std::initializer_list<HostValue::Kind> kinds);

}  // namespace platform
