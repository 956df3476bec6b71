/*
 * Turns pointer drags into plain scrolling or, in paged mode, into a glide to a chosen page. The
 * gated drag handlers pass events on to the internal steps, which run the engine's drag first,
 * then the paging, then the owner's callback. At the end of a drag a page is chosen and stored as
 * the normalised target scrollendpos, and Update moves the view towards it each frame until
 * _sendfinish is set. SetWhole must run before pages are used, because the targets are computed
 * from its sizes. Goto is a separate movement in content units with its own flag.
 */
#include "screens/ScrollRectBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"

using namespace engine;

namespace {
// At 60 frames per second this is about 0.117 of the remaining way in each frame.
constexpr float kGlideRate = 7.0f;          // share of the way per second of the glide
constexpr float kGlideArrivalUnits = 2.0f;  // content units from the page that count as there
// Applied without the frame time, so an animated jump runs faster at a higher frame rate.
constexpr float kGotoShare = 0.2f;          // share of the way per frame of an animated jump
constexpr float kGotoArrivalUnits = 3.0f;
}  // namespace

ScrollRectBase::ScrollRectBase() = default;

void ScrollRectBase::SetUseDrag(bool use) {
    _usegrag = use;
    // Once drags are refused the end of a running drag is refused too, so the flag is cleared
    // here. Otherwise it would hold back the glide.
    if (!use) _dragging = false;
}

void ScrollRectBase::SetbDragging(bool dragging) {
    _dragging = dragging;
    // Clearing the finished flag lets the view glide to its page once the drag is over.
    if (dragging) _sendfinish = false;
}

void ScrollRectBase::Awake() {
    ScrollRect::Awake();
    // Cleared first so that the view has just the one listener added below.
    onValueChanged.RemoveAllListeners();
    onValueChanged.AddListener([this](Vector2 position) {
        scrollpercent = position.x;
        if (ValueChanged) ValueChanged(position);
    });
}

void ScrollRectBase::OnDisable() {
    // Hidden mid-drag, the pointer's end never arrives here: end the drag now, so the view
    // glides to its page when it shows again instead of staying stuck in a drag.
    if (!IsDragging() && !_dragging) return;
    ScrollRect::OnDisable();
    _dragging = false;
    speed = 0.0f;
    bUpdateEnd = false;
    // A drag changes currentPage only at its end, so the target is again the page the drag started
    // from.
    UpdateScrollEndPos();
}

// ---- Drags -----------------------------------------------------------------------------------

void ScrollRectBase::OnBeginDrag(PointerEventData& eventData) {
    // A refused drag reaches neither the engine's scroll rect nor the owner's callback.
    if (TakesDrags()) OnBeginDragInternal(eventData);
}

void ScrollRectBase::OnDrag(PointerEventData& eventData) {
    if (TakesDrags()) OnDragInternal(eventData);
}

void ScrollRectBase::OnEndDrag(PointerEventData& eventData) {
    if (TakesDrags()) OnEndDragInternal(eventData);
}

void ScrollRectBase::OnPointerClick(PointerEventData&) {
    if (OnClick) OnClick();
}

void ScrollRectBase::OnBeginDragInternal(PointerEventData& eventData) {
    // With nowhere to page, the owner's callback is skipped as well.
    if (HasNowhereToPage()) return;
    ScrollRect::OnBeginDrag(eventData);
    if (UseWhole) {
        _dragging = true;
        _sendfinish = false;
    }
    if (BeginDrag) BeginDrag(eventData);
}

void ScrollRectBase::OnDragInternal(PointerEventData& eventData) {
    if (HasNowhereToPage()) return;
    ScrollRect::OnDrag(eventData);
    // Each event overwrites the last, so only the final movement before the release decides
    // between a slow and a fast drag.
    if (UseWhole) speed = eventData.delta.x;
    if (Drag) Drag(eventData);
}

void ScrollRectBase::OnEndDragInternal(PointerEventData& eventData) {
    if (HasNowhereToPage()) return;
    ScrollRect::OnEndDrag(eventData);
    if (UseWhole) {
        // The glide places the content from here on; inertia would pull the other way.
        StopMovement();
        ChoosePageAtDragEnd();
    }
    // Called after the page is chosen, so the owner already sees the new currentPage.
    if (EndDrag) EndDrag(eventData);
}

// A slow release takes the page at the current position, or stays on currentPage if that page is
// locked. A fast one goes to the next unlocked page in its direction. With the default
// SpeedCritical of 20, a last movement of 12 is slow and one of -35 moves on to a later page.
void ScrollRectBase::ChoosePageAtDragEnd() {
    int target = currentPage;
    if (Abs(speed) < SpeedCritical) {
        const int page = GetPage();
        // A page beyond the end of the lock list counts as locked.
        const bool unlocked =
            mLocks == nullptr || page < 0 || (page < static_cast<int>(mLocks->size()) && !(*mLocks)[page]);
        if (unlocked) target = page;
    } else {
        // A pointer moving right pulls earlier pages into view, so positive speed means left. The
        // clamp catches a step past either end when there is no lock list, for example -1 from
        // page 0.
        target = std::clamp(GetNextUnlock(currentPage, speed > 0.0f), 0, std::max(0, Whole_Count - 1));
    }
    currentPage = target;
    // GlideStep only ever sets this flag. Left true from the last glide, it would end the new one
    // after a single step.
    bUpdateEnd = false;
    _dragging = false;
    speed = 0.0f;
    scrollendpos = PagePosition(target);
    if (EndDragItem) EndDragItem(target);
}

// With pages open, locked, open, going right from 0 gives 2, and going right from 2 finds nothing
// and returns 2. Without a lock list the result is simply the neighbour and may lie outside the
// pages, so callers must clamp it.
int ScrollRectBase::GetNextUnlock(int index, bool left) const {
    const int step = left ? -1 : 1;
    if (mLocks == nullptr) return index + step;
    const int size = static_cast<int>(mLocks->size());
    for (int at = index + step; at >= 0 && at < size; at += step) {
        if (!(*mLocks)[at]) return at;
    }
    return index;
}

int ScrollRectBase::GetPage() const {
    if (Whole_Count <= 0) return 0;
    // Splits the range into equal slices: with 5 pages, 0.45 gives 2.25 and so page 2. Position
    // 1.0 gives 5, which the clamp brings back to 4.
    const int page = static_cast<int>(scrollpercent * static_cast<float>(Whole_Count));
    return std::clamp(page, 0, Whole_Count - 1);
}

// ---- Pages -----------------------------------------------------------------------------------

float ScrollRectBase::PagePosition(int page) const {
    // One page, or pages without width: everything sits at the start.
    if (AllWidth <= 0.0f) return 0.0f;
    // With 5 pages, page 2 is at 2 / 4 = 0.5 whatever the page width.
    return static_cast<float>(page) * Whole_PerOne / AllWidth;
}

void ScrollRectBase::RemoveAllListeners() {
    // This also removes the listener added in Awake, so scrollpercent and ValueChanged stop
    // following the view.
    onValueChanged.RemoveAllListeners();
}

void ScrollRectBase::SetWhole(GridLayoutGroup* grid, int count) {
    UseWhole = true;
    // Without a grid the page size set earlier stays in use.
    if (grid != nullptr) Whole_PerOne = horizontal ? grid->cellSize.x : grid->cellSize.y;
    Whole_Count = count;
    AllWidth = static_cast<float>(count - 1) * Whole_PerOne;
    Log::Info("{}=======Whole_PerOne====={}---{}", Whole_PerOne, Whole_Count, AllWidth);
    // The pages run along the view's own axis (the width of a horizontal view).
    const float extra = std::max(0.0f, AllWidth);
    if (RectTransform* contentRect = content.Get()) {
        contentRect->SetSizeDelta(horizontal ? Vector2(extra, 0.0f) : Vector2(0.0f, extra));
    }
}

void ScrollRectBase::SetPage(int page, bool animate, std::function<void()> onFinish) {
    // Replaces the callback of an earlier call, even with an empty one.
    mPageAniFinish = std::move(onFinish);
    currentPage = page;
    UpdateScrollEndPos();
    if (animate) {
        _sendfinish = false;
        bUpdateEnd = false;
        return;
    }
    SetHorizontalNormalizedPosition(scrollendpos);
    if (!horizontal) SetVerticalNormalizedPosition(scrollendpos);
    if (!_sendfinish && !_dragging && mPageAniFinish) mPageAniFinish();
}

void ScrollRectBase::UpdateScrollEndPos() {
    scrollendpos = PagePosition(currentPage);
}

float ScrollRectBase::Abs(float value) {
    return std::fabs(value);
}

// ---- Per frame -------------------------------------------------------------------------------

void ScrollRectBase::Update() {
    if (UseWhole && !_dragging && !_sendfinish) GlideStep();
    if (bGotoStart) GotoStep();
}

void ScrollRectBase::GlideStep() {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) return;
    // A frame longer than a seventh of a second would give a factor above 1 and overshoot the
    // page; clamped, it lands on it.
    const float factor = Mathf::Clamp01(kGlideRate * Time::DeltaTime());
    if (horizontal) {
        const float position = Mathf::Lerp(GetHorizontalNormalizedPosition(), scrollendpos, factor);
        SetHorizontalNormalizedPosition(position);
        // Sent in every frame of a horizontal glide, not just the first.
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_CHOOSETHEME_BeginScroll);
        // The normalised distance is turned into units: 0.0005 of a content 3000 wide is 1.5,
        // which counts as arrived. The position is then set exactly.
        if (Abs(position - scrollendpos) * contentRect->GetRect().width < kGlideArrivalUnits) {
            EventManager::Instance().InvokeEvent(EventConfig::EVENT_CHOOSETHEME_EndScroll);
            SetHorizontalNormalizedPosition(scrollendpos);
            bUpdateEnd = true;
        }
    } else {
        const float position = Mathf::Lerp(GetVerticalNormalizedPosition(), scrollendpos, factor);
        SetVerticalNormalizedPosition(position);
        if (Abs(position - scrollendpos) * contentRect->GetRect().height < kGlideArrivalUnits) {
            SetVerticalNormalizedPosition(scrollendpos);
            bUpdateEnd = true;
        }
    }
    if (bUpdateEnd) {
        // Set before the callback, so that the callback finds the view already settled.
        _sendfinish = true;
        if (mPageAniFinish) mPageAniFinish();
    }
}

// The value is an anchored position in content units along the view's axis. An animated jump is
// only recorded here, and GotoStep carries it out from Update.
void ScrollRectBase::Goto(float value, bool playAnimation) {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) return;
    const int axis = Axis();
    Vector2 position = contentRect->GetAnchoredPosition();
    if (playAnimation) {
        mGotoTemp = position[axis];
        mGotoValue = value;
        bGotoStart = true;
        return;
    }
    if (horizontal) {
        Log::Info("============Goto====1===={}", position.x);
    } else {
        Log::Info("============Goto==2======{}", position.x);
    }
    position[axis] = value;
    contentRect->SetAnchoredPosition(position);
}

void ScrollRectBase::GotoStep() {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) {
        bGotoStart = false;
        return;
    }
    if (Abs(mGotoTemp - mGotoValue) < kGotoArrivalUnits) bGotoStart = false;  // this frame still moves
    const int axis = Axis();
    Vector2 position = contentRect->GetAnchoredPosition();
    if (horizontal) {
        Log::Info("============OnUpdateGoto====1===={}", position.x);
    } else {
        Log::Info("============OnUpdateGoto====2===={}", position.x);
    }
    // Each frame covers a fifth of what is left: 100 units become 80, then 64. It starts from the
    // content's real position, so movement from elsewhere is taken into account.
    mGotoTemp = Mathf::LerpUnclamped(position[axis], mGotoValue, kGotoShare);
    position[axis] = mGotoTemp;
    contentRect->SetAnchoredPosition(position);
}
