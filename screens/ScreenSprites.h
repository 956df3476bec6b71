// The sprite paths the screens build at run time from table values, in one place so that
// the screens and the check that every such path has art build them the same way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace ScreenSprites {

inline constexpr std::string_view kFolder = "Textures/ui/";
// Shown wherever a built path has no sprite.
inline constexpr std::string_view kFallback = "Textures/ui/UI_ZJM_11d";

// A theme's picture: one blank before the id.
[[nodiscard]] std::string ThemePicture(int themeId);
// An item's icon from its basic row's icon name.
[[nodiscard]] std::string EquipIcon(std::string_view icon);
// The frame of an item of quality 1 to 4.
[[nodiscard]] std::string QualityBackground(int quality);
[[nodiscard]] std::string BossPicture(int bossId);
// A skill's icon from its row's icon name.
[[nodiscard]] std::string SkillIcon(std::string_view icon);

// The sprite at the path, else the fallback (null only when both are missing).
[[nodiscard]] std::shared_ptr<engine::Sprite> LoadOrFallback(std::string_view path);

}  // namespace ScreenSprites
