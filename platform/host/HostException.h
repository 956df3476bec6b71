// An exception thrown on the host side of the bridge, carried to the caller unchanged:
// the host's exception class name and its message.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class HostException : public std::runtime_error {
public:
    HostException(std::string hostClass, const std::string& message)
        : std::runtime_error(hostClass + ": " + message), m_hostClass(std::move(hostClass)) {}
    [[nodiscard]] const std::string& HostClass() const { return m_hostClass; }

private:
    std::string m_hostClass;
};

}  // namespace platform
