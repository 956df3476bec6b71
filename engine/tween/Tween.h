// A handle to a running tween (or sequence), returned by the Tweens factories. Setters
// chain and do nothing once the tween is gone, so a handle may be kept and used safely
// after its tween finished or was killed:
//     Tweens::MoveLocal(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
// Settings take effect from the next frame's step; set them in the frame the tween is made.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Easing.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,  // each loop starts again from the beginning
    Yoyo,     // every second loop runs backwards
};

class Tween {
public:
    Tween() = default;

    // Still running: made, not finished, not killed and not handed to a sequence.
    [[nodiscard]] bool IsActive() const;

    Tween& SetEase(Ease ease);  // OutQuad unless set
    Tween& SetDelay(float seconds);
    // Number of loops (1 by default); -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time: keeps running while the time scale is 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Links the tween to an object: Tweens::Kill(object) finds it, and it ends silently
    // once the object is destroyed. Transform and graphic tweens are linked to their target.
    Tween& SetTarget(const Object* target);
    // After each step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, when the tween reaches its end (or is killed with completion).
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween now; with `complete`, first jumps to its end and runs its completion.
    // From one of the tween's own callbacks it takes effect as that callback returns: a
    // plain kill runs nothing more of the step, not even the completion.
    void Kill(bool complete = false);

    friend bool operator==(const Tween& a, const Tween& b) {
        return a.m_slot == b.m_slot && a.m_generation == b.m_generation;
    }

protected:
    friend class TweenManager;
    Tween(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}
    // The tween behind the handle while it is active, else null.
    [[nodiscard]] detail::TweenCore* Core() const;

    uint32_t m_slot = 0;  // 0 is no tween
    uint32_t m_generation = 0;
};

}  // namespace engine
