// The game's scroll view: the engine's scroll rect with callbacks for its owner, drags
// that can be refused, an animated jump of the content to a position, and a paged
// ("whole") mode in which the content is a row of equal pages (the cells of a grid) and a
// released drag glides to the page its speed and position choose, skipping locked pages.
// Paged glide states: dragging (_dragging), gliding (neither flag), settled (_sendfinish).
// The main menu's page view and theme carousel run in paged mode.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectBase : public engine::ScrollRect, public engine::IPointerClickHandler {
public:
    using PointerCallback = std::function<void(engine::PointerEventData&)>;

    ScrollRectBase();

    // ---- Callbacks for the owner ---------------------------------------------------------
    PointerCallback BeginDrag;  // after the scroll rect's own drag begin
    PointerCallback Drag;
    PointerCallback EndDrag;
    std::function<void()> OnClick;
    std::function<void(int)> EndDragItem;  // the page chosen at the end of a paged drag
    std::function<void(engine::Vector2)> ValueChanged;

    // ---- State, settings first -------------------------------------------------------------
    float scrollpercent = 0.0f;  // the last horizontal normalised position reported
    bool UseWhole = false;       // paged mode, set by SetWhole
    bool _usegrag = true;        // drags are taken (behind UseDrag)
    bool DragDisableForce = false;
    bool bUseScrollEvent = true;  // false: drag events are ignored entirely
    float SpeedCritical = 20.0f;  // below this release speed the position picks the page
    float Whole_PerOne = 0.0f;    // one page: the grid cell's width (height for a vertical view)
    int Whole_Count = 0;
    float AllWidth = 0.0f;  // (Whole_Count - 1) * Whole_PerOne
    bool _dragging = false;
    bool _sendfinish = false;
    bool bUpdateEnd = false;
    float speed = 0.0f;  // horizontal pointer movement of the last drag event
    int currentPage = 0;
    float scrollendpos = 0.0f;  // normalised position of currentPage
    std::function<void()> mPageAniFinish;
    const std::vector<bool>* mLocks = nullptr;  // one per page, true = locked; kept by reference
    bool bGotoStart = false;
    float mGotoValue = 0.0f;
    float mGotoTemp = 0.0f;

    [[nodiscard]] bool UseDrag() const { return DragDisableForce ? false : _usegrag; }
    void SetUseDrag(bool use);
    [[nodiscard]] bool bDragging() const { return _dragging; }
    void SetbDragging(bool dragging);
    [[nodiscard]] bool bSendFinish() const { return _sendfinish; }
    void SetbSendFinish(bool finished) { _sendfinish = finished; }

    // ---- Drag entry points of the UI system (gated) ---------------------------------------
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The view's own drag steps without the gate, for a controller that routes one drag to
    // whichever of two nested views it picks.
    void OnBeginDragInternal(engine::PointerEventData& eventData);
    void OnDragInternal(engine::PointerEventData& eventData);
    void OnEndDragInternal(engine::PointerEventData& eventData);

    void RemoveAllListeners();
    // Paged mode over `count` cells of the grid; the content gets the width of the pages.
    void SetWhole(engine::GridLayoutGroup* grid, int count);
    void SetPage(int page, bool animate, std::function<void()> onFinish);
    void SetLocks(const std::vector<bool>* locks) { mLocks = locks; }
    [[nodiscard]] int GetNextUnlock(int index, bool left) const;
    [[nodiscard]] int GetPage() const;
    void UpdateScrollEndPos();
    void Goto(float value, bool playAnimation);
    [[nodiscard]] static float Abs(float value);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override {}
    void OnDisable() override;

private:
    [[nodiscard]] bool TakesDrags() const { return bUseScrollEvent && !DragDisableForce && _usegrag; }
    // In paged mode with a single page or pages without width there is nowhere to go.
    [[nodiscard]] bool HasNowhereToPage() const { return UseWhole && AllWidth <= 0.0f; }
    [[nodiscard]] float PagePosition(int page) const;
    void ChoosePageAtDragEnd();
    void GlideStep();
    void GotoStep();
    [[nodiscard]] int Axis() const { return horizontal ? 0 : 1; }
};
