// A press-and-release relay for a widget: pointer down runs pressAction, pointer up runs
// upAction (also after the pointer left the widget); leaving runs nothing.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

class OnButtonPressed : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    std::function<void()> pressAction;
    std::function<void()> upAction;
};

ENGINE_COMPONENT(OnButtonPressed, ::engine::Behaviour);
