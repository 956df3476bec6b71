/*
 * Turns a view and an object name into a screen position and plays pointer input there. Tap and
 * Drag go through Find and CentreOf, which check that the widget can be used, then feed events to
 * InputFeed with engine ticks in between so the UI can react to them. Lookups, checks and waits
 * add a test failure where they give up, so callers just pass the null or false on. The driver
 * keeps no state of its own; the views and the engine are global.
 */
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "framework/UIManager.h"
#include "framework/ViewTools.h"

using namespace engine;

namespace testsupport {

GameObject* UiDriver::Find(UITYPE view, std::string_view name) const {
    UIBase* open = UIManager::Instance().GetOpenUI(view);
    if (open == nullptr || !open->IsOpened()) {
        ADD_FAILURE() << "the view " << ToString(view) << " is not open";
        return nullptr;
    }
    GameObject* found = nullptr;
    // A path is followed from the view's own transform; a plain name is looked up in a map of the
    // view's objects, which holds one object per name.
    if (name.find('/') != std::string_view::npos) {
        const Transform* child = open->GetTransform()->Find(name);
        found = child != nullptr ? child->GetGameObject() : nullptr;
    } else {
        const ViewTools::ObjectMap objects = ViewTools::collectAllGameObjects(open->GetGameObject());
        const auto it = objects.find(name);
        // The map's handle can also yield null, which then ends in the same failure as a missing
        // name.
        found = it == objects.end() ? nullptr : it->second.Get();
    }
    if (found == nullptr)
        ADD_FAILURE() << "the view " << ToString(view) << " has no object \"" << name << "\"";
    return found;
}

bool UiDriver::CentreOf(UITYPE view, std::string_view name, Vector2& centre) const {
    GameObject* widget = Find(view, name);
    return widget != nullptr && CentreOf(widget, centre);
}

bool UiDriver::CentreOf(GameObject* widget, Vector2& centre) const {
    if (widget == nullptr) {
        ADD_FAILURE() << "no widget to find";
        return false;
    }
    const std::string name = widget->GetName();
    if (!widget->IsActiveInHierarchy()) {
        ADD_FAILURE() << "\"" << name << "\" is not active";
        return false;
    }
    // A widget without a Selectable passes, so plain images and texts can be tapped or dragged
    // too.
    if (const Selectable* selectable = widget->GetComponent<Selectable>();
        selectable != nullptr && !selectable->IsInteractableNow()) {
        ADD_FAILURE() << "\"" << name << "\" is not interactable";
        return false;
    }
    const auto* rect = dynamic_cast<RectTransform*>(widget->GetTransform());
    if (rect == nullptr) {
        ADD_FAILURE() << "\"" << name << "\" is not a UI object";
        return false;
    }
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their average is the rectangle's middle wherever
    // its pivot is and however it is rotated.
    const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    // On a camera canvas the corners are world points and must be projected through that camera.
    // Otherwise, or when the canvas has no camera set, x and y are taken as screen pixels
    // directly.
    const Canvas* canvas = RectTransformUtility::FindCanvas(*rect);
    const Camera* camera = canvas != nullptr && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera
                               ? canvas->worldCamera.Get()
                               : nullptr;
    centre = camera != nullptr ? RectTransformUtility::WorldToScreenPoint(*camera, middle)
                               : Vector2(middle.x, middle.y);
    return true;
}

bool UiDriver::Tap(UITYPE view, std::string_view name) const {
    GameObject* widget = Find(view, name);
    return widget != nullptr && Tap(widget);
}

bool UiDriver::Tap(GameObject* widget) const {
    Vector2 centre;
    if (!CentreOf(widget, centre)) return false;
    // The frame between down and up lets the UI see the press before the release. The centre is
    // measured once, so a widget that moves meanwhile is not followed. True means the input was
    // sent, not that the widget responded.
    InputFeed::PointerDown(kPointer, centre.x, centre.y);
    Frames(1);
    InputFeed::PointerUp(kPointer, centre.x, centre.y);
    Frames(1);
    return true;
}

bool UiDriver::Drag(UITYPE view, std::string_view name, Vector2 offset, int frames) const {
    Vector2 centre;
    if (!CentreOf(view, name, centre)) return false;
    InputFeed::PointerDown(kPointer, centre.x, centre.y);
    Frames(1);
    // A count below 1 becomes 1, which avoids dividing by zero and still sends one move before the
    // release.
    const int steps = frames < 1 ? 1 : frames;
    for (int step = 1; step <= steps; ++step) {
        // Positions are computed from the start and not added up, so rounding does not build up:
        // an offset of 300 over 3 frames gives 100, 200, 300.
        const Vector2 at = centre + offset * (static_cast<float>(step) / static_cast<float>(steps));
        InputFeed::PointerMove(kPointer, at.x, at.y);
        Frames(1);
    }
    const Vector2 end = centre + offset;
    InputFeed::PointerUp(kPointer, end.x, end.y);
    Frames(1);
    return true;
}

bool UiDriver::WaitForView(UITYPE view, int maxFrames) const {
    return WaitUntil(
        [view] {
            UIBase* open = UIManager::Instance().GetOpenUI(view);
            // The manager may return a view that is not opened yet, so both conditions are needed.
            return open != nullptr && open->IsOpened();
        },
        maxFrames, std::string("the view ") + std::string(ToString(view)) + " to open");
}

bool UiDriver::WaitUntil(const std::function<bool()>& done, int maxFrames, std::string_view what) const {
    // The condition is asked before a frame is run, so one that already holds costs no frame, and
    // a limit of 0 still asks once.
    for (int frame = 0; frame <= maxFrames; ++frame) {
        if (done()) return true;
        Frames(1);
    }
    ADD_FAILURE() << "waited " << maxFrames << " frames for " << what;
    return false;
}

void UiDriver::Frames(int count) {
    Engine::Get().Tick(count);
}

}  // namespace testsupport
