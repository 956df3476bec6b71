// One scaling at start; the component stays switched off afterwards.
#include "framework/UIWidthScaler.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

void UIWidthScaler::SetWidthScaleSource(WidthScaleSource source) {
    s_source = std::move(source);
}

void UIWidthScaler::Start() {
    const float scale = s_source ? s_source() : 1.0f;
    GetTransform()->SetLocalScale(engine::Vector3::One() * scale);
    SetEnabled(false);
}
