// Tweens of values outside the transform: a graphic's colour or alpha through
// ITweenColorTarget, and a float through a getter and a setter.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class ColorTweener final : public TweenCore {
public:
    // `owner` is the engine object that implements `graphic`; the graphic is used only
    // while the owner lives. With `alphaOnly`, only end.a is used and rgb is left alone.
    ColorTweener(const Object& owner, ITweenColorTarget& graphic, Color end, bool alphaOnly,
                 float durationSeconds);

protected:
    bool Capture() override;
    bool ApplyLoopTime(double loopTime) override;

private:
    ITweenColorTarget* m_graphic;
    Color m_start;
    Color m_end;
    bool m_alphaOnly;
};

class FloatTweener final : public TweenCore {
public:
    FloatTweener(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float durationSeconds);

protected:
    bool Capture() override;
    bool ApplyLoopTime(double loopTime) override;

private:
    std::function<float()> m_getter;
    std::function<void(float)> m_setter;
    float m_start = 0.0f;
    float m_end;
};

}  // namespace engine::detail
