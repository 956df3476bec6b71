// Every real screen template against the names and component types its screen class
// looks up: a renamed or retyped widget in a template fails here, not on a player's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "screens/ChooseThemeView.h"
#include "screens/EquipView.h"
#include "screens/GameView.h"
#include "screens/PauseView.h"
#include "screens/TipsUI.h"
#include "screens/LoadingView.h"
#include "screens/MainStartView.h"
#include "screens/MainView.h"
#include "screens/NameContract.h"
#include "screens/NoticeView.h"
#include "screens/ResultView.h"
#include "screens/ReviveView.h"
#include "screens/ShopView.h"
#include "screens/StartView.h"
#include "tests/support/GameSession.h"

namespace screentest {
namespace {

// One row of the table: the template to load, the names and component types its screen looks up,
// and the registered name of the component its root must carry.
struct ScreenTemplate {
    const char* path;
    NameContract contract;
    const char* component;  // the screen's own component on the template's root
};

// A new screen template needs a row here to be checked. ChooseSkillUIView has an empty contract,
// so its row only proves that the template loads and has its component. The path and the component
// name may differ, as for Notice_BossItem and NoticeItem.
const ScreenTemplate kScreens[] = {
    {"Prefabs/UI/LoadingView", LoadingView::kNames, "LoadingView"},
    {"Prefabs/UI/MainView", MainView::kNames, "MainView"},
    {"Prefabs/UI/StartView", StartView::kNames, "StartView"},
    {"Prefabs/UI/MainStartView", MainStartView::kNames, "MainStartView"},
    {"Prefabs/UI/ShopView", ShopView::kNames, "ShopView"},
    {"Prefabs/UI/EquipView", EquipView::kNames, "EquipView"},
    {"Prefabs/UI/GameView", GameView::kNames, "GameView"},
    {"Prefabs/UI/PauseView", PauseView::kNames, "PauseView"},
    {"Prefabs/UI/TipsUI", TipsUI::kNames, "TipsUI"},
    {"Prefabs/UI/ChooseSkillUIView", {}, "ChooseSkillUIView"},
    {"Prefabs/UI/NoticeView", NoticeView::kNames, "NoticeView"},
    {"Prefabs/UI/Notice_BossItem", NoticeItem::kNames, "NoticeItem"},
    {"Prefabs/UI/ChooseThemeView", ChooseThemeView::kNames, "ChooseThemeView"},
    {"Prefabs/UI/ReviveView", ReviveView::kNames, "ReviveView"},
    {"Prefabs/UI/ResultView", ResultView::kNames, "ResultView"},
};

TEST(NameContract, EveryScreenTemplateHoldsWhatItsScreenLooksUp) {
    testsupport::GameSession session;
    for (const ScreenTemplate& screen : kScreens) {
        // Puts the template's path into each failure message of this round. A failed ASSERT below
        // leaves the whole test, so the rows after it are not checked in that run.
        SCOPED_TRACE(screen.path);
        engine::GameObject* root = engine::Resources::LoadTemplate(screen.path);
        ASSERT_NE(root, nullptr);
        // The check returns one message per broken promise. Comparing with an empty list, rather
        // than testing for emptiness, makes a failure print them.
        EXPECT_EQ(CheckNameContract(root, screen.contract), std::vector<std::string>{});
        // The type is found by its registered name, so a component that was never registered fails
        // here, before the search of the root.
        const engine::TypeInfo* type = engine::TypeRegistry::Find(screen.component);
        ASSERT_NE(type, nullptr);
        bool found = false;
        for (size_t i = 0; i < root->GetComponentCount(); ++i)
            found = found || type->isInstance(*root->GetComponentAt(i));
        EXPECT_TRUE(found) << "no " << screen.component << " on the root";
    }
}

// Reads the two handles from the template itself, without opening the screen, so they must have
// been set in the template's data.
TEST(NameContract, TheLoadingScreensWidgetsAreSetInItsTemplate) {
    testsupport::GameSession session;
    engine::GameObject* root = engine::Resources::LoadTemplate("Prefabs/UI/LoadingView");
    ASSERT_NE(root, nullptr);
    const auto* loading = root->GetComponent<LoadingView>();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->LoadingSlide.Get(), nullptr);
    EXPECT_NE(loading->ProgressText.Get(), nullptr);
}

TEST(NameContract, ABrokenPromiseIsNamed) {
    testsupport::GameSession session;
    engine::GameObject* root = engine::Resources::LoadTemplate("Prefabs/UI/StartView");
    ASSERT_NE(root, nullptr);
    // One entry for each way to fail: an object that is not there, an object without the wanted
    // component, and a component type the registry does not know.
    const NamedWidget wrong[] = {{"Missing", ""}, {"ThemeNameText", "Button"}, {"Level", "NoSuchType"}};
    // The whole list is compared, so each entry must give exactly one message, in the order of the
    // entries.
    EXPECT_EQ(CheckNameContract(root, wrong),
              (std::vector<std::string>{"no object \"Missing\"", "\"ThemeNameText\" has no Button",
                                        "\"Level\" names the unregistered type NoSuchType"}));
}

}  // namespace
}  // namespace screentest
