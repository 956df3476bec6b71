// One value crossing the host bridge, typed the way the host's methods declare their
// parameters: a 32-bit int and a 64-bit long are different values, as are float and double.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class HostObject;
using HostObjectRef = std::shared_ptr<HostObject>;

class HostValue {
public:
    enum class Kind { Null, Bool, Int32, Int64, Float, Double, String, Object };

    HostValue() = default;
    HostValue(std::nullptr_t) {}                                        // NOLINT(google-explicit-constructor)
    HostValue(bool value) : m_value(value) {}                           // NOLINT(google-explicit-constructor)
    HostValue(int32_t value) : m_value(value) {}                        // NOLINT(google-explicit-constructor)
    HostValue(int64_t value) : m_value(value) {}                        // NOLINT(google-explicit-constructor)
    HostValue(float value) : m_value(value) {}                          // NOLINT(google-explicit-constructor)
    HostValue(double value) : m_value(value) {}                         // NOLINT(google-explicit-constructor)
    HostValue(std::string value) : m_value(std::move(value)) {}         // NOLINT(google-explicit-constructor)
    HostValue(std::string_view value) : m_value(std::string(value)) {}  // NOLINT
    HostValue(const char* value) : m_value(std::string(value)) {}       // NOLINT
    HostValue(HostObjectRef object);                                    // NOLINT; null gives Null
    // A text that may be missing (null on the host side).
    static HostValue OptionalText(const std::optional<std::string>& text);

    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }

    // The stored value when it is exactly of that type, else null.
    template <typename T>
    [[nodiscard]] const T* As() const {
        return std::get_if<T>(&m_value);
    }
    [[nodiscard]] std::optional<std::string> AsOptionalText() const;
    [[nodiscard]] const HostObjectRef* AsObject() const { return std::get_if<HostObjectRef>(&m_value); }

    // "null", "true", "7", "7L", "1.5f", "1.5", "\"text\"" or "<class>" (for records and tests).
    [[nodiscard]] std::string Describe() const;

    friend bool operator==(const HostValue& a, const HostValue& b) { return a.m_value == b.m_value; }

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, HostObjectRef> m_value;
};

[[nodiscard]] std::string_view HostKindName(HostValue::Kind kind);

}  // namespace platform
