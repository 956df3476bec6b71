// Sprites fall back to a default picture so that a missing icon shows something.
#include "framework/ResourceManager.h"

using namespace engine;

std::shared_ptr<Sprite> ResourceManager::GetSpriteByName(std::string_view pathAndName,
                                                         std::string_view defaultImg) {
    if (std::shared_ptr<Sprite> sprite = LoadRes<Sprite>(pathAndName)) return sprite;
    return LoadRes<Sprite>(defaultImg);
}
