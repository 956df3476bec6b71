// A host class registered under its Java class name: static methods, construction and
// static fields. Unknown members throw the host's own errors.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/host/HostObject.h"
#include "platform/host/HostValue.h"

namespace platform {

class HostClass {
public:
    virtual ~HostClass() = default;
    virtual HostValue CallStatic(std::string_view method, std::span<const HostValue> args);
    virtual HostObjectRef Construct(std::span<const HostValue> args);
    virtual HostValue GetStaticField(std::string_view field);
    [[nodiscard]] virtual std::string_view Name() const = 0;
};

using HostClassRef = std::shared_ptr<HostClass>;

}  // namespace platform
