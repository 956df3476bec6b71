/*
 * Writes a local rotation for each tween step, blended in one of two ways.
 */
#include "screens/TweenRotation.h"

engine::Transform* TweenRotation::cachedTransform() {
    if (mTrans.Get() == nullptr) mTrans = GetTransform();
    return mTrans.Get();
}

void TweenRotation::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    if (quaternionLerp) {
        value(engine::Quaternion::Slerp(engine::Quaternion::Euler(from), engine::Quaternion::Euler(to),
                                        factor));
    } else {
        // Blending the angles themselves can make long or full turns: 350 to 10 passes 180
        // halfway, and 0 to 360 is a whole turn although both ends are the same orientation.
        value(engine::Quaternion::Euler(from * (1.0f - factor) + to * factor));
    }
}
