// The stone mini-game's three screens, opened through the view manager from templates
// the test writes (every widget at the child path its screen looks up): what each shows,
// the reward multiplier walking its table across displays, the buttons, the events the
// play HUD follows while shown, and its pause through the game controller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/install/InstallGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/CustomTools.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "framework/save/PlayerData.h"
#include "game/GameCtrl.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "model/RoleManager.h"
#include "screens/StoneViews.h"
#include "tests/support/TempContentFolder.h"

using namespace engine;
using nlohmann::json;

namespace {

// A screen template: the view on the root and one widget per child path.
json ScreenTemplate(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& widgets) {
    // The root carries the view component of the same name and starts inactive; opening the screen
    // is what shows it.
    json root = {{"name", name},
                 {"active", false},
                 {"transform", {{"type", "RectTransform"}}},
                 {"components", json::array({{{"type", name}}})},
                 {"children", json::array()}};
    for (const auto& [path, widget] : widgets) {
        json* node = &root;
        size_t start = 0;
        // Takes one path part per pass. For "A/Text" slash is 1 and then 6, the path's length, so
        // start becomes 7 and the loop ends after the last part.
        while (start <= path.size()) {
            const size_t slash = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, slash - start);
            json& children = (*node)["children"];
            json* found = nullptr;
            // An existing child of that name is reused, so both labels under Panel_Center/Score
            // share one parent, and adding a text below Btn_Video keeps the button already there.
            for (json& child : children)
                if (child["name"] == part) found = &child;
            if (found == nullptr) {
                children.push_back({{"name", part},
                                    {"transform", {{"type", "RectTransform"}}},
                                    {"children", json::array()}});
                // Taken only after push_back, because growing the array can move its elements. The
                // parent that node points to stays where it is.
                found = &children.back();
            }
            node = found;
            start = slash + 1;
        }
        // Only the last node of a path gets components; nodes made on the way stay bare unless
        // another entry names them.
        json components = json::array();
        if (widget == "ImageProcess") {
            components.push_back({{"type", "UIImage"}});
            // The width of a full bar: the tests expect 200 times the progress.
            components.push_back({{"type", "ImageProcess"}, {"fields", {{"maxWith", 200.0}}}});
        } else if (widget == "Button") {
            components.push_back({{"type", "UIImage"}});
            components.push_back({{"type", "Button"}});
        } else {
            components.push_back({{"type", widget}});
        }
        (*node)["components"] = components;
    }
    return root;
}

// Gives a test its own preferences folder, a reset engine, a portrait screen and freshly written
// templates. The order in SetUp matters: preferences are open and templates on disk before
// DataManager starts, and a test opens its screens only after all of it.
class StoneScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side apart.
        m_prefs = std::filesystem::temp_directory_path() /
                  ("stone-screens-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same id may have left, since the tests expect a best
        // score of 0 and a multiplier at the start of its table.
        std::filesystem::remove_all(m_prefs);
        Prefs::Open(m_prefs);
        InstallGame();
        Engine::Get().Reset();
        Resources::UnloadAll();
        Screen::SetResolution(1080, 1920);
        WriteTemplates();
        DataManager::Instance().Init();
        // Created after the engine's reset, so that the reset cannot take it away.
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Engine::Get().Reset();
        // The store is closed before its folder is deleted, so it is not in use when the files go.
        Prefs::Close();
        std::filesystem::remove_all(m_prefs);
    }

    void WriteTemplates() const {
        Write("EndView", ScreenTemplate("EndView", {{"Panel_Center/ContinueBtn", "Button"},
                                                    {"Panel_Center/Score/CurScoreText", "Text"},
                                                    {"Panel_Center/Score/ScoreText", "Text"},
                                                    {"Panel_Center/Process/process", "Text"},
                                                    {"Panel_Center/Process/Image/Image", "ImageProcess"},
                                                    {"Panel_Center/Process/Image/Left/Text", "Text"},
                                                    {"Panel_Center/Process/Image/Right/Text", "Text"},
                                                    {"Panel_Center/Text/Text", "Text"},
                                                    {"Panel_Center/Btn_Video", "Button"},
                                                    {"Panel_Center/Btn_Video/Text (1)", "Text"}}));
        Write("PlayView", ScreenTemplate("PlayView", {{"Panel_RightTop/Gold/Text", "Text"},
                                                      {"Panel_CenterTop/LT/Image/Process", "ImageProcess"},
                                                      {"Panel_CenterTop/LT/Left/Text", "Text"},
                                                      {"Panel_CenterTop/LT/Right/Text", "Text"},
                                                      {"Panel_CenterTop/LT/ScoreText", "Text"},
                                                      {"Panel_LeftTop/Gold/PauseBtn", "Button"}}));
        Write("ResurrectionView",
              ScreenTemplate("ResurrectionView", {{"Panel_Gameover/MoreLifeBtn", "Button"},
                                                  {"Panel_Gameover/AgainBtn", "Button"},
                                                  {"Panel_Gameover/ContinueBtn", "Button"}}));
        // Stand-ins for the pause screen and the HUD, which the stone screens only open and close.
        for (const char* other : {"PauseView", "GameView"}) {
            json view = {{"name", other},
                         {"active", false},
                         {"transform", {{"type", "RectTransform"}}},
                         {"components", json::array({{{"type", "UIBase"}}})}};
            Write(other, view);
        }
    }
    void Write(const std::string& name, const json& document) const {
        m_content.Write("Prefabs/UI/" + name + ".json", document.dump(1));
    }
    // A null is recorded as a failure but still returned, because gtest's fatal ASSERT macros work
    // only in functions that return void. A test that needs to stop there asserts on the result
    // itself.
    template <class T>
    static T* Open(UITYPE type) {
        auto* view = dynamic_cast<T*>(UIManager::Instance().OpenUI(type));
        EXPECT_NE(view, nullptr);
        return view;
    }
    static std::string TextOf(const Handle<Text>& text) {
        return text ? std::string(text->GetText()) : "<none>";
    }
    // Needs a bar the screen has found on a RectTransform, as the templates provide; the bar shows
    // progress by its width.
    static float WidthOf(const Handle<ImageProcess>& bar) {
        return dynamic_cast<RectTransform*>(bar->GetTransform())->GetSizeDelta().x;
    }

    std::filesystem::path m_prefs;
    testsupport::TempContentFolder m_content{"stone-screens"};
};

TEST_F(StoneScreens, TheEndScreenShowsTheRunAndItsRewardMultiplier) {
    // The run is filled in before the screen opens, because the labels are checked straight after
    // opening with no event in between.
    GameManager& run = GameManager::Instance();
    run.SetScore(12.5);
    run.curLevel = 3;
    run.nextLevel = 4;
    run.levelProcess = 0.456f;
    auto* end = Open<EndView>(UITYPE::EndView);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(TextOf(end->curScoreText), "12.5");
    EXPECT_EQ(TextOf(end->maxScoreText), "0");  // the best before this run counted
    // The old best was read for the label before this run's score replaced it; in the other order
    // the label would show 12.5.
    EXPECT_DOUBLE_EQ(run.MaxScore(), 12.5);
    // Cut, not rounded: 0.456 is 45.6 percent and shows as 45.
    EXPECT_EQ(TextOf(end->processText), "45%");
    EXPECT_EQ(TextOf(end->levelone), "3");
    EXPECT_EQ(TextOf(end->leveltwo), "4");
    EXPECT_NEAR(WidthOf(end->imageProcess), 200.0f * 0.456f, 1e-3f);
    EXPECT_EQ(TextOf(end->getStarText), CustomTools::FromatString(0.0));
    EXPECT_EQ(TextOf(end->numText), "x3");
    EXPECT_FLOAT_EQ(end->p, 3.0f);
}

TEST_F(StoneScreens, TheMultiplierWalksItsTableAcrossDisplaysAndWraps) {
    // A call returns the current entry and moves on by one, so two calls more than the table has
    // entries show the wrap.
    std::vector<int> seen;
    for (size_t i = 0; i < EndView::EndRewardPowers.size() + 2; ++i)
        seen.push_back(EndView::GetEndRewardPower());
    for (size_t i = 0; i < EndView::EndRewardPowers.size(); ++i)
        EXPECT_EQ(seen[i], EndView::EndRewardPowers[i]);
    // The first two entries again, the same x3 and x2 that the opened screens show below.
    EXPECT_EQ(seen[29], 3);
    EXPECT_EQ(seen[30], 2);

    PlayerData::SetInt(EndView::kRewardPowerIndexKey, 500);  // past the end: back to the first
    auto* end = Open<EndView>(UITYPE::EndView);
    EXPECT_EQ(TextOf(end->numText), "x3");
    UIManager::Instance().CloseUI(UITYPE::EndView);
    // A display uses up one entry, so the second opening shows the second entry although the view
    // was closed in between.
    Open<EndView>(UITYPE::EndView);
    EXPECT_EQ(TextOf(end->numText), "x2");
}

// Keeps the states in the order they were heard. On unwraps the payload through the event's own
// From, so it must be registered for OnRefreshGameState and nothing else.
struct States {
    std::vector<GameState> heard;
    void On(const std::any& data) { heard.push_back(*EventNames::OnRefreshGameState.From(data)); }
};

TEST_F(StoneScreens, ContinueClosesTheEndScreenAndGoesBackToTheGame) {
    States states;
    // Listening starts before the screen opens, so the comparison below also proves that opening
    // raised no state of its own.
    EventManager::Instance().AddListener(EventNames::OnRefreshGameState, {&states, &States::On});
    auto* end = Open<EndView>(UITYPE::EndView);
    end->ContinueBtn->Press();
    EXPECT_FALSE(end->IsOpened());
    EXPECT_EQ(states.heard, std::vector<GameState>{GameState::Game});
    end->btnCollect->Press();  // the video button does nothing
    EXPECT_EQ(states.heard.size(), 1u);
}

TEST_F(StoneScreens, ThePlayScreenShowsGoldLevelsAndScoreAndFollowsItsEventsWhileShown) {
    RoleManager::InitPlayerRoleInfo();
    // Set before opening, when the screen takes its first values; later changes reach it through
    // events.
    RoleManager::PlayerRoleInfo->Gold = 12345;
    GameManager::Instance().SetScore(7);
    auto* play = Open<PlayView>(UITYPE::PlayView);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(TextOf(play->GoldText), CustomTools::FromatString(12345));
    EXPECT_EQ(TextOf(play->leftLevel), "1");
    EXPECT_EQ(TextOf(play->rightLevel), "2");
    EXPECT_EQ(TextOf(play->ScoreText), "7");
    EXPECT_FLOAT_EQ(WidthOf(play->process), 0.0f);

    EventManager& events = EventManager::Instance();
    events.InvokeEvent(EventNames::OnChangeLevelProcess, 0.5f);
    // Half of the template's full width of 200.
    EXPECT_NEAR(WidthOf(play->process), 100.0f, 1e-3f);
    events.InvokeEvent(EventNames::OnChangeScore, 42.0);
    EXPECT_EQ(TextOf(play->ScoreText), "42");
    RoleManager::PlayerRoleInfo->Gold = 2000000;
    // The payload is 1 but the label shows 2000000: the event signals a change, and the amount
    // comes from the role info.
    events.InvokeEvent(EventNames::OnChangeGold, 1);
    EXPECT_EQ(TextOf(play->GoldText), CustomTools::FromatString(2000000));

    UIManager::Instance().CloseUI(UITYPE::PlayView);
    // A closed screen no longer follows the event, so 99 is ignored and the label keeps 42.
    events.InvokeEvent(EventNames::OnChangeScore, 99.0);
    EXPECT_EQ(TextOf(play->ScoreText), "42");
}

TEST_F(StoneScreens, PauseGoesThroughTheGameControllerAndASecondPressOnlyResumes) {
    GameCtrl* game = GameCtrl::Instance();
    auto* play = Open<PlayView>(UITYPE::PlayView);
    play->PauseBtn->Press();
    EXPECT_TRUE(game->IsPause());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    UIBase* pause = UIManager::Instance().GetOpenUI(UITYPE::PauseView);
    ASSERT_NE(pause, nullptr);

    // The same button works as a switch: the first press stops time at scale 0, the second brings
    // it back to 1.
    play->PauseBtn->Press();
    EXPECT_FALSE(game->IsPause());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(pause->IsOpened());  // the pause screen stays
}

TEST_F(StoneScreens, TheGameOverScreenClosesOnAgainAndANewGameClearsTheStoneObjects) {
    auto* over = Open<ResurrectionView>(UITYPE::ResurrectionView);
    ASSERT_NE(over, nullptr);
    ASSERT_NE(over->ContinueBtn.Get(), nullptr);
    over->MorelifeBtn->Press();
    EXPECT_TRUE(over->IsOpened());
    over->AgainBtn->Press();
    EXPECT_FALSE(over->IsOpened());

    // Opened again, together with the HUD, so that IsNewGame has two open screens to close.
    Open<ResurrectionView>(UITYPE::ResurrectionView);
    UIBase* hud = UIManager::Instance().OpenUI(UITYPE::GameView);
    std::vector<GameObject*> tagged;
    // Wall is the control case: it must survive, which shows that the clearing picks its objects
    // by tag and does not empty the scene.
    for (const char* tag : {"Cannon", "Stone", "Bullet", "Wall"}) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        tagged.push_back(object);
    }
    // Starts from stopped time, so the scale of 1 checked below shows that a new game sets it
    // running again.
    Time::SetTimeScale(0.0f);
    ResurrectionView::IsNewGame();
    // The lookups wait for one tick, so the test does not depend on objects vanishing before the
    // frame ends.
    Engine::Get().Tick(1);
    EXPECT_EQ(GameObject::FindWithTag("Cannon"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Stone"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Bullet"), nullptr);
    EXPECT_NE(GameObject::FindWithTag("Wall"), nullptr);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(over->IsOpened());
    EXPECT_FALSE(hud->IsOpened());
}

}  // namespace
