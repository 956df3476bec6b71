/*
 * Blends the scale between two ends and writes it to the object's local scale.
 */
#include "screens/TweenScale.h"

engine::Transform* TweenScale::cachedTransform() {
    if (mTrans.Get() == nullptr) mTrans = GetTransform();
    return mTrans.Get();
}

void TweenScale::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    const float keep = 1.0f - factor;
    // Starting from the current scale keeps the axes that a single-axis type does not drive. With
    // _aloneX from 1 to 2, a factor of 0.5 sets x to 1.5 and leaves y and z.
    engine::Vector3 scale = value();
    switch (scaleType) {
        case TweenScaleType::_aloneX:
            scale.x = from.x * keep + to.x * factor;
            break;
        case TweenScaleType::_aloneY:
            scale.y = from.y * keep + to.y * factor;
            break;
        case TweenScaleType::NON:
            scale = from * keep + to * factor;
            break;
    }
    value(scale);
}
