// Sits on a scroll view that lies inside another one (a vertical list on a horizontal
// page): the first drag event of a gesture decides by its angle which of the two views
// takes the whole gesture, and routes the drag to it.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "screens/ScrollRectBase.h"

class MainUIScrollRectInsideCtrl : public engine::Behaviour,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler,
                                   public engine::IPointerClickHandler {
public:
    engine::Handle<ScrollRectBase> thisScrollRect;     // the view this sits on, found at wake-up
    engine::Handle<ScrollRectBase> anotherScrollRect;  // set in the template
    bool thisIsUpAndDown = true;                       // this view scrolls vertically
    std::function<void()> Event_OnClick;
    bool bFirstDrag = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // The view that takes the gesture: this one first when both are enabled.
    [[nodiscard]] ScrollRectBase* Chosen() const;
    void EnableBoth();
    bool m_inGesture = false;
};
