/*
 * Reads and writes the object's position in the space chosen by worldSpace, so captured ends and
 * animated values use the same coordinates.
 */
#include "screens/TweenPosition.h"

engine::Transform* TweenPosition::cachedTransform() {
    if (mTrans.Get() == nullptr) mTrans = GetTransform();
    return mTrans.Get();
}

engine::Vector3 TweenPosition::value() {
    engine::Transform* self = cachedTransform();
    return worldSpace ? self->GetPosition() : self->GetLocalPosition();
}

void TweenPosition::value(engine::Vector3 position) {
    engine::Transform* self = cachedTransform();
    if (worldSpace) {
        self->SetPosition(position);
    } else {
        self->SetLocalPosition(position);
    }
}

void TweenPosition::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    // From 0 to 10, a factor of 0.25 gives 2.5. The factor is not clamped here, so a value above 1
    // overshoots `to`.
    value(from * (1.0f - factor) + to * factor);
}
