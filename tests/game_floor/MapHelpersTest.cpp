// The hand-made map helpers scenes may hold: goods by id, cell positions and the entities
// made for soldiers only; the wind wheel's turn.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/EoleTurn.h"
#include "game/GameInstall.h"
#include "game/MapCreator.h"
#include "tests/support/TempContentFolder.h"

using namespace engine;

namespace {

TEST(MapHelpers, GoodsBetween3000And5000AreSoldiers) {
    struct Case {
        int id;
        MapGoodType type;
    };
    for (const Case c :
         {Case{2999, MapGoodType::Empty}, Case{3000, MapGoodType::Soldier}, Case{5000, MapGoodType::Soldier},
          Case{5001, MapGoodType::Empty}, Case{0, MapGoodType::Empty}}) {
        EXPECT_EQ(MapGoods(c.id).type, c.type) << c.id;
        EXPECT_EQ(MapGoods(c.id).id, c.id);
    }
}

TEST(MapHelpers, CellsTurnIntoWorldPointsAndOnlySoldiersAndBossesMakeEntities) {
    Engine::Get().Reset();
    InstallGameLayer();
    auto* creator = GameObject::Create("MapCreator")->AddComponent<MapCreator>();
    creator->CombineOffset = Vector2(2, 10);
    EXPECT_EQ(creator->GetWorldPosition(1, 4), Vector3(3, 0, 6 * 1.23f));
    EXPECT_EQ(creator->GetWorldPositionUnscale(1, 4), Vector3(3, 0, 6));

    const std::vector<MapGoods> goods = creator->GoodsOfMap();
    ASSERT_EQ(goods.size(), 20u);
    EXPECT_EQ(goods.front().id, 3000);
    EXPECT_EQ(goods.back().id, 3019);
    for (const MapGoods& good : goods) EXPECT_EQ(good.type, MapGoodType::Soldier);

    EXPECT_EQ(creator->CreateOneGoods(MapGoods(1), 0, 0), nullptr);
    // Without the soldier template a soldier is refused with an error line (the game's
    // own template is built through the entity layer in the combat tests).
    {
        testsupport::TempContentFolder empty("map-helpers");
        LogCapture log;
        EXPECT_EQ(creator->CreateOneGoods(MapGoods(3001), 0, 0), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SoliderNode3001"));
    }
    Engine::Get().Reset();
}

TEST(MapHelpers, TheWindWheelTurnsFifteenDegreesASecondAboutItsX) {
    Engine::Get().Reset();
    InstallGameLayer();
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->AddComponent<EoleTurn>();
    Engine::Get().Tick(1);  // its start
    const Quaternion before = wheel->GetTransform()->GetLocalRotation();
    Engine::Get().Tick(1);
    const float seconds = Time::DeltaTime();
    const Quaternion turned = wheel->GetTransform()->GetLocalRotation();
    const Vector3 up = (Quaternion::Inverse(before) * turned) * Vector3::Up();
    const float degrees = std::atan2(up.z, up.y) * 180.0f / 3.14159265f;
    EXPECT_NEAR(degrees, 15.0f * seconds, 1e-3f);
    EXPECT_GT(seconds, 0.0f);
    Engine::Get().Reset();
}

}  // namespace
