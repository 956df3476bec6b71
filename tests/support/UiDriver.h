// Drives the screens in tests the way a player does: finds a widget by object name under
// an open view (depth first, a later duplicate winning, as the screens look them up),
// requires it to be active and, for buttons and other selectables, interactable, and taps
// or drags its centre on screen through the input feed, frame by frame. Every refusal is
// a test failure that says why, so a test reads as the player's steps.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "framework/UITYPE.h"

namespace testsupport {

class UiDriver {
public:
    static constexpr int kPointer = 0;

    // The widget under the open view; null (with a failure) when the view is not open or
    // the view has no object of that name. A name with a "/" is a path below the view,
    // for widgets that share a name ("Reels/Reel1/0").
    engine::GameObject* Find(UITYPE view, std::string_view name) const;
    // Its centre in screen pixels once it is active and interactable; false (with a
    // failure) otherwise.
    bool CentreOf(UITYPE view, std::string_view name, engine::Vector2& centre) const;
    // The same for a widget already in hand (one of several of the same name).
    bool CentreOf(engine::GameObject* widget, engine::Vector2& centre) const;
    // Down on the widget's centre, a frame, up, a frame.
    bool Tap(UITYPE view, std::string_view name) const;
    bool Tap(engine::GameObject* widget) const;
    // Down on the widget's centre, moved by `offset` pixels over `frames` frames, up, a frame.
    bool Drag(UITYPE view, std::string_view name, engine::Vector2 offset, int frames) const;
    // Runs frames until the view is open; false (with a failure) after `maxFrames`.
    bool WaitForView(UITYPE view, int maxFrames) const;
    // Runs frames until `done` holds; false (with a failure naming `what`) after `maxFrames`.
    bool WaitUntil(const std::function<bool()>& done, int maxFrames, std::string_view what) const;
    static void Frames(int count);
};

}  // namespace testsupport
