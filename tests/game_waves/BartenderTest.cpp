// The bartender's building from its template: its look by the level's row, its keeper by
// the draw, its doors and light once the rig has stopped before it, and the obstacles it
// clears beyond itself.
#include <gtest/gtest.h>

#include "WavesFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "framework/DebugToggle.h"
#include "framework/MyUtils.h"
#include "game/JiubaoShopUI.h"

namespace wavestest {
namespace {

// Every test here starts with the floor initialised, because Make hangs the building under the
// floor's mapObj. Each call to Make adds another building and doesn't reuse the last one.
class Bartender : public WavesTest {
protected:
    void SetUp() override {
        WavesTest::SetUp();
        floor->Init();
    }
    // A failed load is recorded here and then returned as null, so callers still assert on the
    // result before they use it.
    JiubaoShopUI* Make() {
        engine::GameObject* made =
            MyUtils::AddPrefabByName(MapManager::kJiubaoPath, floor->mapObj->GetTransform());
        EXPECT_NE(made, nullptr);
        return made != nullptr ? made->GetComponent<JiubaoShopUI>() : nullptr;
    }
};

TEST_F(Bartender, TheTemplateNamesEveryPartOfTheBuilding) {
    JiubaoShopUI* building = Make();
    ASSERT_NE(building, nullptr);
    // The list holds addresses of the handle fields, so each part is tested through its handle. A
    // braced list also needs one element type, so a part of a different type would not compile
    // here.
    for (const auto* part : {&building->GoJiubaoNan, &building->GoJiubaoGril, &building->GoAnimationText,
                             &building->GoShopDay, &building->DayAnimaionDoor1, &building->DayAnimaionDoor2,
                             &building->DayShopLight, &building->GoShopNight, &building->NightAnimaionDoor1,
                             &building->NightAnimaionDoor2, &building->NightShopLight, &building->EffectWin})
        EXPECT_TRUE(*part);
    EXPECT_NE(building->DayAnimaionDoor1->GetComponent<engine::Animator>(), nullptr);
    // The keeper carries the tag the hero's trigger tests, on a trigger.
    engine::GameObject* keeper = building->GoJiubaoNan->GetTransform()->GetParent()->GetGameObject();
    EXPECT_EQ(keeper->GetTag(), "JiuBaoNan");
}

TEST_F(Bartender, TheLookFollowsTheRowBeingPlayed) {
    // Rows 5 and 6 straddle the start of a night block, and 26 is the first day row after 21 to
    // 25. The row is set before Make and no frame runs before the checks, so the look must be
    // chosen while the building is being added.
    const std::vector<std::pair<int, bool>> cases = {{5, false}, {6, true}, {21, true}, {26, false}};
    for (const auto& [row, night] : cases) {
        waves->MapLevelId = row;
        JiubaoShopUI* building = Make();
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->GoShopNight->IsActiveSelf(), night) << row;
        EXPECT_EQ(building->GoShopDay->IsActiveSelf(), !night) << row;
        EXPECT_FALSE(building->GoAnimationText->IsActiveSelf());
        EXPECT_FALSE(building->DayShopLight->IsActiveSelf());
        EXPECT_FALSE(building->NightShopLight->IsActiveSelf());
    }
}

TEST_F(Bartender, DrawsFiveToNineBringTheWomanAndTheRollSeesTheSameKeeper) {
    for (int draw = 0; draw < 10; ++draw) {
        auto scripted = std::make_shared<engine::ScriptedRandomSource>();
        // One draw is queued for each building, and the source is in place before Make because the
        // keeper is drawn during it. Draw 4 still gives the man and 5 is the first to give the
        // woman.
        scripted->QueueInt(draw);
        engine::ScopedRandomSource use(scripted);
        JiubaoShopUI* building = Make();
        ASSERT_NE(building, nullptr);
        const bool woman = draw > 4;
        EXPECT_EQ(waves->isShowGril, woman) << draw;
        EXPECT_EQ(building->GoJiubaoGril->IsActiveSelf(), woman) << draw;
        EXPECT_EQ(building->GoJiubaoNan->IsActiveSelf(), !woman) << draw;
    }
}

TEST_F(Bartender, TheDoorsOpenOnceTheRigHasStoppedByItselfAndTheLightComesASecondLater) {
    JiubaoShopUI* building = Make();
    ASSERT_NE(building, nullptr);
    // With the rig not yet stopped, passing frames alone must not start the opening.
    Frames(5);
    EXPECT_FALSE(building->GoAnimationText->IsActiveSelf());

    // The end is set 0.01 ahead of the rig, so the move of 1.0 below is certain to reach it.
    rigFollow->EndDistance = rigFollow->moveDistance + 0.01f;
    rigFollow->MapMoveSelf(1.0f);  // stops by itself and says so
    ASSERT_TRUE(rigFollow->IsStop());
    Frames(1);
    EXPECT_TRUE(building->GoAnimationText->IsActiveSelf());
    EXPECT_EQ(building->DayAnimaionDoor1->GetComponent<engine::Animator>()->GetSpeed(), 1.0f);
    EXPECT_FALSE(building->_checkPlayerStop);
    EXPECT_FALSE(building->DayShopLight->IsActiveSelf());
    // At 60 frames a second, 61 frames are just over one second.
    Frames(61);
    EXPECT_TRUE(building->DayShopLight->IsActiveSelf());
    EXPECT_FALSE(building->NightShopLight->IsActiveSelf());
}

TEST_F(Bartender, ShowingItHidesTheWallsAndTreesBeyondIt) {
    ShowTheme(1, 1001);
    JiubaoShopUI* building = Make();
    ASSERT_NE(building, nullptr);
    // The building is hidden, moved and shown again so that the clearing runs from its new place
    // at z 30.
    building->ShowSelf(false);
    building->GetTransform()->SetPosition(engine::Vector3{0, 0, 30});
    building->ShowSelf(true);
    int hidden = 0;
    for (const std::string tag : {"Wall", "Tree"}) {
        for (engine::Transform* part : ChunkParts(tag)) {
            // The limit lies two units before the building: a wall at z 29 goes, one at 27 stays.
            const bool beyond = part->GetPosition().z > 28.0f;
            EXPECT_EQ(part->GetGameObject()->IsActiveSelf(), !beyond)
                << tag << " at " << part->GetPosition().z;
            hidden += beyond ? 1 : 0;
        }
    }
    // Without this the test would also pass on a chunk with nothing beyond the building.
    EXPECT_GT(hidden, 0);
}

TEST_F(Bartender, TheEffectShowsOnlyWithTheEffectsSwitchOn) {
    DebugToggle::IsUseEffect = false;
    JiubaoShopUI* building = Make();
    ASSERT_NE(building, nullptr);
    EXPECT_FALSE(building->EffectWin->IsActiveSelf());
    DebugToggle::IsUseEffect = true;
    // The building is shown afresh after the switch changes, since showing it is what brings the
    // effect up.
    building->ShowSelf(false);
    building->ShowSelf(true);
    EXPECT_TRUE(building->EffectWin->IsActiveSelf());
}

}  // namespace
}  // namespace wavestest
