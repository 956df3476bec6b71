// Loading by resource path through a path cache that is never emptied within a world:
// every resource asked for once stays loaded until Engine::Reset() clears the cache. The cache is keyed by
// path alone, so a path first loaded as one type answers a request for another type with null. Main thread
// only.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/GameContext.h"
#include "engine/core/Log.h"
#include "framework/ResourceLoad.h"

class ResManager {
public:
    // The cached resource for the path, loaded on the first request (and again while the
    // stored one is missing or destroyed); null when missing or cached as another type.
    template <class T>
    static typename ResourceLoad<T>::Result Load(std::string_view path) {
        using Loader = ResourceLoad<T>;
        auto it = Cache().find(path);
        if (it == Cache().end()) {
            it = Cache().emplace(std::string(path), Entry{typeid(T), {}}).first;
            it->second.value = typename Loader::Stored(Loader::Load(path));
            return Loader::Get(std::any_cast<const typename Loader::Stored&>(it->second.value));
        }
        Entry& entry = it->second;
        if (entry.type == std::type_index(typeid(T))) {
            auto& stored = std::any_cast<typename Loader::Stored&>(entry.value);
            if (!Loader::Get(stored)) stored = typename Loader::Stored(Loader::Load(path));
            return Loader::Get(stored);
        }
        engine::Log::Warning("[tq] ResManager: \"{}\" is cached as another kind of resource", path);
        return nullptr;
    }

private:
    struct Entry {
        std::type_index type;
        std::any value;  // ResourceLoad<type>::Stored
    };
    struct Cached {
        std::map<std::string, Entry, std::less<>> resDic;
    };
    // Per world: a world reset drops the prototypes the entries point at.
    static std::map<std::string, Entry, std::less<>>& Cache() {
        return engine::GameContext::Current().Get<Cached>().resDic;
    }
};
