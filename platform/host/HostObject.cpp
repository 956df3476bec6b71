/*
 * Supplies the fallback for calls a host object does not handle, and the argument check that put
 * methods run before reading their arguments. Both report failure by throwing a HostException with
 * a Java error class.
 */
#include "platform/host/HostObject.h"

#include <fmt/format.h>

#include "platform/host/HostException.h"

namespace platform {

HostValue HostObject::Call(std::string_view method, std::span<const HostValue> args) {
    ThrowNoSuchMethod(m_className, method, args.size());
}

void ThrowNoSuchMethod(std::string_view className, std::string_view method, size_t arity) {
    throw HostException("java.lang.NoSuchMethodError",
                        fmt::format("{}.{} with {} argument(s)", className, method, arity));
}

void RequireArguments(std::string_view method, std::span<const HostValue> args,
                      std::initializer_list<HostValue::Kind> kinds) {
    bool fits = args.size() == kinds.size();
    size_t index = 0;
    for (const HostValue::Kind kind : kinds) {
        // Stops before args is indexed when the counts differ, and after the first kind that does
        // not fit.
        if (!fits) break;
        const HostValue::Kind given = args[index++].GetKind();
        // A null reference may stand wherever an object or a text is expected.
        fits = given == kind || (given == HostValue::Kind::Null &&
                                 (kind == HostValue::Kind::String || kind == HostValue::Kind::Object));
    }
    if (!fits) {
        std::string given;
        // The message lists the given kinds, not the expected ones: a text and a null passed to
        // putInt read putInt(String, null).
        for (const HostValue& arg : args)
            given += fmt::format("{}{}", given.empty() ? "" : ", ", HostKindName(arg.GetKind()));
        throw HostException("java.lang.IllegalArgumentException", fmt::format("{}({})", method, given));
    }
}

}  // namespace platform
