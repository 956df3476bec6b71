// A horizontal carousel of `count` cards on the game's scroll view: only the cards within
// 600 units of the view's position hold a card object (recycled through a local pool), so
// a list of any length costs a bounded number of objects; the centre card is drawn largest
// and on top; a fling is amplified and, once it has slowed, the carousel snaps to the
// nearest card with a small bounce. T is the card component on the card template.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/LocalUmbrixObjctPool.h"
#include "framework/Updater.h"
#include "screens/ScrollRectBase.h"

// mList holds one entry for each index for the whole life of a list, while the cards move between
// the entries and the pool. Init builds the entries, and Rescale then does the running work: it
// hands out and takes back cards, sets their scales and picks mCurrentIndex. Drag events call
// Rescale directly. After a release, Settle calls it from the updater until SnapTest finds the
// fling slow enough, snaps and unregisters Settle. Init has to come first, because the pool,
// itemWidth and the entries do not exist before it.
template <class T>
class ScrollIntCtrl : public ScrollRectBase {
public:
    using CardCallback = std::function<void(int, T*)>;

    // The pointers one and transform are set together by Place and cleared together by Forget. The
    // normalised values stay valid without a card, since Rescale needs them to decide whether the
    // entry should get one.
    struct ScrollData {
        float maxScale = 1.5f;
        float minScale = 1.0f;
        T* one = nullptr;                            // the card, or none while the entry is far away
        engine::RectTransform* transform = nullptr;  // the card's rectangle
        int index = 0;
        // index / (count - 1), so with 5 cards the entry at index 1 has 0.25 and the last one has
        // 1.
        float normalize = 0.0f;        // normalised position at which this card is centred
        float normalize_range = 0.0f;  // one card width as a share of allWidth
        float scale = 0.0f;            // the last distance share, 0 to 1
        float scalex = 0.0f;           // the last applied scale

        ScrollData(int i, T* card) : one(card), index(i) {}
    };

    // With cards 250 units wide and the view resting on one, the cards 250 and 500 units away stay
    // and the one at 750 does not, so five cards are alive at most.
    static constexpr float kKeepDistance = 600.0f;  // content units around the view that keep a card
    // The change in horizontal velocity between two settling steps below which the carousel snaps.
    // It is not a limit on the velocity itself.
    static constexpr float kSnapSpeedChange = 50.0f;
    static constexpr float kBounceDistance = 10.0f;
    // The length of each of the two legs of the bounce, so the whole bounce takes 0.4 seconds.
    static constexpr float kBounceSeconds = 0.2f;
    static constexpr float kJumpSeconds = 0.5f;

    engine::Handle<engine::GameObject> copyItem;         // the card template
    engine::Handle<engine::RectTransform> mScrollChild;  // parents the cards; moved for the bounce
    float Speed = 3.0f;                                  // applied to the velocity when a drag ends
    CardCallback OnUpdateOne;                            // a card object was given to an index
    CardCallback OnUpdateSize;                           // after each re-scaling, with the centre card
    CardCallback OnScrollEnd;                            // settled or jumped to a card
    std::function<void()> OnBeginDragEvent;
    float maxScale = 1.5f;
    float minScale = 1.0f;
    bool bInit = false;
    // How many leading entries Init gives a card before any distance is measured. The Rescale at
    // its end takes back those that lie too far away.
    int showCount = 10;
    int count = 40;
    float allWidth = 0.0f;
    float itemWidth = 0.0f;
    // The space before the first card's centre and after the last one's, so that both can reach
    // the middle of the view. Awake replaces this default with half of the view's own width.
    float offsetx = 360.0f;
    // The clamped position of the last Rescale. -1 lies outside the clamped range and is written
    // to make the next Rescale run even though the view has not moved.
    float lastscrollpos = -1.0f;
    float lastspeed = 0.0f;
    int mCurrentIndex = 0;
    engine::Handle<LocalUmbrixObjctPool> mObjPool;
    std::vector<ScrollData> mList;
    engine::Sequence seq;
    // The target of an animated jump, kept apart because Rescale rewrites mCurrentIndex on the way
    // there.
    int mGotoIntIndex = 0;

    // Init copies both values into the entries, so a change shows from the next Init on.
    void SetScale(float min, float max) {
        minScale = min;
        maxScale = max;
    }

    // May be called again for a new list; the pool and the card width from the first call are
    // reused. A negative count is taken as 0, which leaves the list empty and calls neither
    // OnUpdateOne nor OnScrollEnd.
    void Init(int newCount) {
        if (!bInit) SetUp();
        KillBounce();
        // The old cards go back to the pool before mList is cleared, because afterwards no entry
        // would point to them.
        if (LocalUmbrixObjctPool* pool = mObjPool.Get()) pool->template Collect<T>();
        SetHorizontalNormalizedPosition(0.0f);
        StopMovement();
        lastscrollpos = -1.0f;
        lastspeed = 0.0f;
        mCurrentIndex = 0;
        mList.clear();

        count = std::max(0, newCount);
        // The distance from the first card's centre to the last one's: 5 cards of 200 units give
        // 800. With offsetx at 360 the content becomes 1520 wide, and a view 720 wide can then
        // scroll exactly those 800 units. This is why a normalised position times allWidth is a
        // distance in content units.
        allWidth = static_cast<float>(count - 1) * itemWidth;
        if (engine::RectTransform* contentRect = content.Get()) {
            contentRect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, allWidth + 2.0f * offsetx);
        }
        engine::Log::Info("{}=============ScrollIntCtrl===Init---count", count);

        mList.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            mList.emplace_back(i, nullptr);
            mList.back().maxScale = maxScale;
            mList.back().minScale = minScale;
            T* card = nullptr;
            if (i < showCount) {
                card = TakeCard();
                // Here the callback runs before Place, so the card has no position for its index
                // yet. In Rescale the card is placed first.
                if (card != nullptr && OnUpdateOne) OnUpdateOne(i, card);
            }
            // Entries without a card go through Place too, because it also computes their
            // normalised position.
            Place(mList.back(), card);
        }
        Rescale();
        if (IsValidIndex(mCurrentIndex) && OnScrollEnd) OnScrollEnd(mCurrentIndex, mList[mCurrentIndex].one);
    }

    // Jumps to a card at once or over kJumpSeconds. An index outside the list is ignored, and
    // OnScrollEnd is then not called.
    void GotoInt(int index, bool playAnimation) {
        engine::Log::Info("{}----------------------scrollIntCtrl GotoInt--------------", index);
        if (!IsValidIndex(index)) return;
        engine::RectTransform* contentRect = content.Get();
        if (contentRect == nullptr) return;
        if (!playAnimation) {
            // The content moves left by the card's distance from the start: index 3 of 5 cards of
            // 200 units has 0.75, so x becomes -600.
            contentRect->SetLocalPosition({-(mList[index].normalize * allWidth), 0.0f, 0.0f});
            mCurrentIndex = index;
            Rescale();
            if (OnScrollEnd) OnScrollEnd(index, mList[index].one);
            return;
        }
        // Already there: nothing to animate, the jump ends at once.
        if (index == mCurrentIndex) {
            if (OnScrollEnd) OnScrollEnd(mCurrentIndex, mList[mCurrentIndex].one);
            return;
        }
        mGotoIntIndex = index;
        const float current = IsValidIndex(mCurrentIndex) ? mList[mCurrentIndex].normalize : 0.0f;
        const float target = mList[index].normalize;
        const float from = -(current * allWidth);
        const float to = -(target * allWidth);
        // The jump starts from the resting place of the current card, so content that stood
        // between two cards is first set onto that card.
        contentRect->SetLocalPosition({from, 0.0f, 0.0f});
        engine::Tweens::MoveLocalX(*contentRect, to, kJumpSeconds)
            .SetEase(engine::Ease::OutQuad)
            .OnUpdate([this, from, to, current, target] {
                engine::RectTransform* moving = content.Get();
                // from and to are equal when the cards have no width, and the division below would
                // then be by zero.
                if (moving == nullptr || to == from) return;
                lastscrollpos = -1.0f;
                // The share of the way already covered, with the easing included. Going from index
                // 1 to 3 of 5 cards of 200 units, x runs from -200 to -600; at -400 the share is
                // 0.5 and the normalised position becomes 0.25 + 0.5 * 0.5 = 0.5.
                const float t = std::fabs((moving->GetLocalPosition().x - from) / (to - from));
                SetHorizontalNormalizedPosition(current + t * (target - current));
                Rescale();
            })
            .OnComplete([this] {
                mCurrentIndex = mGotoIntIndex;
                if (IsValidIndex(mCurrentIndex) && OnScrollEnd)
                    OnScrollEnd(mCurrentIndex, mList[mCurrentIndex].one);
            });
    }

    void DeInit() {
        if (LocalUmbrixObjctPool* pool = mObjPool.Get()) pool->template Collect<T>();
        // The entries stay in the list but must not keep pointers to cards that are now back in
        // the pool.
        for (ScrollData& entry : mList) Forget(entry);
        Updater::RemoveUpdateUI({this, &ScrollIntCtrl::Settle});
        KillBounce();
    }

    // Checks against the entries and not against count, so every index is invalid before Init.
    [[nodiscard]] bool IsValidIndex(int index) const {
        return index >= 0 && index < static_cast<int>(mList.size());
    }

    // The re-scaling of every drag event, settling step and jump frame (public for tests).
    void Rescale() {
        const float position = GetHorizontalNormalizedPosition();
        if (position == lastscrollpos) return;
        // While the view is pulled past an end, distances are measured from that end, so the first
        // or last card keeps its full size.
        lastscrollpos = std::clamp(position, 0.0f, 1.0f);
        int best = -1;
        // Entries without a card score 0 and cannot win the strict comparison below. When two
        // cards are equally large, the lower index wins.
        float bestScale = 0.0f;
        for (ScrollData& entry : mList) {
            // With 21 cards of 200 units allWidth is 4000. At position 0, index 2 (0.1) is 400
            // units away and keeps its card, while index 4 (0.2) is 800 away and loses it.
            if (std::fabs((lastscrollpos - entry.normalize) * allWidth) > kKeepDistance) {
                if (entry.one != nullptr) {
                    // The card is handed back first, because Forget clears the only pointer the
                    // entry has to it.
                    if (LocalUmbrixObjctPool* pool = mObjPool.Get()) pool->template EnQueue<T>(entry.one);
                    Forget(entry);
                }
            } else if (entry.one == nullptr) {
                // If the pool gives no card, the entry stays empty and is tried again in the next
                // pass.
                if (T* card = TakeCard()) {
                    Place(entry, card);
                    if (OnUpdateOne) OnUpdateOne(entry.index, card);
                }
            }
            const float scale = ApplyScale(entry);
            if (scale > bestScale) {
                bestScale = scale;
                best = entry.index;
            }
        }
        if (best >= 0) mCurrentIndex = best;
        if (!IsValidIndex(mCurrentIndex)) return;
        ScrollData& current = mList[mCurrentIndex];
        if (current.one != nullptr) current.one->GetTransform()->SetAsLastSibling();
        if (OnUpdateSize) OnUpdateSize(mCurrentIndex, current.one);
    }

    // One frame of the settling after a fling (public for tests); driven by the updater.
    void Settle(float) {
        // Rescale goes first so that SnapTest snaps to the card nearest now. lastspeed is stored
        // last, so that SnapTest still compares with the velocity of the step before.
        Rescale();
        SnapTest();
        lastspeed = GetVelocity().x;
    }

protected:
    void Awake() override {
        ScrollRectBase::Awake();
        if (auto* own = dynamic_cast<engine::RectTransform*>(GetTransform()))
            offsetx = own->GetRect().width * 0.5f;
        // These three assignments take up the base class's drag callbacks. An owner that assigned
        // them itself would switch off re-scaling and settling, so it should use OnBeginDragEvent
        // instead.
        BeginDrag = [this](engine::PointerEventData&) {
            if (OnBeginDragEvent) OnBeginDragEvent();
            // Settling stops while the user holds the view, or it could snap away under the
            // pointer.
            Updater::RemoveUpdateUI({this, &ScrollIntCtrl::Settle});
        };
        Drag = [this](engine::PointerEventData&) { Rescale(); };
        EndDrag = [this](engine::PointerEventData&) {
            SetVelocity(GetVelocity() * Speed);
            // Removing before adding keeps a single registration when drags follow each other
            // before the view has settled.
            Updater::RemoveUpdateUI({this, &ScrollIntCtrl::Settle});
            Updater::AddUpdateUI({this, &ScrollIntCtrl::Settle}, false);
        };
    }

    void OnDestroy() override {
        // The updater and the bounce both call back into this object, so both are stopped before
        // it goes away.
        Updater::RemoveUpdateUI({this, &ScrollIntCtrl::Settle});
        KillBounce();
        ScrollRectBase::OnDestroy();
    }

private:
    // Runs once, from the first Init. Without a template itemWidth stays 0 and TakeCard returns
    // null, so the list has entries but shows no cards.
    void SetUp() {
        mObjPool = LocalUmbrixObjctPool::Create(GetTransform());
        if (engine::GameObject* item = copyItem.Get()) {
            mObjPool->template CreateCache<T>(item);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(item->GetTransform()))
                itemWidth = rect->GetRect().width;
        } else {
            engine::Log::Error("ScrollIntCtrl on '{}': no card template (copyItem)", GetName());
        }
        bInit = true;
    }

    T* TakeCard() {
        LocalUmbrixObjctPool* pool = mObjPool.Get();
        return pool != nullptr && copyItem.Get() != nullptr ? pool->template DeQueue<T>() : nullptr;
    }

    // Gives the entry its card, or none, and recomputes its normalised values from count and
    // allWidth, which must therefore be set before.
    void Place(ScrollData& entry, T* card) {
        entry.one = card;
        entry.transform = nullptr;
        if (card != nullptr) {
            engine::Transform* transform = card->GetTransform();
            transform->SetParent(mScrollChild.Get(), false);
            // A recycled card still carries the scale of its last use, so its local transform is
            // reset. scalex is set to 1 below to match.
            transform->SetLocalPosition(engine::Vector3::Zero());
            transform->SetLocalEulerAngles(engine::Vector3::Zero());
            transform->SetLocalScale(engine::Vector3::One());
            entry.transform = dynamic_cast<engine::RectTransform*>(transform);
            entry.scalex = 1.0f;
            if (entry.transform != nullptr) {
                // Index 2 with cards of 200 units and an offset of 360 stands at x = 760.
                entry.transform->SetAnchoredPosition(
                    {static_cast<float>(entry.index) * itemWidth + offsetx, 0.0f});
            }
        }
        // A single card would divide by zero here. With both values at 0, ApplyScale gives it the
        // full maxScale.
        if (count > 1) {
            entry.normalize = static_cast<float>(entry.index) / static_cast<float>(count - 1);
            entry.normalize_range = allWidth > 0.0f ? itemWidth / allWidth : 0.0f;
        } else {
            entry.normalize = 0.0f;
            entry.normalize_range = 0.0f;
        }
    }

    // Does not return the card to the pool; callers do that first.
    static void Forget(ScrollData& entry) {
        entry.one = nullptr;
        entry.transform = nullptr;
    }

    // The entry's scale from its distance to the view's position; 0 without a card.
    float ApplyScale(ScrollData& entry) const {
        if (entry.one == nullptr || entry.transform == nullptr) return 0.0f;
        // The distance measured in card widths, capped at one. With scales 1.5 and 1.0, a card
        // half a width off centre has share 0.5 and scale 1.25, and from one full width on it
        // stays at 1.0.
        const float share =
            entry.normalize_range > 0.0f
                ? std::clamp(std::fabs(entry.normalize - lastscrollpos) / entry.normalize_range, 0.0f, 1.0f)
                : 0.0f;
        entry.scale = share;
        const float scale = entry.maxScale - share * (entry.maxScale - entry.minScale);
        if (entry.scalex != scale || entry.transform->GetLocalScale().x != scale) {
            entry.transform->SetLocalScale({scale, scale, scale});
            entry.scalex = scale;
        }
        return scale;
    }

    void SnapTest() {
        // A fling losing speed from 400 to 340 in one step changes by 60 and goes on; from 200 to
        // 170 it changes by 30 and snaps.
        if (std::fabs(GetVelocity().x - lastspeed) >= kSnapSpeedChange || !IsValidIndex(mCurrentIndex))
            return;
        const float old = GetHorizontalNormalizedPosition();
        SetHorizontalNormalizedPosition(mList[mCurrentIndex].normalize);
        // Read back after the move, so it holds the distance the view really travelled. With
        // allWidth 800, going from 0.45 to 0.5 gives 40, and the cards' parent is shifted by +40
        // to make up for it.
        const float moved = (GetHorizontalNormalizedPosition() - old) * allWidth;
        engine::RectTransform* child = mScrollChild.Get();
        // Offsetting the cards' parent by the jump keeps everything still on screen at the snap.
        if (child != nullptr) child->SetLocalPosition({moved, 0.0f, 0.0f});
        Updater::RemoveUpdateUI({this, &ScrollIntCtrl::Settle});
        KillBounce();
        if (child != nullptr) {
            auto rescale = [this] { Rescale(); };
            seq = engine::Tweens::CreateSequence();
            // The first leg runs past zero in the direction the cards are already moving: from +40
            // it goes to -10, and the second leg returns to 0.
            seq.Append(engine::Tweens::MoveLocalX(*child, moved <= 0.0f ? kBounceDistance : -kBounceDistance,
                                                  kBounceSeconds)
                           .OnUpdate(rescale));
            seq.Append(engine::Tweens::MoveLocalX(*child, 0.0f, kBounceSeconds).OnUpdate(rescale));
        }
        // Called as the bounce starts, not when it ends.
        if (OnScrollEnd) OnScrollEnd(mCurrentIndex, mList[mCurrentIndex].one);
    }

    void KillBounce() {
        if (seq.IsActive()) seq.Kill();
        seq = engine::Sequence();
    }
};
