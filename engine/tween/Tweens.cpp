// Factories: each builds its tweener and hands it to the manager.
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TransformTweener.h"
#include "engine/tween/detail/ValueTweener.h"

namespace engine {
namespace {

using detail::TransformProperty;

// Shared by all the transform factories except Jump, which needs a further call before Add. Only
// the end value is passed on, since the start is read when the tween first steps.
Tween AddTransform(Transform& transform, TransformProperty property, Vector3 end, float duration) {
    TweenManager& manager = TweenManager::Get();
    return manager.Add(manager.MakeTransformTweener(transform, property, end, duration));
}

}  // namespace

Tween Tweens::Move(Transform& transform, Vector3 position, float duration) {
    return AddTransform(transform, TransformProperty::Position, position, duration);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 localPosition, float duration) {
    return AddTransform(transform, TransformProperty::LocalPosition, localPosition, duration);
}

// The single-axis properties carry their value in the x component whichever axis they drive:
// MoveLocalY to 2 passes (2, 0, 0) with LocalY. The zeros are filler, not targets for the other
// axes, and the property alone picks the axis.
Tween Tweens::MoveLocalX(Transform& transform, float x, float duration) {
    return AddTransform(transform, TransformProperty::LocalX, Vector3(x, 0.0f, 0.0f), duration);
}

Tween Tweens::MoveLocalY(Transform& transform, float y, float duration) {
    return AddTransform(transform, TransformProperty::LocalY, Vector3(y, 0.0f, 0.0f), duration);
}

Tween Tweens::MoveLocalZ(Transform& transform, float z, float duration) {
    return AddTransform(transform, TransformProperty::LocalZ, Vector3(z, 0.0f, 0.0f), duration);
}

Tween Tweens::Jump(Transform& transform, Vector3 position, float power, int jumps, float duration) {
    TweenManager& manager = TweenManager::Get();
    auto tweener = manager.MakeTransformTweener(transform, TransformProperty::Jump, position, duration);
    // Has to happen before Add, which takes ownership of the tweener; afterwards only a Tween
    // handle is left, and that has no jump settings.
    tweener->SetJump(power, jumps);
    return manager.Add(std::move(tweener));
}

Tween Tweens::Scale(Transform& transform, Vector3 scale, float duration) {
    return AddTransform(transform, TransformProperty::LocalScale, scale, duration);
}

// One factor fills all three axes, so 2 gives an end scale of (2, 2, 2).
Tween Tweens::Scale(Transform& transform, float uniformScale, float duration) {
    return AddTransform(transform, TransformProperty::LocalScale,
                        Vector3(uniformScale, uniformScale, uniformScale), duration);
}

// Packed like MoveLocalX: the value sits in x for ScaleY and ScaleZ as well.
Tween Tweens::ScaleX(Transform& transform, float x, float duration) {
    return AddTransform(transform, TransformProperty::ScaleX, Vector3(x, 0.0f, 0.0f), duration);
}

Tween Tweens::ScaleY(Transform& transform, float y, float duration) {
    return AddTransform(transform, TransformProperty::ScaleY, Vector3(y, 0.0f, 0.0f), duration);
}

Tween Tweens::ScaleZ(Transform& transform, float z, float duration) {
    return AddTransform(transform, TransformProperty::ScaleZ, Vector3(z, 0.0f, 0.0f), duration);
}

// The angles go on as plain degrees in the end vector; this and RotateLocal differ only in the
// property, which selects world or local rotation.
Tween Tweens::Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return AddTransform(transform, TransformProperty::Rotation, eulerDegrees, duration);
}

Tween Tweens::RotateLocal(Transform& transform, Vector3 eulerDegrees, float duration) {
    return AddTransform(transform, TransformProperty::LocalRotation, eulerDegrees, duration);
}

// Owner and graphic are the same object when called through Fade, passed once as Object and once
// as ITweenColorTarget, because the interface does not derive from Object.
Tween Tweens::FadeGraphic(const Object& owner, ITweenColorTarget& graphic, float alpha, float duration) {
    // Only the alpha is filled in; the other channels keep the defaults of Color. The true passed
    // below marks this as an alpha fade, where ColorGraphic passes false and a full colour.
    Color end;
    end.a = alpha;
    return TweenManager::Get().Add(
        std::make_unique<detail::ColorTweener>(owner, graphic, end, true, duration));
}

Tween Tweens::ColorGraphic(const Object& owner, ITweenColorTarget& graphic, Color color, float duration) {
    return TweenManager::Get().Add(
        std::make_unique<detail::ColorTweener>(owner, graphic, color, false, duration));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                 float duration) {
    // Both callables are moved into the tweener, so what they capture by value lives as long as it
    // does. No owner is passed, so the tween is linked to an object only if the caller chains
    // SetTarget. Unlike transform tweeners, this kind is not pooled, so each call allocates.
    return TweenManager::Get().Add(
        std::make_unique<detail::FloatTweener>(std::move(getter), std::move(setter), endValue, duration));
}

// Goes through Get, so this can be the call that creates the manager.
Sequence Tweens::CreateSequence() {
    return TweenManager::Get().AddSequence();
}

int Tweens::Kill(const Object* target, bool complete) {
    // Uses Find so that a kill before the first tween, or after the manager is gone, returns 0
    // without creating one. A null target also returns 0.
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->KillTarget(target, complete) : 0;
}

// The result counts top-level tweens only: a sequence holding three children adds one, not three.
int Tweens::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

// A sequence counts once however many of its children are linked to the target, and a null target
// gives 0.
int Tweens::Count(const Object* target) {
    const TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->CountTarget(target) : 0;
}

}  // namespace engine
