// Zero offsets after the size leave the rectangle covering its parent's area exactly.
#include "framework/UIAdpaterSizeForHeight.h"

#include "engine/core/Screen.h"

using namespace engine;

void UIAdpaterSizeForHeight::Adapter() {
    if (!self) self = RectTransform::Of(GetGameObject());
    RectTransform* rect = self.Get();
    if (rect == nullptr) return;
    rect->SetSizeDelta(Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    rect->SetOffsetMin(Vector2(0.0f, 0.0f));
    rect->SetOffsetMax(Vector2(0.0f, 0.0f));
}
