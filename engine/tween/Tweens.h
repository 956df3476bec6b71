// Making tweens. Every tween starts at once (its start values are read when it first
// steps, after the current frame's Updates), eases with OutQuad unless told otherwise,
// runs on game time unless SetIgnoreTimeScale, and ends silently when its target is
// destroyed. Durations are in seconds; a duration of 0 jumps to the end at the first step.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

struct Tweens {
    // Transform placement.
    static Tween Move(Transform& transform, Vector3 position, float duration);
    static Tween MoveLocal(Transform& transform, Vector3 localPosition, float duration);
    static Tween MoveLocalX(Transform& transform, float x, float duration);
    static Tween MoveLocalY(Transform& transform, float y, float duration);
    static Tween MoveLocalZ(Transform& transform, float z, float duration);
    // To a world position in `jumps` arcs, each peaking `power` units above the straight line.
    static Tween Jump(Transform& transform, Vector3 position, float power, int jumps, float duration);
    // Local scale.
    static Tween Scale(Transform& transform, Vector3 scale, float duration);
    static Tween Scale(Transform& transform, float uniformScale, float duration);
    static Tween ScaleX(Transform& transform, float x, float duration);
    static Tween ScaleY(Transform& transform, float y, float duration);
    static Tween ScaleZ(Transform& transform, float z, float duration);
    // Rotation to Euler angles in degrees, the short way round.
    static Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
    static Tween RotateLocal(Transform& transform, Vector3 eulerDegrees, float duration);

    // A graphic's colour or alpha: `graphic` is an engine object (a UI graphic, a
    // renderer) implementing ITweenColorTarget.
    template <typename G>
    requires(std::is_base_of_v<Object, G>&& std::is_base_of_v<ITweenColorTarget, G>) static Tween
        Fade(G& graphic, float alpha, float duration) {
        return FadeGraphic(graphic, graphic, alpha, duration);
    }
    template <typename G>
    requires(std::is_base_of_v<Object, G>&& std::is_base_of_v<ITweenColorTarget, G>) static Tween
        ToColor(G& graphic, Color color, float duration) {
        return ColorGraphic(graphic, graphic, color, duration);
    }
    static Tween FadeGraphic(const Object& owner, ITweenColorTarget& graphic, float alpha, float duration);
    static Tween ColorGraphic(const Object& owner, ITweenColorTarget& graphic, Color color, float duration);

    // Any float through a getter (read once, at the start) and a setter (every step).
    // Link it to the object it belongs to with SetTarget so that it ends with that object.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);

    // An empty sequence, started; fill it in the same frame.
    static Sequence CreateSequence();

    // Kills every tween linked to `target`, or to one of its components when it is a
    // GameObject (sequences holding one included); with `complete`, each first jumps to
    // its end and completes. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Active tweens linked to `target`.
    [[nodiscard]] static int Count(const Object* target);
};

}  // namespace engine
