// A per-list pool of copies of template objects, one cache per name, as the scroll
// lists use it: copies are made on demand, handed back idle (inactive, under the cache's
// root) and reused oldest first. Lives with its holder object; main thread only.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/TypeName.h"

class LocalUmbrixObjctPool : public engine::Behaviour {
public:
    struct Cache {
        engine::Handle<engine::GameObject> copyItem;                 // the template that is copied
        std::vector<engine::Handle<engine::GameObject>> collection;  // copies handed out
        std::deque<engine::Handle<engine::GameObject>> cache;        // idle copies, oldest first
        engine::Handle<engine::Transform> rootParent;                // where idle copies wait

        // The oldest idle copy, or a new copy of the template when none is idle (with no
        // parent: the caller places it); renamed when objectName is not empty; active.
        engine::GameObject* Dequeue(std::string_view objectName);
        // Deactivates the copy, parks it under rootParent (world placement kept) and queues it.
        void EnQueue(engine::GameObject* item);
        // Hands back every copy handed out, the last first.
        void Collect();
    };

    // A new inactive holder object "LocalPool" under `parent` with a pool on it.
    static LocalUmbrixObjctPool* Create(engine::Transform* parent);

    // Registers a cache whose idle copies wait under the pool's own object or `parent`;
    // a name registered twice is refused with an error line.
    void CreateCache(const std::string& name, engine::GameObject* copyItem);
    void CreateCache(const std::string& name, engine::Transform* parent, engine::GameObject* copyItem);
    template <class T>
    void CreateCache(engine::GameObject* copyItem) {
        CreateCache(ShortTypeName(typeid(T)), copyItem);
    }
    template <class T>
    void CreateCache(engine::Transform* parent, engine::GameObject* copyItem) {
        CreateCache(ShortTypeName(typeid(T)), parent, copyItem);
    }

    // A copy from the named cache and its component T (null when the copy has none, or
    // after an error line when the cache does not exist). The forms without a cache
    // name use T's short class name.
    template <class T>
    T* DeQueue(std::string_view name) {
        return DeQueueWithName<T>(name, "");
    }
    template <class T>
    T* DeQueue() {
        return DeQueue<T>(ShortTypeName(typeid(T)));
    }
    template <class T>
    T* DeQueueWithName(std::string_view name, std::string_view objectName) {
        engine::GameObject* copy = Take(name, objectName);
        return copy == nullptr ? nullptr : copy->GetComponent<T>();
    }

    // Hands a copy back; an unknown cache name is ignored.
    void EnQueue(std::string_view name, engine::GameObject* item);
    template <class T>
    void EnQueue(T* item) {
        if (item != nullptr) EnQueue(ShortTypeName(typeid(T)), item->GetGameObject());
    }
    // Hands back every copy the cache handed out.
    void Collect(std::string_view name);
    template <class T>
    void Collect() {
        Collect(ShortTypeName(typeid(T)));
    }
    // Collects, then destroys every idle copy at once; the cache stays, empty.
    void ClearCache(std::string_view name);
    template <class T>
    void ClearCache() {
        ClearCache(ShortTypeName(typeid(T)));
    }
    // ClearCache for every cache, then forgets them all.
    void ClearAllCache();

private:
    engine::GameObject* Take(std::string_view name, std::string_view objectName);
    Cache* Find(std::string_view name);

    std::map<std::string, Cache, std::less<>> m_Cache;
};

ENGINE_COMPONENT(LocalUmbrixObjctPool, ::engine::Behaviour);
