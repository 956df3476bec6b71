// The model part of the facade: proxies by name.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Proxy;

class Model {
public:
    // A second proxy under a registered name replaces the first (which is told it was removed).
    void RegisterProxy(const std::shared_ptr<Proxy>& proxy);
    [[nodiscard]] std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
    [[nodiscard]] bool HasProxy(const std::string& name) const;
    // Returns the removed proxy, or null when none had that name.
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
    void Clear();

private:
    std::map<std::string, std::shared_ptr<Proxy>, std::less<>> m_proxies;
};

}  // namespace engine
