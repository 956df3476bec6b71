// A UI component that implements every pointer handler and writes what it receives, in
// order, as "name:event" lines into a shared log.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine::testing {

// Turns pointer callbacks into text, so that a test can compare a whole event sequence with one
// expected list. The callbacks go through Write, and recorders on several objects can point at the
// same vector, which interleaves their lines in order of arrival. The press and drag callbacks
// also keep the values that the text leaves out, and each new call overwrites the last ones.
class EventRecorder final : public Behaviour,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData& data) override {
        Write("down");
        lastPointerId = data.pointerId;
        lastPressPosition = data.pressPosition;
    }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData& data) override {
        Write("drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }

    // Not owned: the vector must outlive the recorder's use of it. While this is null no line is
    // written, but the last values are still stored.
    std::vector<std::string>* log = nullptr;
    int lastPointerId = -1;
    Vector2 lastPressPosition;
    Vector2 lastDelta;

private:
    void Write(const char* what) {
        if (log != nullptr) log->push_back(GetName() + ":" + what);
    }
};

}  // namespace engine::testing
