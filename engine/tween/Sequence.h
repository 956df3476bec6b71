// A tween made of other tweens on one time line. Tweens handed to a sequence belong to
// it from then on (their own handles stop being active); hand them over in the frame they
// are made, before they start. Children record their start values when the sequence
// reaches them, so a later child starts from where an earlier one left off.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(Tween tween);
    // At the same time as the last appended or joined tween.
    Sequence& Join(Tween tween);
    // At `atSeconds` from the sequence's start; the sequence lengthens to hold it.
    Sequence& Insert(float atSeconds, Tween tween);
    // A pause of `seconds` after everything added so far.
    Sequence& AppendInterval(float seconds);
    // Runs `callback` when the time line reaches the end of everything added so far.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

}  // namespace engine
