// The shop page: a tapped box adds an item from its table and shows it for three seconds,
// taps meanwhile are ignored, and a box item without equipment rows adds nothing.
#include <gtest/gtest.h>

#include "model/EquipManager.h"
#include "screens/ScreenSprites.h"
#include "screens/ShopView.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {
namespace {

class ShopPageTest : public GameTest {
protected:
    static size_t Items() { return DataManager::Instance().EquipManager->GetAllEquipByQualityLv().size(); }
};

TEST_F(ShopPageTest, ATappedBoxShowsItsNewItemForThreeSecondsAndIgnoresTapsMeanwhile) {
    ASSERT_TRUE(BootToMenu());
    ShopView* shop = ShowShopPage();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->kaibaoxiang->IsActiveSelf());
    EXPECT_TRUE(shop->heiyaoshiParticleSystem->IsActiveSelf());
    const size_t before = Items();

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "box2Button"));
    EXPECT_EQ(Items(), before + 1);
    EXPECT_TRUE(shop->IsOpening());
    EXPECT_TRUE(shop->kaibaoxiang->IsActiveSelf());
    EXPECT_FALSE(shop->heiyaoshiParticleSystem->IsActiveSelf());
    EXPECT_FALSE(shop->huangjinParticleSystem->IsActiveSelf());
    EXPECT_FALSE(TextOf(shop->EquipDesc.Get()).empty());
    // The item's icon and quality frame have art of their own, not the fallback.
    const auto fallback = ScreenSprites::LoadOrFallback(ScreenSprites::kFallback);
    EXPECT_NE(shop->EquipIcon->GetSprite(), fallback);
    EXPECT_NE(shop->EquipIconBg->GetSprite(), fallback);

    // The panel covers the boxes: the boxes' own handlers refuse a second item too.
    shop->box1ButtonHandler();
    shop->box2ButtonHandler();
    EXPECT_EQ(Items(), before + 1);

    ui.Frames(190);  // a little over three seconds
    EXPECT_FALSE(shop->kaibaoxiang->IsActiveSelf());
    EXPECT_TRUE(shop->heiyaoshiParticleSystem->IsActiveSelf());
    EXPECT_TRUE(shop->huangjinParticleSystem->IsActiveSelf());
    EXPECT_FALSE(shop->IsOpening());

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "box1Button"));
    EXPECT_EQ(Items(), before + 2);
}

TEST_F(ShopPageTest, ABoxItemWithoutEquipmentRowsAddsNothing) {
    ASSERT_TRUE(BootToMenu());
    ShopView* shop = ShowShopPage();
    const size_t before = Items();
    shop->SuccessOpenBox(999999);
    EXPECT_EQ(Items(), before);
    EXPECT_FALSE(shop->kaibaoxiang->IsActiveSelf());
    EXPECT_FALSE(shop->IsOpening());
}

TEST_F(ShopPageTest, LeavingThePageWhileABoxOpensLeavesItReadyForTheNextVisit) {
    ASSERT_TRUE(BootToMenu());
    ShopView* shop = ShowShopPage();
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "box1Button"));
    ASSERT_TRUE(shop->IsOpening());
    Menu()->mScrollRect->GetGameObject()->SetActive(false);
    EXPECT_FALSE(shop->IsOpening());
    EXPECT_FALSE(shop->kaibaoxiang->IsActiveSelf());
}

}  // namespace
}  // namespace screentest
