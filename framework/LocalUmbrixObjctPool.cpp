// Copies are tracked by handle, so a copy destroyed behind the pool's back is simply
// skipped instead of being handed out again.
#include "framework/LocalUmbrixObjctPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

using namespace engine;

// Hands out the copy that has been idle longest, or clones the template when none is left. Either
// way the copy is recorded in collection, which is how Collect finds it later.
GameObject* LocalUmbrixObjctPool::Cache::Dequeue(std::string_view objectName) {
    GameObject* copy = nullptr;
    // Handles of destroyed copies give null and are dropped on the way: with a dead A before a
    // live B, both leave the queue and B is returned.
    while (copy == nullptr && !cache.empty()) {
        copy = cache.front().Get();
        cache.pop_front();
    }
    if (copy == nullptr) {
        const GameObject* original = copyItem.Get();
        if (original == nullptr) {
            Log::Error("[tq] LocalUmbrixObjctPool: the template of this cache is gone");
            return nullptr;
        }
        copy = Object::Instantiate(original);
    }
    collection.emplace_back(copy);
    if (!objectName.empty()) copy->SetName(std::string(objectName));
    // The parent is not changed here: a reused copy still sits under rootParent, where EnQueue put
    // it, so the caller has to place it.
    copy->SetActive(true);
    return copy;
}

void LocalUmbrixObjctPool::Cache::EnQueue(GameObject* item) {
    if (item == nullptr) return;
    item->SetActive(false);
    item->GetTransform()->SetParent(rootParent.Get(), true);
    const Handle<GameObject> handle(item);
    // Queued twice, one copy would be handed out to two users at once.
    if (std::find(cache.begin(), cache.end(), handle) == cache.end()) cache.push_back(handle);
    // A copy that is not recorded as handed out is accepted too; it has simply joined the idle
    // queue.
    auto it = std::find(collection.begin(), collection.end(), handle);
    if (it != collection.end()) collection.erase(it);
}

void LocalUmbrixObjctPool::Cache::Collect() {
    // EnQueue erases from collection, which would invalidate the iterators of a loop running over
    // it, so the loop walks a snapshot.
    const std::vector<Handle<GameObject>> handedOut = collection;
    // Runs from the newest to the oldest: A, B, C handed out in that order queue up as C, B, A,
    // behind any copies already idle.
    for (auto it = handedOut.rbegin(); it != handedOut.rend(); ++it) {
        if (GameObject* copy = it->Get()) EnQueue(copy);
    }
    // What remains are handles whose copies were destroyed, since the loop skipped them.
    collection.clear();
}

LocalUmbrixObjctPool* LocalUmbrixObjctPool::Create(Transform* parent) {
    GameObject* holder = GameObject::Create("LocalPool");
    holder->GetTransform()->SetParent(parent, false);
    auto* pool = holder->AddComponent<LocalUmbrixObjctPool>();
    holder->SetActive(false);
    return pool;
}

void LocalUmbrixObjctPool::CreateCache(const std::string& name, GameObject* copyItem) {
    CreateCache(name, GetTransform(), copyItem);
}

void LocalUmbrixObjctPool::CreateCache(const std::string& name, Transform* parent, GameObject* copyItem) {
    // Overwriting the entry would change the template and parent under copies already in use, so
    // the first definition stays.
    if (m_Cache.count(name) != 0) {
        Log::Error("[tq] LocalUmbrixObjctPool: the cache \"{}\" exists already", name);
        return;
    }
    Cache& cache = m_Cache[name];
    cache.copyItem = copyItem;
    cache.rootParent = parent;
}

GameObject* LocalUmbrixObjctPool::Take(std::string_view name, std::string_view objectName) {
    Cache* cache = Find(name);
    if (cache == nullptr) {
        Log::Error("[tq] LocalUmbrixObjctPool: no cache \"{}\"", name);
        return nullptr;
    }
    return cache->Dequeue(objectName);
}

void LocalUmbrixObjctPool::EnQueue(std::string_view name, GameObject* item) {
    // An unknown name is ignored without a message, unlike in Take, and the item stays as it was.
    if (Cache* cache = Find(name)) cache->EnQueue(item);
}

void LocalUmbrixObjctPool::Collect(std::string_view name) {
    if (Cache* cache = Find(name)) cache->Collect();
}

void LocalUmbrixObjctPool::ClearCache(std::string_view name) {
    Cache* cache = Find(name);
    if (cache == nullptr) return;
    // Bringing handed-out copies back first means they are destroyed as well, so callers must not
    // keep raw pointers to them. The entry keeps its template, and a later Take clones afresh.
    cache->Collect();
    for (const Handle<GameObject>& idle : cache->cache) {
        if (GameObject* copy = idle.Get()) Object::DestroyImmediate(copy);
    }
    cache->cache.clear();
}

void LocalUmbrixObjctPool::ClearAllCache() {
    // ClearCache empties an entry but never removes it from the map, so this iteration stays
    // valid. The entries go afterwards, and each name needs CreateCache before it can be used
    // again.
    for (auto& [name, cache] : m_Cache) ClearCache(name);
    m_Cache.clear();
}

LocalUmbrixObjctPool::Cache* LocalUmbrixObjctPool::Find(std::string_view name) {
    auto it = m_Cache.find(name);
    return it == m_Cache.end() ? nullptr : &it->second;
}
