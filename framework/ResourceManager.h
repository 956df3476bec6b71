// Loading by resource path without a cache of its own (the engine caches templates and
// sprites itself). Plain singleton; main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/ResourceLoad.h"
#include "framework/SingletonSelf.h"

class ResourceManager : public SingletonSelf<ResourceManager> {
public:
    // The resource of type T at the path, or null (after the loader's log line).
    template <class T>
    typename ResourceLoad<T>::Result LoadRes(std::string_view path) {
        return ResourceLoad<T>::Load(path);
    }
    // LoadRes(folder + name), joined without a separator.
    template <class T>
    typename ResourceLoad<T>::Result LoadRes(std::string_view folder, std::string_view name) {
        std::string path;
        path.append(folder).append(name);
        return LoadRes<T>(path);
    }

    // The sprite at pathAndName, else the one at defaultImg; null when both are missing.
    std::shared_ptr<engine::Sprite> GetSpriteByName(std::string_view pathAndName,
                                                    std::string_view defaultImg);
};
