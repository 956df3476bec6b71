// Where a widget is on screen, as a finger would find it: the centre of its rect in
// screen pixels (bottom-left origin), through the UI camera of its canvas when the canvas
// is drawn by one. Also whether a finger could use it now: active in the hierarchy and,
// for a button or other selectable, interactable.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace autopilot {

// The screen centre of a UI object; none when it is not a UI object.
[[nodiscard]] std::optional<engine::Vector2> WidgetScreenCentre(const engine::GameObject& widget);
// A world point of the widget's canvas plane on screen (the same conversion).
[[nodiscard]] engine::Vector2 CanvasPointOnScreen(const engine::GameObject& widget, engine::Vector3 world);
// Active in the hierarchy and, when it is a selectable, interactable now.
[[nodiscard]] bool IsUsable(const engine::GameObject& widget);

}  // namespace autopilot
