// Resource folder prefixes; a loader appends a name to one without a separator.
#pragma once

#include <string_view>

struct AssetManager {
    static constexpr std::string_view DIR_PNG = "Textures/ui/";  // item and skill icons
    static constexpr std::string_view UI = "Prefabs/UI/";        // view templates
    static constexpr std::string_view Role = "Prefabs/GameObj/";
    static constexpr std::string_view Bullet = "Prefabs/Bullet/";  // bullet templates
    static constexpr std::string_view Effect = "Prefabs/Effect/";  // effect templates
    static constexpr std::string_view Stone = "Prefabs/Stone/";
    static constexpr std::string_view MapPrefab =
        "Prefabs/Map/Theme";  // floor chunks: theme and chunk ids follow
    static constexpr std::string_view Enemy = "Prefabs/Enemy/";
};
