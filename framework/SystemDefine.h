// Folder names of an earlier resource layout, kept on a scene component; no loader reads them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class SystemDefine : public engine::Behaviour {
public:
    static constexpr const char* UIPrefabPath = "UIPrefab";
    static constexpr const char* UIItemPath = "UIItem";
    static constexpr const char* ConfigPath = "Config";
    static constexpr const char* UISpritePath = "UISprite";
};

ENGINE_COMPONENT(SystemDefine, engine::Behaviour);
