// One scaling at start; the component stays switched off afterwards.
#include "framework/UIWidthScaler.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

void UIWidthScaler::Start() {
    const float scale = WidthScaleAll;
    GetTransform()->SetLocalScale(engine::Vector3::One() * scale);
    SetEnabled(false);
}
