// The loading screen: its list loads one path a frame, the bar and its percentage climb in
// whole numbers to exactly 100, the main menu opens as the last load completes, listed
// screens that do not exist are skipped quietly, and showing it again opens the menu at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/LoadingView.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {
namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(LoadingPercent, IsRoundedUpInWholeNumbersAndNeverPassesAHundred) {
    struct Row {
        int done;
        int total;
        int percent;
    };
    for (const Row& row : {Row{0, 14, 0}, Row{1, 14, 8}, Row{2, 14, 15}, Row{7, 14, 50}, Row{13, 14, 93},
                           Row{14, 14, 100}, Row{3, 3, 100}, Row{1, 3, 34}, Row{0, 0, 100}}) {
        EXPECT_EQ(LoadingView::Percent(row.done, row.total), row.percent) << row.done << "/" << row.total;
    }
}

class LoadingViewTest : public GameTest {};

TEST_F(LoadingViewTest, TheBarClimbsToAHundredAndTheMenuOpensAsTheLastLoadCompletes) {
    LogCapture capture;
    ASSERT_TRUE(m_session.LoadGameScene());
    ASSERT_TRUE(ui.WaitForView(UITYPE::LoadingView, 10));
    auto* loading = UIManager::Instance().GetOpenUI<LoadingView>(UITYPE::LoadingView);
    ASSERT_NE(loading, nullptr);
    ASSERT_EQ(loading->loadPathList.size(), 14u);
    std::vector<std::string> shown = {TextOf(loading->ProgressText.Get())};
    for (int frame = 0; frame < kMenuFrames && UIManager::Instance().GetOpenUI(UITYPE::MainView) == nullptr;
         ++frame) {
        ui.Frames(1);
        const std::string text = TextOf(loading->ProgressText.Get());
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    ASSERT_NE(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);
    ASSERT_GE(shown.size(), 3u);
    // The first completion already counts the next load started.
    EXPECT_EQ(shown[1], "15%");
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_FLOAT_EQ(loading->LoadingSlide->GetValue(), 1.0f);
    EXPECT_EQ(loading->progress, 14);
    EXPECT_FALSE(loading->IsOpened());  // the menu replaced it
    // The listed screens that no template exists for are skipped with an info line.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "nothing to load at \"Prefabs/UI/ReplayView\""));
    const auto records = capture.Records();
    for (const auto& record : records) EXPECT_NE(record.level, LogLevel::Error) << record.message;
}

TEST_F(LoadingViewTest, ShowingItAgainPreparesTheGameAtOnce) {
    ASSERT_TRUE(BootToMenu());
    UIManager::Instance().CloseUI(UITYPE::MainView);
    LogCapture capture;
    UIManager::Instance().OpenUI(UITYPE::LoadingView);
    // The game controller answered PrepareGame: the menu is open again in the same frame.
    EXPECT_NE(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<GameCtrl>()->gState, GameState::PrepareGame);
    const auto records = capture.Records();
    for (const auto& record : records) EXPECT_NE(record.level, LogLevel::Error) << record.message;
}

}  // namespace
}  // namespace screentest
