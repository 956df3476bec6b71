// Fits a canvas designed for a reference resolution (the game's 1080 x 1920 portrait) to
// the screen: the scale factor is the screen's width ratio, its height ratio, a blend of
// the two (blended logarithmically, so that halving one ratio and doubling the other
// cancels out), or the smaller or larger ratio. Sits on the canvas's object.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  // blend by matchWidthOrHeight
        Expand,              // the whole reference area stays visible (the smaller ratio)
        Shrink               // the reference area covers the screen (the larger ratio)
    };

    // Screen pixels per canvas unit for a screen of that size in pixels.
    [[nodiscard]] float ComputeScaleFactor(Vector2 screenSize) const;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};  // canvas units of the design
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 follows the width, 1 the height
    float scaleFactor = 1.0f;         // ConstantPixelSize only
};

template <>
struct EnumNames<CanvasScaler::ScaleMode> {
    static constexpr std::pair<std::string_view, CanvasScaler::ScaleMode> values[] = {
        {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
        {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};
};
template <>
struct EnumNames<CanvasScaler::ScreenMatchMode> {
    static constexpr std::pair<std::string_view, CanvasScaler::ScreenMatchMode> values[] = {
        {"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
        {"Expand", CanvasScaler::ScreenMatchMode::Expand},
        {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}};
};

ENGINE_COMPONENT(CanvasScaler, Behaviour, uiScaleMode, referenceResolution, screenMatchMode,
                 matchWidthOrHeight, scaleFactor);

}  // namespace engine
