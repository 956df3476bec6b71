// Parsed JSON resources of one type kept by resource path, so that every object naming
// the same file shares one read-only copy. A load that fails is not kept: a later load
// reads the file again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/anim/detail/JsonResource.h"

namespace engine::detail {

// T::FromJson(document, resourcePath) makes a T from a document, or nothing when it is not valid.
template <class T>
class JsonResourceCache {
public:
    // `kind` names the resource in log lines ("Animation clip").
    explicit JsonResourceCache(std::string_view kind) : m_kind(kind) {}

    // The kept copy, or the file read and parsed now; null after a log line when it is
    // missing, not JSON or not a valid T.
    [[nodiscard]] std::shared_ptr<const T> Load(std::string_view resourcePath) {
        const std::string key(resourcePath);
        if (const auto found = m_cache.find(key); found != m_cache.end()) return found->second;
        const auto document = ReadJsonResource(resourcePath, m_kind);
        if (!document) return nullptr;
        auto resource = T::FromJson(*document, key);
        if (!resource) return nullptr;
        auto shared = std::make_shared<const T>(std::move(*resource));
        m_cache.emplace(key, shared);
        return shared;
    }
    void Clear() { m_cache.clear(); }

private:
    std::string_view m_kind;
    std::unordered_map<std::string, std::shared_ptr<const T>> m_cache;
};

}  // namespace engine::detail
