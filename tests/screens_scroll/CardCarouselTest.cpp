// The card carousel: entries and card objects after Init, recycling as the view moves,
// the centre card scaled largest and drawn on top, jumps at once and animated, the snap
// with its bounce after a fling, and the clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "screens/ScrollIntCtrl.h"
#include "tests/screens_scroll/ScrollFixture.h"

namespace scrolltest {
namespace {

using engine::GameObject;

class TestCard : public engine::Behaviour {
public:
    int shownIndex = -1;
};
ENGINE_COMPONENT(TestCard, engine::Behaviour, shownIndex);

class CarouselTest : public PagedViewTest {
protected:
    static constexpr float kCardWidth = 300.0f;

    void SetUp() override {
        PagedViewTest::SetUp();
        // The view's own origin is its left edge, so the content's local x is how far it
        // has moved: -(index x card width) centres a card.
        RectTransform* viewRect = MakeRect(canvas->GetTransform(), "carousel", Vector2(), Vector2(1080, 600));
        viewRect->SetPivot(Vector2(0, 0.5f));
        viewRect->SetAnchoredPosition(Vector2(-540, 0));
        viewRect->GetGameObject()->AddComponent<engine::UIImage>();
        RectTransform* contentRect = MakeRect(viewRect, "content", Vector2(), Vector2(0, 600));
        contentRect->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        contentRect->SetPivot(Vector2(0, 0.5f));
        contentRect->SetAnchoredPosition(Vector2());
        child = MakeRect(contentRect, "cards", Vector2(), Vector2(0, 600));
        child->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        RectTransform* cardRect =
            MakeRect(canvas->GetTransform(), "card", Vector2(), Vector2(kCardWidth, 400));
        cardRect->GetGameObject()->AddComponent<TestCard>();
        cardRect->GetGameObject()->SetActive(false);
        carousel = viewRect->GetGameObject()->AddComponent<ScrollIntCtrl<TestCard>>();
        carousel->content = contentRect;
        carousel->horizontal = true;
        carousel->vertical = false;
        carousel->copyItem = cardRect->GetGameObject();
        carousel->mScrollChild = child;
        carousel->OnUpdateOne = [this](int index, TestCard* card) {
            if (card != nullptr) card->shownIndex = index;
            given.push_back(index);
        };
        carousel->OnScrollEnd = [this](int index, TestCard*) { ended.push_back(index); };
    }

    [[nodiscard]] int CardsHeld() const {
        return static_cast<int>(std::count_if(carousel->mList.begin(), carousel->mList.end(),
                                              [](const auto& entry) { return entry.one != nullptr; }));
    }
    [[nodiscard]] float ScaleOf(int index) const {
        const auto& entry = carousel->mList[static_cast<size_t>(index)];
        return entry.one != nullptr ? entry.one->GetTransform()->GetLocalScale().x : 0.0f;
    }

    ScrollIntCtrl<TestCard>* carousel = nullptr;
    RectTransform* child = nullptr;
    std::vector<int> given;
    std::vector<int> ended;
};

TEST_F(CarouselTest, InitGivesEveryIndexAnEntryButOnlyNearbyOnesACard) {
    EXPECT_FLOAT_EQ(carousel->offsetx, 540.0f);  // half the view's width
    carousel->Init(40);
    ASSERT_EQ(carousel->mList.size(), 40u);
    EXPECT_FLOAT_EQ(carousel->allWidth, 39 * kCardWidth);
    EXPECT_FLOAT_EQ(carousel->content->GetRect().width, 39 * kCardWidth + 2 * 540.0f);
    // The first ten get a card at once; re-scaling hands back those beyond 600 units.
    EXPECT_EQ(std::vector<int>(given.begin(), given.begin() + 10),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // 0, 300 and (within rounding) 600 units from the view's position.
    EXPECT_GE(CardsHeld(), 2);
    EXPECT_LE(CardsHeld(), 3);
    EXPECT_EQ(ended, std::vector<int>{0});
    EXPECT_FLOAT_EQ(carousel->mList[5].normalize, 5.0f / 39.0f);
    EXPECT_FLOAT_EQ(carousel->mList[5].normalize_range, 1.0f / 39.0f);
    EXPECT_FLOAT_EQ(carousel->mList[1].transform->GetAnchoredPosition().x, kCardWidth + 540.0f);
}

TEST_F(CarouselTest, OneCardSitsAtZeroAndNoCardsEndNowhere) {
    carousel->Init(1);
    ASSERT_EQ(carousel->mList.size(), 1u);
    EXPECT_EQ(carousel->mList[0].normalize, 0.0f);
    EXPECT_EQ(carousel->mList[0].normalize_range, 0.0f);
    EXPECT_EQ(ended, std::vector<int>{0});
    ended.clear();
    carousel->Init(0);
    EXPECT_TRUE(carousel->mList.empty());
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(CardsHeld(), 0);
}

TEST_F(CarouselTest, TheCentreCardIsLargestAndOnTopAndAHalfwayTieGoesToTheLowerIndex) {
    carousel->Init(5);
    EXPECT_FLOAT_EQ(ScaleOf(0), 1.5f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
    carousel->GotoInt(2, false);
    EXPECT_EQ(carousel->mCurrentIndex, 2);
    EXPECT_FLOAT_EQ(ScaleOf(2), 1.5f);
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.0f);
    EXPECT_EQ(carousel->mList[2].one->GetTransform()->GetSiblingIndex(),
              static_cast<int>(child->GetChildCount()) - 1);
    // Exactly between cards 1 and 2.
    carousel->SetHorizontalNormalizedPosition(1.5f / 4.0f);
    carousel->Rescale();
    EXPECT_FLOAT_EQ(ScaleOf(1), ScaleOf(2));
    EXPECT_FLOAT_EQ(ScaleOf(1), 1.25f);
    EXPECT_EQ(carousel->mCurrentIndex, 1);
}

TEST_F(CarouselTest, MovingAlongALongListRecyclesCardsSoFewAreEverHeld) {
    carousel->Init(40);
    const int objectsAfterInit = static_cast<int>(engine::Object::CountObjectsOfType<TestCard>(true));
    for (int index = 0; index < 40; index += 3) {
        carousel->GotoInt(index, false);
        EXPECT_LE(CardsHeld(), 5) << index;
        for (const auto& entry : carousel->mList) {
            if (entry.one != nullptr) {
                EXPECT_LE(std::fabs(entry.normalize - carousel->mList[index].normalize) * carousel->allWidth,
                          600.0f);
                EXPECT_EQ(entry.one->shownIndex, entry.index);
            }
        }
    }
    // Cards come back from the pool instead of being made anew.
    EXPECT_LE(static_cast<int>(engine::Object::CountObjectsOfType<TestCard>(true)), objectsAfterInit + 1);
}

TEST_F(CarouselTest, AnAnimatedJumpEndsOnTheTargetAndAJumpToTheCurrentCardEndsAtOnce) {
    carousel->Init(6);
    ended.clear();
    carousel->GotoInt(4, true);
    EXPECT_EQ(carousel->mCurrentIndex, 0);
    Frame(40);  // more than half a second
    EXPECT_EQ(carousel->mCurrentIndex, 4);
    EXPECT_EQ(ended, std::vector<int>{4});
    EXPECT_NEAR(carousel->GetHorizontalNormalizedPosition(), carousel->mList[4].normalize, 1e-3f);

    ended.clear();
    carousel->GotoInt(4, true);
    EXPECT_EQ(ended, std::vector<int>{4});
    EXPECT_EQ(engine::Tweens::Count(carousel->content.Get()), 0);

    ended.clear();
    carousel->GotoInt(17, true);  // outside the list: nothing
    carousel->GotoInt(-1, false);
    EXPECT_TRUE(ended.empty());
}

TEST_F(CarouselTest, AFlingKeepsItsInertiaThenSnapsToTheNearestCardWithABounce) {
    carousel->Init(10);
    ended.clear();
    Swipe(Vector2(-45, 0), 8);
    // The carousel keeps the engine's glide, amplified.
    EXPECT_GT(std::fabs(carousel->GetVelocity().x), 0.0f);
    Frame(240);
    ASSERT_FALSE(ended.empty());
    const int settled = ended.back();
    EXPECT_GT(settled, 0);
    EXPECT_EQ(settled, carousel->mCurrentIndex);
    EXPECT_NEAR(carousel->GetHorizontalNormalizedPosition(), carousel->mList[settled].normalize, 1e-3f);
    // The bounce has played out and the cards' parent is back in place.
    EXPECT_NEAR(child->GetLocalPosition().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ScaleOf(settled), 1.5f);
}

TEST_F(CarouselTest, InitDuringABounceKillsItAndDeInitHandsEveryCardBack) {
    carousel->Init(10);
    Swipe(Vector2(-45, 0), 8);
    // Run until the snap started its bounce.
    for (int frame = 0; frame < 240 && !carousel->seq.IsActive(); ++frame) Frame();
    ASSERT_TRUE(carousel->seq.IsActive());
    carousel->Init(10);
    EXPECT_FALSE(carousel->seq.IsActive());
    EXPECT_EQ(carousel->mCurrentIndex, 0);

    carousel->DeInit();
    EXPECT_EQ(CardsHeld(), 0);
    EXPECT_EQ(engine::Object::CountObjectsOfType<TestCard>(false), 0);
}

}  // namespace
}  // namespace scrolltest
