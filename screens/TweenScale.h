// Scales its object from `from` to `to`; `_aloneX` or `_aloneY` drive one axis only and
// leave the others as they are.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "screens/UITweener.h"

class TweenScale : public UITweener {
public:
    TweenScaleType scaleType = TweenScaleType::NON;
    engine::Vector3 from{1.0f, 1.0f, 1.0f};
    engine::Vector3 to{1.0f, 1.0f, 1.0f};
    bool updateTable = false;  // a scene setting no step reads

    [[nodiscard]] engine::Transform* cachedTransform();
    [[nodiscard]] engine::Vector3 value() { return cachedTransform()->GetLocalScale(); }
    void value(engine::Vector3 scale) { cachedTransform()->SetLocalScale(scale); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Transform> mTrans;
};

ENGINE_COMPONENT(TweenScale, UITweener, scaleType, from, to, updateTable);
