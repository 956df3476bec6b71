// What a graphic offers so that colour and alpha tweens can drive it without the tween
// package knowing the UI: the UI's graphics (and any renderer) implement this pair.
#pragma once

#include "engine/math/Color.h"

namespace engine {

class ITweenColorTarget {
public:
    virtual ~ITweenColorTarget() = default;
    [[nodiscard]] virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

}  // namespace engine
