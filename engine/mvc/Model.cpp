// Proxy registry; a proxy is told after it joined and after it left.
#include "engine/mvc/Model.h"

#include "engine/core/Log.h"
#include "engine/mvc/Proxy.h"

namespace engine {

void Model::RegisterProxy(const std::shared_ptr<Proxy>& proxy) {
    if (proxy == nullptr) {
        Log::Warning("Model.RegisterProxy: no proxy given");
        return;
    }
    // Held as a copy, because the same key is used after RemoveProxy has run the old proxy's
    // OnRemove.
    const std::string name = proxy->GetProxyName();
    RemoveProxy(name);
    m_proxies[name] = proxy;
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(const std::string& name) const {
    auto it = m_proxies.find(name);
    return it == m_proxies.end() ? nullptr : it->second;
}

bool Model::HasProxy(const std::string& name) const {
    return m_proxies.contains(name);
}

std::shared_ptr<Proxy> Model::RemoveProxy(const std::string& name) {
    auto it = m_proxies.find(name);
    if (it == m_proxies.end()) {
        return nullptr;
    }
    // Moved out before the erase so the proxy outlives its map entry, and OnRemove already finds
    // the name free.
    std::shared_ptr<Proxy> proxy = std::move(it->second);
    // From Clear, name refers to the key inside this entry, so it must not be read past this
    // point.
    m_proxies.erase(it);
    proxy->OnRemove();
    return proxy;
}

void Model::Clear() {
    // Starts again from begin() each time, since OnRemove may change the map and invalidate a held
    // iterator.
    while (!m_proxies.empty()) {
        RemoveProxy(m_proxies.begin()->first);
    }
}

}  // namespace engine
