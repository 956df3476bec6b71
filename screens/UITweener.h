// Base of the small component tweens of the screens and the boss entrance: a factor runs
// from 0 to 1 (or back) over `duration` after `delay`, is shaped by `method` and
// `animationCurve`, and handed to the subclass, which applies it to a position, a
// rotation or a scale. Trigger types let a template play a tween when its object is
// shown (`_onOpen`, through TweenOpen) or its button clicked (`_onClick`); `isNewLoop`
// puts it in the loop of the object's TweenLoop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

enum class TweentriggerType : int32_t {
    NON = 0,
    _selected = 1,
    _unSelect = 2,
    _onClick = 3,
    _onOpen = 4,
    _onRefresh = 5
};

// One finish callback. Equal by identity (the id its making gave it), so the one handed
// out by AddOnFinished removes exactly that entry.
struct EventDelegate {
    std::function<void()> call;
    bool oneShot = false;  // dropped after its first run
    uint64_t id = 0;

    EventDelegate() = default;
    EventDelegate(std::function<void()> callback, bool once = false);
    bool operator==(const EventDelegate& other) const { return id == other.id; }
};

class UITweener : public engine::Behaviour {
public:
    enum class Method : int32_t {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        BounceIn = 4,
        BounceOut = 5
    };
    enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };
    enum class TweenScaleType : int32_t { NON = 0, _aloneX = 1, _aloneY = 2 };

    // The tween whose finish callbacks are running, or none.
    static inline engine::ContextField<engine::Handle<UITweener>> current{};

    std::string audioName;  // a scene setting no step reads
    Method method = Method::Linear;
    Style style = Style::Once;
    TweentriggerType triggerType = TweentriggerType::NON;
    bool isNewLoop = false;
    bool isPlayerPause = false;
    int32_t triggerGroup = 0;  // a scene setting no step reads
    engine::AnimationCurve animationCurve{
        {engine::Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, engine::Keyframe{1.0f, 1.0f, 1.0f, 0.0f}}};
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int32_t tweenGroup = 0;
    std::vector<EventDelegate> onFinished;
    engine::Handle<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
    std::vector<EventDelegate> mTemp;

    // The factor change per second, its sign the direction; recomputed when `duration` changed.
    float amountPerDelta();
    [[nodiscard]] float tweenFactor() const { return mFactor; }
    void tweenFactor(float value);
    // -1 while playing in reverse, else 1.
    int direction();

    void Play(bool forward);
    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    void ResetToBeginning();
    void OnClick_Btn();
    // Shapes the factor by method and curve and hands it to OnUpdate.
    void Sample(float factor, bool isFinished);
    // The shaping alone.
    [[nodiscard]] float Shape(float factor) const;

    void SetOnFinished(std::function<void()> callback);
    void SetOnFinished(const EventDelegate& callback);
    EventDelegate AddOnFinished(std::function<void()> callback);
    void AddOnFinished(const EventDelegate& callback);
    void RemoveOnFinished(const EventDelegate& callback);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // One per-frame step; the engine calls it through Update, Play calls it at once.
    void TweenStep();

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void RunFinish();
};

template <>
struct engine::EnumNames<UITweener::Method> {
    static constexpr std::pair<std::string_view, UITweener::Method> values[] = {
        {"Linear", UITweener::Method::Linear},     {"EaseIn", UITweener::Method::EaseIn},
        {"EaseOut", UITweener::Method::EaseOut},   {"EaseInOut", UITweener::Method::EaseInOut},
        {"BounceIn", UITweener::Method::BounceIn}, {"BounceOut", UITweener::Method::BounceOut}};
};
template <>
struct engine::EnumNames<UITweener::Style> {
    static constexpr std::pair<std::string_view, UITweener::Style> values[] = {
        {"Once", UITweener::Style::Once},
        {"Loop", UITweener::Style::Loop},
        {"PingPong", UITweener::Style::PingPong}};
};
template <>
struct engine::EnumNames<TweentriggerType> {
    static constexpr std::pair<std::string_view, TweentriggerType> values[] = {
        {"NON", TweentriggerType::NON},
        {"_selected", TweentriggerType::_selected},
        {"_unSelect", TweentriggerType::_unSelect},
        {"_onClick", TweentriggerType::_onClick},
        {"_onOpen", TweentriggerType::_onOpen},
        {"_onRefresh", TweentriggerType::_onRefresh}};
};
template <>
struct engine::EnumNames<UITweener::TweenScaleType> {
    static constexpr std::pair<std::string_view, UITweener::TweenScaleType> values[] = {
        {"NON", UITweener::TweenScaleType::NON},
        {"_aloneX", UITweener::TweenScaleType::_aloneX},
        {"_aloneY", UITweener::TweenScaleType::_aloneY}};
};

ENGINE_COMPONENT(UITweener, engine::Behaviour, audioName, method, style, triggerType, isNewLoop,
                 isPlayerPause, triggerGroup, animationCurve, ignoreTimeScale, delay, duration, steeperCurves,
                 tweenGroup, eventReceiver, callWhenFinished);
