/*
 * Advances a clamped or wrapped factor by a signed rate and passes the shaped result to the
 * subclass. Start, Update and Play all go through TweenStep, which waits out the delay, moves the
 * factor, applies the style and calls Sample. The sign of mAmountPerDelta is the direction, so
 * turning round means flipping it. A Once tween that passes an end disables itself and then runs
 * its finish callbacks, which may change the list or play the tween again.
 */
#include "screens/UITweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "screens/TweenLoop.h"
#include "screens/TweenOpen.h"

using engine::Time;

namespace {

// Ids start at 1, so a default-made delegate, with id 0, never equals one made from a callback.
// Copies keep their id and stay equal.
uint64_t NextDelegateId() {
    static uint64_t next = 0;
    return ++next;
}

// Four parabola pieces that settle at 1. For v 0.5 the second piece applies: 7.5625 * 0.045454² +
// 0.75 is about 0.766.
float Bounce(float v) {
    if (v < 0.363636f) return 7.5625f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

EventDelegate::EventDelegate(std::function<void()> callback, bool once)
    : call(std::move(callback)), oneShot(once), id(NextDelegateId()) {}

float UITweener::amountPerDelta() {
    // The rate is worked out again only when duration differs from the cached one, and the old
    // sign is kept so a reversed tween stays reversed. Duration 0.5 gives 2 per second; zero or
    // less gives 1000.
    if (duration != mDuration) {
        mDuration = duration;
        const float magnitude = duration > 0.0f ? 1.0f / duration : 1000.0f;
        mAmountPerDelta = std::abs(magnitude) * (mAmountPerDelta < 0.0f ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

void UITweener::tweenFactor(float value) {
    mFactor = std::clamp(value, 0.0f, 1.0f);
}

int UITweener::direction() {
    return amountPerDelta() < 0.0f ? -1 : 1;
}

void UITweener::Awake() {
    if (triggerType == TweentriggerType::_onOpen) {
        auto* opener = GetGameObject()->AddComponent<TweenOpen>();
        opener->InitTween(this);
        if (isPlayerPause) opener->AddPlayerPause();
    } else if (triggerType == TweentriggerType::_onClick) {
        if (auto* button = GetGameObject()->GetComponent<engine::Button>()) {
            // The button may outlive the tween, so the listener holds a handle and does nothing
            // once the tween is gone.
            engine::Handle<UITweener> self = this;
            button->onClick.AddListener([self] {
                if (UITweener* tween = self.Get()) tween->OnClick_Btn();
            });
        }
    }
    if (isNewLoop && GetGameObject()->GetComponent<TweenLoop>() == nullptr)
        GetGameObject()->AddComponent<TweenLoop>();
}

void UITweener::Start() {
    TweenStep();
}

void UITweener::Update() {
    TweenStep();
}

void UITweener::OnDisable() {
    // The next step takes a new start time and waits out the delay again; the factor keeps its
    // place.
    mStarted = false;
}

void UITweener::TweenStep() {
    const float delta = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float time = ignoreTimeScale ? Time::UnscaledTime() : Time::GetTime();
    if (!mStarted) {
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;

    // Without a duration the end is reached at once, even on a step without time (the
    // first frame, a paused game's scaled clock).
    if (duration == 0.0f) {
        mFactor = amountPerDelta() < 0.0f ? 0.0f : 1.0f;
    } else {
        mFactor += amountPerDelta() * delta;
    }
    if (style == Style::Loop) {
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            // The overshoot is reflected back: 1.2 becomes 0.8 and the direction flips, just as
            // -0.2 becomes 0.2 below.
            mFactor = 1.0f - Fraction(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = Fraction(-mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    // The tests are strict, so a timed tween that lands exactly on 1 finishes one step later, when
    // it passes it.
    if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
        mFactor = std::clamp(mFactor, 0.0f, 1.0f);
        Sample(mFactor, true);
        // A callback that turned the tween round must find it still running.
        if (duration == 0.0f || (mFactor == 1.0f && mAmountPerDelta > 0.0f) ||
            (mFactor == 0.0f && mAmountPerDelta < 0.0f))
            SetEnabled(false);
        // While this tween's own callbacks run, a callback that plays it to its end again doesn't
        // start a second run inside the first.
        if (current.Get().Get() != this) RunFinish();
    } else {
        Sample(mFactor, false);
    }
}

void UITweener::RunFinish() {
    // Kept so that a callback which finishes another tween gets this one back as current
    // afterwards.
    const engine::Handle<UITweener> before = current.Get();
    current = engine::Handle<UITweener>(this);
    // Callbacks may add new ones meanwhile: they land in the fresh list.
    mTemp.clear();
    mTemp.swap(onFinished);
    for (size_t i = 0; i < mTemp.size(); ++i) {
        const EventDelegate entry = mTemp[i];
        if (entry.call) entry.call();
        // Repeating entries go back after their run, unless a callback has already added the same
        // one, which would double it.
        if (!entry.oneShot && std::find(onFinished.begin(), onFinished.end(), entry) == onFinished.end())
            onFinished.push_back(entry);
    }
    mTemp.clear();
    if (engine::GameObject* receiver = eventReceiver.Get(); receiver != nullptr && !callWhenFinished.empty())
        receiver->SendMessage(callWhenFinished);
    current = before;
}

void UITweener::Play(bool forward) {
    // The call refreshes the rate for a changed duration before the sign is set.
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    SetEnabled(true);
    TweenStep();
}

void UITweener::Toggle() {
    // A tween stopped partway also heads back; only one at 0 goes forward. Unlike Play, no step is
    // taken here.
    if (mFactor > 0.0f) {
        mAmountPerDelta = -std::abs(amountPerDelta());
    } else {
        mAmountPerDelta = std::abs(amountPerDelta());
    }
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = 0.0f;
    // The start pose is applied at once, without waiting for the delay. The direction is left as
    // it was.
    Sample(mFactor, false);
}

void UITweener::OnClick_Btn() {
    // Play goes on from the current factor, so a finished tween standing at 1 would just finish
    // again without this reset.
    ResetToBeginning();
    Play(true);
}

float UITweener::Shape(float factor) const {
    float v = std::clamp(factor, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (method) {
        case Method::EaseIn:
            v = 1.0f - std::sin(0.5f * pi * (1.0f - v));
            if (steeperCurves) v *= v;
            break;
        case Method::EaseOut:
            v = std::sin(0.5f * pi * v);
            if (steeperCurves) {
                v = 1.0f - v;
                v = 1.0f - v * v;
            }
            break;
        case Method::EaseInOut:
            // At 0.25 this gives about 0.091. The steeper branch maps that to -1..1, squares the
            // distance from the nearer end and maps it back, giving about 0.017.
            v -= std::sin(2.0f * pi * v) / (2.0f * pi);
            if (steeperCurves) {
                v = v * 2.0f - 1.0f;
                const float sign = v < 0.0f ? -1.0f : 1.0f;
                v = 1.0f - std::abs(v);
                v = 1.0f - v * v;
                v = sign * v * 0.5f + 0.5f;
            }
            break;
        case Method::BounceIn:
            v = Bounce(v);
            break;
        case Method::BounceOut:
            // Bounce mirrored in both axes, so the small bounces come near factor 0 instead of
            // near 1.
            v = 1.0f - Bounce(1.0f - v);
            break;
        case Method::Linear:
            break;
    }
    // The curve works on the already eased value and its result isn't clamped, so a curve may
    // overshoot 0..1.
    if (animationCurve.Length() > 0) v = animationCurve.Evaluate(v);
    return v;
}

void UITweener::Sample(float factor, bool isFinished) {
    OnUpdate(Shape(factor), isFinished);
}

void UITweener::SetOnFinished(std::function<void()> callback) {
    SetOnFinished(EventDelegate(std::move(callback)));
}

void UITweener::SetOnFinished(const EventDelegate& callback) {
    onFinished.clear();
    onFinished.push_back(callback);
}

EventDelegate UITweener::AddOnFinished(std::function<void()> callback) {
    EventDelegate entry(std::move(callback));
    AddOnFinished(entry);
    return entry;
}

void UITweener::AddOnFinished(const EventDelegate& callback) {
    if (std::find(onFinished.begin(), onFinished.end(), callback) == onFinished.end())
        onFinished.push_back(callback);
}

void UITweener::RemoveOnFinished(const EventDelegate& callback) {
    std::erase(onFinished, callback);
    // The list being run keeps its length, so the loop over it stays in step.
    for (EventDelegate& pending : mTemp) {
        if (pending == callback) {
            pending.call = nullptr;
            pending.oneShot = true;
        }
    }
}
