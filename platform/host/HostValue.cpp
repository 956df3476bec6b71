/*
 * Turns host values into text for records and error messages, and converts between a missing text
 * or object and the Null kind. Kind numbers follow the order of the variant's alternatives, so a
 * switch on GetKind() tells which As<T>() is non-null; the two lists must change together.
 */
#include "platform/host/HostValue.h"

#include <fmt/format.h>

#include "platform/host/HostObject.h"

namespace platform {

HostValue::HostValue(HostObjectRef object) {
    // A null reference leaves the value as Null instead of an Object holding nothing, which
    // Describe relies on when it dereferences the object.
    if (object) m_value = std::move(object);
}

HostValue HostValue::OptionalText(const std::optional<std::string>& text) {
    return text ? HostValue(*text) : HostValue();
}

std::optional<std::string> HostValue::AsOptionalText() const {
    // A value of another kind gives no text, just as Null does; the number 7 is not turned into
    // "7".
    if (const auto* text = As<std::string>()) return *text;
    return std::nullopt;
}

std::string HostValue::Describe() const {
    switch (GetKind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return *As<bool>() ? "true" : "false";
        case Kind::Int32:
            return std::to_string(*As<int32_t>());
        case Kind::Int64:
            return fmt::format("{}L", *As<int64_t>());
        case Kind::Float:
            return fmt::format("{}f", *As<float>());
        case Kind::Double:
            return fmt::format("{}", *As<double>());
        case Kind::String:
            return fmt::format("\"{}\"", *As<std::string>());
        case Kind::Object:
            return fmt::format("<{}>", (*AsObject())->ClassName());
    }
    return "?";
}

std::string_view HostKindName(HostValue::Kind kind) {
    switch (kind) {
        case HostValue::Kind::Null:
            return "null";
        case HostValue::Kind::Bool:
            return "boolean";
        case HostValue::Kind::Int32:
            return "int";
        case HostValue::Kind::Int64:
            return "long";
        case HostValue::Kind::Float:
            return "float";
        case HostValue::Kind::Double:
            return "double";
        case HostValue::Kind::String:
            return "String";
        case HostValue::Kind::Object:
            return "Object";
    }
    // Reached only for a kind outside the enumeration, since each case returns.
    return "?";
}

}  // namespace platform
