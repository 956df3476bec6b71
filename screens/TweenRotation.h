// Turns its object from the Euler angles `from` to `to`: by spherical interpolation with
// `quaternionLerp`, else angle by angle.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "screens/UITweener.h"

class TweenRotation : public UITweener {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    bool quaternionLerp = false;

    [[nodiscard]] engine::Transform* cachedTransform();
    [[nodiscard]] engine::Quaternion value() { return cachedTransform()->GetLocalRotation(); }
    void value(engine::Quaternion rotation) { cachedTransform()->SetLocalRotation(rotation); }

    void SetStartToCurrentValue() override { from = value().EulerAngles(); }
    void SetEndToCurrentValue() override { to = value().EulerAngles(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Transform> mTrans;
};

ENGINE_COMPONENT(TweenRotation, UITweener, from, to, quaternionLerp);
