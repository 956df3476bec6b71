// Every sprite path the screens build from table values has art of its own: the theme
// pictures, the items' icons and quality frames, the bosses' pictures, and the fallback.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/DataManager.h"
#include "game/MapLevelDataModule.h"
#include "screens/ScreenSprites.h"
#include "tests/support/GameSession.h"

namespace screentest {
namespace {

// Gathers the sprite paths that the table rows and the theme catalogue lead to, then checks that
// each one loads. The paths go into a set, so rows that share an icon or a quality count once. The
// tables are read through DataManager, so a test loads the game scene before it collects anything.
// The second test walks the skill rows itself and also compares each icon with the fallback.
std::set<std::string> PathsBuiltFromTheTables() {
    std::set<std::string> paths;
    auto& tables = DataManager::Instance().localDataManager;
    for (const auto& basic : tables.GetEquipment_EquipBasicModelInstance().GetAllElements()) {
        paths.insert(ScreenSprites::EquipIcon(basic->icon));
    }
    for (const auto& config : tables.GetEquipment_EquipConfigModelInstance().GetAllElements()) {
        paths.insert(ScreenSprites::QualityBackground(config->quality));
    }
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    for (const auto& [themeId, theme] : catalogue->themeDic) {
        paths.insert(ScreenSprites::ThemePicture(themeId));
        // The keys of noticeDic are the boss ids, and the path needs nothing from the chapter.
        for (const auto& [bossId, chapter] : theme.noticeDic)
            paths.insert(ScreenSprites::BossPicture(bossId));
    }
    return paths;
}

TEST(SpritePaths, EveryPathBuiltFromTheTablesHasItsOwnSprite) {
    testsupport::GameSession session;
    ASSERT_TRUE(session.LoadGameScene());
    // The total of 27 holds only while no two entries build the same path: a boss listed under two
    // themes would merge into one and lower it.
    const std::set<std::string> paths = PathsBuiltFromTheTables();
    // Three themes with eight bosses, twelve items in four qualities.
    EXPECT_EQ(paths.size(), 3u + 8u + 12u + 4u);
    for (const std::string& path : paths) {
        // Load is used here, not LoadOrFallback, so that missing art shows up as null instead of
        // as the fallback picture.
        EXPECT_NE(engine::Sprite::Load(path), nullptr) << path;
    }
    EXPECT_NE(engine::Sprite::Load(ScreenSprites::kFallback), nullptr);
    // These two pin the exact form of the path: the theme id follows a space, the quality an
    // underscore.
    EXPECT_EQ(ScreenSprites::ThemePicture(2), "Textures/ui/_0091_xuanguan 2");
    EXPECT_EQ(ScreenSprites::QualityBackground(4), "Textures/ui/bg_quality_4");
}

TEST(SpritePaths, EveryHeroSkillShowsAnIconOfItsOwnOnTheRoll) {
    testsupport::GameSession session;
    ASSERT_TRUE(session.LoadGameScene());
    const auto fallback = engine::Sprite::Load(ScreenSprites::kFallback);
    int heroSkills = 0;
    for (const auto& skill :
         DataManager::Instance().localDataManager.GetSkill_SkillDataModelInstance().GetAllElements()) {
        if (skill->Type != 1) continue;
        ++heroSkills;
        const auto icon = engine::Sprite::Load(ScreenSprites::SkillIcon(skill->Icon));
        EXPECT_NE(icon, nullptr) << skill->ID;
        EXPECT_NE(icon, fallback) << skill->ID;
    }
    // Also keeps the loop from passing without having checked a row: 9 + 5 = 14.
    EXPECT_EQ(heroSkills, 14);  // 1 to 9 and 12 to 16
    EXPECT_EQ(ScreenSprites::SkillIcon("Skill_12"), "Textures/ui/Skill_12");
}

}  // namespace
}  // namespace screentest
