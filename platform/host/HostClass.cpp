/*
 * A static call, a construction or a field read that a subclass does not override ends here in a
 * host exception naming the class.
 */
#include "platform/host/HostClass.h"

#include <fmt/format.h>

#include "platform/host/HostException.h"

namespace platform {

// Has no return statement because ThrowNoSuchMethod is declared noreturn.
HostValue HostClass::CallStatic(std::string_view method, std::span<const HostValue> args) {
    ThrowNoSuchMethod(Name(), method, args.size());
}

HostObjectRef HostClass::Construct(std::span<const HostValue> args) {
    throw HostException("java.lang.InstantiationException",
                        fmt::format("{} with {} argument(s)", Name(), args.size()));
}

HostValue HostClass::GetStaticField(std::string_view field) {
    throw HostException("java.lang.NoSuchFieldError", fmt::format("{}.{}", Name(), field));
}

}  // namespace platform
