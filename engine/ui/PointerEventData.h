// What a pointer event hands its handler: which pointer, where it is (screen pixels,
// origin bottom-left), how far it moved since the last frame, where it went down, and the
// objects taking part in its press and drag. The record belongs to the event system and
// lives as long as the pointer; handlers must not keep a reference past the call.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
    Handle<GameObject> gameObject;  // the object of the graphic hit
    Handle<Graphic> graphic;
    Handle<Canvas> canvas;
    Vector2 screenPosition;
    Vector3 worldPosition;  // on the hit canvas's plane

    [[nodiscard]] bool IsValid() const { return gameObject.IsValid(); }
    void Clear() { *this = RaycastResult{}; }
};

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;       // screen pixels
    Vector2 delta;          // screen pixels since the previous frame
    Vector2 pressPosition;  // where the pointer went down
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Handle<GameObject> pointerEnter;          // the topmost object under the pointer
    Handle<GameObject> pointerPress;          // the object that received the press
    Handle<GameObject> rawPointerPress;       // the object hit at the press, handler or not
    Handle<GameObject> pointerDrag;           // the object receiving the drag
    Handle<GameObject> lastPress;             // the previous press, for click counting
    std::vector<Handle<GameObject>> hovered;  // every object the pointer is inside of

    bool pressed = false;           // held down now
    bool eligibleForClick = false;  // a click is still possible for this press
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may switch the threshold off
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled seconds of the last press

    [[nodiscard]] bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    [[nodiscard]] GameObject* GetPointerPress() const { return pointerPress.Get(); }
    [[nodiscard]] GameObject* GetPointerDrag() const { return pointerDrag.Get(); }
    [[nodiscard]] GameObject* GetPointerEnter() const { return pointerEnter.Get(); }
};

}  // namespace engine
