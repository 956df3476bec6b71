/*
 * Builds sprite paths by joining the shared folder with a table value, and loads them with one
 * common fallback picture.
 */
#include "screens/ScreenSprites.h"

#include "framework/ResourceManager.h"

namespace ScreenSprites {

// Theme 3 gives "Textures/ui/_0091_xuanguan 3"; the blank belongs to the name, so trimming it
// would miss the sprite.
std::string ThemePicture(int themeId) {
    return std::string(kFolder) + "_0091_xuanguan " + std::to_string(themeId);
}

std::string EquipIcon(std::string_view icon) {
    return std::string(kFolder) + std::string(icon);
}

std::string QualityBackground(int quality) {
    return std::string(kFolder) + "bg_quality_" + std::to_string(quality);
}

std::string BossPicture(int bossId) {
    return std::string(kFolder) + "Boss_Icon_" + std::to_string(bossId);
}

std::string SkillIcon(std::string_view icon) {
    return std::string(kFolder) + std::string(icon);
}

std::shared_ptr<engine::Sprite> LoadOrFallback(std::string_view path) {
    return ResourceManager::Instance().GetSpriteByName(path, kFallback);
}

}  // namespace ScreenSprites
