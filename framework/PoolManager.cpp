// Pooled objects are held by handle: one destroyed behind the pool's back (a scene
// unload, a stray Destroy) drops out of the lists instead of being handed out again.
#include "framework/PoolManager.h"

#include <algorithm>

#include "engine/core/DeferredCall.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/ResourceManager.h"

using namespace engine;

namespace {

using ObjectList = std::vector<Handle<GameObject>>;

bool Contains(const ObjectList& list, const Handle<GameObject>& handle) {
    return std::find(list.begin(), list.end(), handle) != list.end();
}

void Remove(ObjectList& list, const Handle<GameObject>& handle) {
    auto it = std::find(list.begin(), list.end(), handle);
    if (it != list.end()) list.erase(it);
}

}  // namespace

GameObject* PoolManager::GetPool(const std::string& path, const Vector3& position, Transform* parent) {
    ObjectList& idle = poolGameObjects[path];
    ObjectList& handedOut = activeObjects[path];

    GameObject* obj = nullptr;
    while (obj == nullptr && !idle.empty()) {
        obj = idle.front().Get();
        idle.erase(idle.begin());
    }
    if (obj != nullptr) {
        obj->SetActive(true);
        obj->GetTransform()->SetPosition(position);
    } else {
        const GameObject* original = ResourceManager::Instance().LoadRes<GameObject>(path);
        if (original == nullptr) {
            Log::Error("[tq] PoolManager not found prefab:{}", path);
            return nullptr;
        }
        obj = Object::Instantiate(original);
        obj->GetTransform()->SetPosition(position);
        obj->GetTransform()->SetParent(parent != nullptr ? parent : PoolParent(), true);
        obj->SetName(path);
    }
    handedOut.emplace_back(obj);
    ++m_handOuts[obj->GetInstanceId()];
    return obj;
}

GameObject* PoolManager::GetPool(std::string_view folder, std::string_view name, const Vector3& position,
                                 Transform* parent) {
    std::string path;
    path.reserve(folder.size() + name.size());
    path.append(folder).append(name);
    return GetPool(path, position, parent);
}

void PoolManager::AddPool(GameObject* obj) {
    if (obj == nullptr) return;
    if (obj->IsActiveSelf()) obj->SetActive(false);
    const Handle<GameObject> handle(obj);
    auto handedOut = activeObjects.find(obj->GetName());
    if (handedOut != activeObjects.end()) Remove(handedOut->second, handle);
    auto idle = poolGameObjects.find(obj->GetName());
    if (idle != poolGameObjects.end() && !Contains(idle->second, handle)) idle->second.push_back(handle);
}

void PoolManager::ClearPool(std::string_view key) {
    auto handedOut = activeObjects.find(key);
    if (handedOut == activeObjects.end()) return;
    const ObjectList copy = handedOut->second;
    for (const Handle<GameObject>& handle : copy) AddPool(handle.Get());
    handedOut->second.clear();
}

void PoolManager::ReturnAfter(GameObject* obj, float seconds) {
    if (obj == nullptr) return;
    const Handle<GameObject> handle(obj);
    const std::string key = obj->GetName();
    const uint32_t handOut = m_handOuts[obj->GetInstanceId()];
    DeferredCall::Start(*this, seconds, [this, handle, key, handOut] {
        GameObject* target = handle.Get();
        if (target == nullptr) return;
        auto handedOut = activeObjects.find(key);
        if (handedOut == activeObjects.end() || !Contains(handedOut->second, handle)) return;
        if (m_handOuts[target->GetInstanceId()] != handOut) return;
        if (target->IsActiveSelf()) target->SetActive(false);
        AddPool(target);
    });
}

Transform* PoolManager::PoolParent() {
    if (!poolParent) poolParent = GameObject::Create("poolParent");
    return poolParent->GetTransform();
}

int PoolManager::IdleCount(std::string_view key) const {
    auto it = poolGameObjects.find(key);
    return it == poolGameObjects.end() ? 0 : static_cast<int>(it->second.size());
}

int PoolManager::HandedOutCount(std::string_view key) const {
    auto it = activeObjects.find(key);
    return it == activeObjects.end() ? 0 : static_cast<int>(it->second.size());
}
