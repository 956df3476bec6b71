// Moves its object from `from` to `to` (local unless `worldSpace`) as the tween's value runs.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "screens/UITweener.h"

class TweenPosition : public UITweener {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    bool worldSpace = false;

    [[nodiscard]] engine::Transform* cachedTransform();
    [[nodiscard]] engine::Vector3 value();
    void value(engine::Vector3 position);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Transform> mTrans;
};

ENGINE_COMPONENT(TweenPosition, UITweener, from, to, worldSpace);
