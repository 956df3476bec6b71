// Stretches its rectangle exactly over its parent, whatever the screen's shape.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIAdapter.h"

class UIAdpaterSizeForHeight : public UIAdapter {
public:
    // Size := the screen in pixels, then both offsets := zero.
    void Adapter() override;

private:
    engine::Handle<engine::RectTransform> self;  // its own rectangle, found on first use
};

ENGINE_COMPONENT(UIAdpaterSizeForHeight, UIAdapter);
