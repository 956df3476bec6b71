// The skill roll over the paused game, played through the screen: the nine cells and the
// keeper, the blocker until the opening ends, the spin on real time with its bounce, and
// the choice that applies the skill and starts the next level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "framework/Analytics.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/GameApp.h"
#include "game/GameHooks.h"
#include "screens/ChooseSkillUIView.h"
#include "screens/ScreenSprites.h"
#include "tests/screens/RunFixture.h"

namespace screentest {

// A wave manager whose level start moves on to the next row, so that a test sees which
// level a log names; it counts the run controller's frames.
class LevelStepper : public MapManager {
public:
    int resets = 0;
    int updates = 0;
    // Does not call the base version, so no real wave is prepared. Starting from level 1, one call
    // leaves MapLevelId at 2, which lets a test tell the level won from the level begun.
    void Reset() override {
        ++resets;
        ++MapLevelId;
        ++MapId;
    }
    // Counting replaces the base's wave logic, so no monsters from here can disturb a test.
    void EnemyMapUpdate() override { ++updates; }
};

ENGINE_COMPONENT(LevelStepper, MapManager);

namespace {

using engine::Time;

// Collects what the replaced hooks and the next-level event report during one test.
struct Choice {
    std::vector<std::string> addedSkills;
    int resetPositions = 0;
    int shields = 0;
    std::vector<int> nextLevels;
};

// The listener and the hook lambdas capture nothing, so they reach the running test's record
// through this pointer. It is valid between SetUp and TearDown.
Choice* s_choice = nullptr;

// A plain function, so that TearDown can name the same address when it removes the listener. A
// payload that is not an int gives a null pointer and is skipped.
void OnNextLevel(const std::any& data) {
    if (const int* id = EventConfig::EVENT_GAME_NEXTLV.From(data)) s_choice->nextLevels.push_back(*id);
}

class ChooseSkillTest : public RunTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartRun());
        // A little over a second of frames, enough for the level's opening fade to finish before
        // the roll is opened.
        ui.Frames(kSecond + 5);
        // The run's own wave manager must be gone at once, not at the end of the frame, so that
        // the stepper created next becomes the MapManager instance. The assertion below checks
        // this.
        engine::Object::DestroyImmediate(Waves()->GetGameObject());
        stepper = engine::GameObject::Create("MapManager")->AddComponent<LevelStepper>();
        stepper->MapLevelId = 1;
        ASSERT_EQ(MapManager::Instance(), stepper);
        GameHooks& hooks = GameHooks::Current();
        // The whole set is copied before three hooks are replaced, so TearDown can put everything
        // back in one assignment. The other hooks, OpenSkillChoice among them, stay the game's
        // own.
        m_saved = hooks;
        s_choice = &choice;
        hooks.PlayerInitAddSkill = [](const std::string& id) { s_choice->addedSkills.push_back(id); };
        hooks.PlayerResetPosition = [] { ++s_choice->resetPositions; };
        hooks.PlayerShowEffectDefenseGo = [] { ++s_choice->shields; };
        EventManager::Instance().AddListener(EventConfig::EVENT_GAME_NEXTLV,
                                             EventManager::EVENT{&OnNextLevel});
        (void)Analytics::Take();
    }
    // The order matters: the listener and the hooks dereference s_choice, so both are taken away
    // before the pointer is cleared.
    void TearDown() override {
        EventManager::Instance().RemoveListener(EventConfig::EVENT_GAME_NEXTLV,
                                                EventManager::EVENT{&OnNextLevel});
        GameHooks::Current() = m_saved;
        s_choice = nullptr;
    }
    // What the keeper's touch does: the game stops and the roll opens over it.
    ChooseSkillUIView* TouchKeeper() {
        Controller()->SetIsPause(true);
        GameHooks::Current().OpenSkillChoice();
        return Roll();
    }
    // Null once the roll is closed, which is how the tests see that a choice was accepted.
    static ChooseSkillUIView* Roll() {
        return UIManager::Instance().GetOpenUI<ChooseSkillUIView>(UITYPE::ChooseSkillUIView);
    }
    // The list holds three cells per reel, one reel after the other: reel 1, place 2 is entry 1 *
    // 3 + 2 = 5.
    static ChooseSkillItem* Cell(ChooseSkillUIView* roll, int reel, int place) {
        return roll->chooseones[static_cast<size_t>(reel * 3 + place)].Get();
    }
    // Object names number the reels from 1 while Cell counts them from 0, so CellPath(1, 2) gives
    // "Reels/Reel2/2", the same cell as Cell(roll, 1, 2). Places start at 0 in both.
    static std::string CellPath(int reel, int place) {
        return "Reels/Reel" + std::to_string(reel + 1) + "/" + std::to_string(place);
    }
    // An id without a row gives an empty string, the same text its label is expected to show.
    static std::string SkillName(int id) {
        const auto* row =
            DataManager::Instance().localDataManager.GetSkill_SkillDataModelInstance().GetElementById(
                std::to_string(id));
        return row != nullptr ? row->Name : std::string();
    }
    // Past the opening and the spin with its bounce.
    void WaitForRest() { ui.Frames(90); }

    LevelStepper* stepper = nullptr;
    Choice choice;

private:
    GameHooks m_saved;
};

TEST_F(ChooseSkillTest, TheRollShowsNineSkillsOfTheLevelAndTheKeeperAndTakesNoTapUntilItsOpeningEnds) {
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    ASSERT_EQ(roll->chooseones.size(), 9u);
    ASSERT_EQ(roll->skillnameList.size(), 3u);
    EXPECT_TRUE(Shown(roll->cantclickObj.Get()));
    EXPECT_TRUE(IsActive(roll->ImgBoy.Get()));
    EXPECT_FALSE(IsActive(roll->ImgGirl.Get()));
    // Level 1's groups hold these ids; each reel's three come from one group.
    const std::set<int> levelOne = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15};
    for (int cell = 0; cell < 9; ++cell) {
        const ChooseSkillItem* item = roll->chooseones[static_cast<size_t>(cell)].Get();
        ASSERT_NE(item, nullptr);
        // The index is the place inside the reel, not in the list: cell 5 is place 2 of the second
        // reel.
        EXPECT_EQ(item->index, cell % 3);
        EXPECT_TRUE(levelOne.contains(item->skillid)) << item->skillid;
        EXPECT_EQ(item->image->GetSprite(),
                  engine::Sprite::Load("Textures/ui/Skill_" + std::to_string(item->skillid)));
    }
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    ASSERT_TRUE(ui.Tap(UITYPE::ChooseSkillUIView, "cantclickObj"));  // the blocker eats the tap
    EXPECT_NE(Roll(), nullptr);
    // The time scale is still 0 here, yet half a second of frames removes the blocker, so the
    // opening has to run on unscaled time.
    ui.Frames(kSecond / 2);
    EXPECT_FALSE(Shown(roll->cantclickObj.Get()));
}

TEST_F(ChooseSkillTest, TheReelsSpinAboutASecondOfRealTimeOverThePausedGameAndRestOnTheirFirstId) {
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    for (int reel = 0; reel < 3; ++reel) {
        // Cells lie 180 units apart, and the reel opens with place 0 above the centre, place 1 in
        // it and place 2 below.
        EXPECT_FLOAT_EQ(Cell(roll, reel, 0)->Height(), 180.0f);
        EXPECT_FLOAT_EQ(Cell(roll, reel, 1)->Height(), 0.0f);
        EXPECT_FLOAT_EQ(Cell(roll, reel, 2)->Height(), -180.0f);
    }
    ui.Frames(30);
    EXPECT_TRUE(Cell(roll, 0, 0)->bStart);
    float lowest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        ui.Frames(1);
        // While the cell spins it counts as 0, so its travel through low positions cannot pass for
        // the bounce. Once bStart is off, the deepest height is kept, and it must end between -80
        // and -50.
        lowest = std::min(lowest, Cell(roll, 1, 0)->bStart ? 0.0f : Cell(roll, 1, 0)->Height());
    }
    EXPECT_LT(lowest, -50.0f);  // the bounce below the centre
    EXPECT_GT(lowest, -80.0f);
    for (int reel = 0; reel < 3; ++reel) {
        SCOPED_TRACE(reel);
        EXPECT_FALSE(Cell(roll, reel, 0)->bStart);
        EXPECT_FALSE(Cell(roll, reel, 0)->bRevert);
        // At rest the order has changed: place 0 sits in the centre, place 2 one step above at 180
        // and place 1 two steps above at 360. The reel's label therefore names the skill of place
        // 0.
        EXPECT_FLOAT_EQ(Cell(roll, reel, 0)->Height(), 0.0f);
        EXPECT_FLOAT_EQ(Cell(roll, reel, 2)->Height(), 180.0f);
        EXPECT_FLOAT_EQ(Cell(roll, reel, 1)->Height(), 360.0f);
        EXPECT_EQ(TextOf(roll->skillnameList[static_cast<size_t>(reel)].Get()),
                  SkillName(Cell(roll, reel, 0)->skillid));
    }
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(ChooseSkillTest, TopAndBottomCellsDoNothingAndACentreTapChoosesAndStartsTheNextLevel) {
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    WaitForRest();
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseSkillUIView, CellPath(1, 2)));  // the top cell
    EXPECT_NE(Roll(), nullptr);
    EXPECT_TRUE(choice.nextLevels.empty());

    // Read before the tap, because the choice closes the roll and its cells can no longer be asked
    // through it.
    const int offer = Cell(roll, 1, 0)->skillid;
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseSkillUIView, CellPath(1, 0)));
    EXPECT_EQ(Roll(), nullptr);
    EXPECT_EQ(choice.addedSkills, std::vector<std::string>{std::to_string(offer)});
    EXPECT_EQ(choice.resetPositions, 1);
    // The roll is random here and may offer 12, the shield, so the expected count follows the
    // offer.
    EXPECT_EQ(choice.shields, offer == 12 ? 1 : 0);
    // The event's payload is the id of the chosen skill, not the number of the next level.
    EXPECT_EQ(choice.nextLevels, std::vector<int>{offer});
    EXPECT_FALSE(Controller()->IsPause());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GameApp::instance->moveJoy->IsActiveSelf());
    EXPECT_EQ(stepper->resets, 1);
    EXPECT_EQ(stepper->MapLevelId, 2);
    // The quest completed is the level just won, not the one now beginning.
    const std::vector<AnalyticsEvent> logged = Analytics::Take();
    // Choosing may log other events too, so the first quest event is searched for instead of
    // taking the first entry.
    const auto quest = std::find_if(logged.begin(), logged.end(), [](const AnalyticsEvent& event) {
        return event.kind == AnalyticsEvent::Kind::Quest;
    });
    ASSERT_NE(quest, logged.end());
    EXPECT_EQ(quest->questState, AnalyticsEvent::QuestState::Completed);
    EXPECT_EQ(quest->name, "Level");
    // The logged value is 1 although MapLevelId is already 2 by now, so the log has to be written
    // before Reset moves the level on. The cast throws if the value was stored as something other
    // than int.
    EXPECT_EQ(std::any_cast<int>(quest->value), 1);
    // The run controller plays the next level from its next frame on.
    const int updates = stepper->updates;
    ui.Frames(1);
    EXPECT_GT(stepper->updates, updates);
    EXPECT_EQ(Controller()->gState, GameState::Game);
}

TEST_F(ChooseSkillTest, ChoosingTheShieldShowsItsEffectAndOtherSkillsDoNot) {
    auto source = std::make_shared<engine::ScriptedRandomSource>();
    source->QueueInt(1);   // level 1's second group first
    source->QueueInt(20);  // sums 10, 20, 24: the shield
    // Must be in place before the roll opens, because the cells already hold their skills when
    // TouchKeeper returns.
    engine::ScopedRandomSource scoped(source);
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    // Confirms that the two queued numbers led to the shield, so a change in the level's groups
    // fails here and not at the counts below.
    ASSERT_EQ(Cell(roll, 0, 0)->skillid, 12);
    WaitForRest();
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseSkillUIView, CellPath(0, 0)));
    EXPECT_EQ(choice.shields, 1);
    EXPECT_EQ(choice.addedSkills, std::vector<std::string>{"12"});

    // Called directly, without a roll on screen. The count stays at the 1 earned by the tap, which
    // shows that skill 5 does not trigger the effect.
    ChooseSkillItem::Choose(5);
    EXPECT_EQ(choice.shields, 1);
}

TEST_F(ChooseSkillTest, TheRollShowsTheKeeperTheBuildingChose) {
    // Set before the keeper is touched, since the pictures are checked as soon as the roll is
    // open. Without this line the first test gets the boy.
    stepper->isShowGril = true;
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    EXPECT_FALSE(IsActive(roll->ImgBoy.Get()));
    EXPECT_TRUE(IsActive(roll->ImgGirl.Get()));
}

TEST_F(ChooseSkillTest, ASkillWithoutARowShowsTheFallbackIconAndNoName) {
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    ChooseSkillItem* centre = Cell(roll, 2, 0);
    // No skill row has the id 999. The centre cell of the third reel is refilled together with
    // that reel's own label, so the spin that follows ends on an unknown skill.
    centre->Init(999, roll->skillnameList[2].Get());
    EXPECT_EQ(centre->image->GetSprite(), engine::Sprite::Load(ScreenSprites::kFallback));
    WaitForRest();
    EXPECT_EQ(TextOf(roll->skillnameList[2].Get()), "");
}

TEST_F(ChooseSkillTest, AFrameWithoutTimeDuringTheBouncePutsTheCellStraightAtTheCentre) {
    ChooseSkillUIView* roll = TouchKeeper();
    ASSERT_NE(roll, nullptr);
    ChooseSkillItem* centre = Cell(roll, 0, 0);
    // Puts the cell into the middle of its bounce by hand: no longer spinning, reverting, and 40
    // units below the centre. The horizontal position is kept.
    centre->bStart = false;
    centre->bRevert = true;
    centre->mRevertState = 1;
    centre->rectt->SetAnchoredPosition({centre->rectt->GetAnchoredPosition().x, -40.0f});
    // With a time step of 0 the bounce cannot advance by elapsed time. The cell must still finish:
    // height 0, the revert flag off and the state back at 0, instead of hanging at -40.
    centre->Step(0.0f, 1);
    EXPECT_FLOAT_EQ(centre->Height(), 0.0f);
    EXPECT_FALSE(centre->bRevert);
    EXPECT_EQ(centre->mRevertState, 0);
}

}  // namespace
}  // namespace screentest
