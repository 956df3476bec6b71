// The health bar that floats over an actor on the game's view root: a segmented bar
// with tick marks between its segments, a main bar, a lag bar that follows a loss
// slowly, a heal bar that shows a gain at once, and "hp/max". The HUD's boss bar is the
// same component without a target: it neither follows nor animates.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

class UIItemBlood : public engine::Behaviour {
public:
    static constexpr std::string_view kImageChild = "Image";
    static constexpr std::string_view kLagImageChild = "ImageLT";
    static constexpr std::string_view kTextChild = "Text";
    static constexpr float kFirstWidth = 200.0f;  // UI units of a bar set up afresh
    static constexpr float kFirstGridNum = 6.0f;  // segments of a bar set up afresh
    static constexpr float kGrowLimit = 1.5f;     // a bar grows to 1.5 times its first maximum
    static constexpr float kFramePadding = 10.0f;

    // Follows `newTarget` raised by `newHeight`; the next SetMaxValue starts afresh.
    void SetTarget(engine::Transform* newTarget, float newHeight);
    // Sizes the bar for a maximum: afresh with init, else grown from the first maximum.
    void SetMaxValue(float max, bool init);
    // Shows hp of max (whole numbers). Before any SetMaxValue it sets the bar up for max.
    void SetValue(float hp, float max);
    // Sets the object's active state when it differs from its state in the hierarchy.
    static void SetActive(engine::GameObject* object, bool active);

    // Moves the bar over its target's screen point (the UI camera's world point of it).
    void Follow();

    engine::Handle<engine::Transform> target;
    engine::Vector3 _mainCameraPos;
    engine::Handle<engine::UIImage> pic_Blood;
    engine::Handle<engine::UIImage> pic_LTBlood;
    engine::Handle<engine::Text> label_Blood;
    float height = 0.0f;
    engine::Handle<engine::GameObject> preScale;
    engine::Handle<engine::Transform> parentScale;
    std::vector<engine::Handle<engine::GameObject>> listScale;
    engine::Handle<engine::Slider> slider_HP;
    engine::Handle<engine::Slider> slider_LT;
    engine::Handle<engine::Slider> slider_Add;
    engine::Handle<engine::RectTransform> image_BG;
    float defScale = kFirstWidth;
    float defGridNum = kFirstGridNum;
    float defBloodValue = 100.0f;
    float defScaleValue = 0.0f;
    float save_SliderWidth = 0.0f;
    float save_MaxHP = -1.0f;
    float save_GridNum = 0.0f;  // carried; nothing reads it
    float curValue = 0.0f;
    float save_SliderValue = 0.0f;
    float delayTime = 0.1f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Animate(float delta);
    void LayOutTicks();
    engine::Handle<engine::Canvas> m_canvas;  // the view root the bar is drawn on, found once
    // The parent's world-to-local matrix as of its change stamp: the bars' root stands
    // still, and inverting its matrix for every bar every frame was most of the follow.
    engine::Handle<engine::Transform> m_inverseOf;
    std::uint64_t m_inverseStamp = 0;
    engine::Matrix4x4 m_parentInverse;
    char m_label[32] = {};
};

ENGINE_COMPONENT(UIItemBlood, engine::Behaviour, height, preScale, parentScale, slider_HP, slider_LT,
                 slider_Add, image_BG);
