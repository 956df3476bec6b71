/*
 * Runs one full-window ad at a time, kept in a single slot together with the id of its overlay.
 * Open fills the slot, starts the clip, adds the overlay and pauses the application; CloseActive
 * and DiscardActive empty it and resume, but only CloseActive runs the closed hook. In between,
 * Step advances the count-down and the clip from the same elapsed time, and the overlay draws
 * whichever front is active. Tap may destroy the very front it is called on.
 */
#include "platform/ads/AdFront.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"

namespace platform::ads {

namespace {

// Above every overlay of the game, so screenshots show the ad in front as the window does.
constexpr int kOverlayOrder = 1 << 20;

const engine::Color kBackdrop{0.05f, 0.08f, 0.18f};
const engine::Color kStrip{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kText{1.0f, 1.0f, 1.0f};
const engine::Color kCloseFill{0.95f, 0.95f, 0.95f};
const engine::Color kCloseCross{0.1f, 0.1f, 0.15f};

struct OpenFront {
    std::unique_ptr<AdFront> front;
    int overlay = -1;
};

OpenFront& Slot() {
    static OpenFront slot;
    return slot;
}

// Takes the front out of its slot first, so what the hooks do may open the next one.
std::unique_ptr<AdFront> TakeActive() {
    OpenFront& slot = Slot();
    if (slot.overlay >= 0) engine::RenderPipeline::RemoveOverlay(slot.overlay);
    slot.overlay = -1;
    return std::move(slot.front);
}

}  // namespace

AdFront::AdFront(std::filesystem::path clip, double rewardSeconds, Hooks hooks)
    : m_clip(std::move(clip)), m_rewardSeconds(rewardSeconds), m_hooks(std::move(hooks)) {
    // A clip that fails leaves just the backdrop behind the strip and the button; the count-down
    // does not depend on it, so the reward can still be earned.
    m_player.SetListener([this](video::VideoEvent event) {
        if (event == video::VideoEvent::Error) m_clipFailed = true;
    });
}

AdFront::~AdFront() = default;

bool AdFront::Open(std::unique_ptr<AdFront> front) {
    OpenFront& slot = Slot();
    // A refused front is destroyed on return, without its hooks being run.
    if (slot.front) return false;
    slot.front = std::move(front);
    slot.front->m_player.Play(slot.front->m_clip, 0.0);
    slot.overlay = engine::RenderPipeline::AddScreenOverlay(
        [](engine::RenderDevice& device) {
            if (AdFront* active = Active()) active->Draw(device);
        },
        kOverlayOrder);
    engine::Application::NotifyPause(true);
    return true;
}

AdFront* AdFront::Active() {
    return Slot().front.get();
}

void AdFront::CloseActive() {
    std::unique_ptr<AdFront> front = TakeActive();
    if (!front) return;
    // The hooks leave the front before it is destroyed, and closed runs last, when the slot is
    // empty and the application is resumed, so it may open another ad.
    Hooks hooks = std::move(front->m_hooks);
    front.reset();
    engine::Application::NotifyPause(false);
    if (hooks.closed) hooks.closed();
}

void AdFront::DiscardActive() {
    if (TakeActive()) engine::Application::NotifyPause(false);
}

void AdFront::Step(double seconds) {
    m_elapsed += seconds;
    m_player.Update(m_elapsed);
    // The tolerance absorbs rounding in the sum: ten steps of 0.1 add up to 0.9999999999999999,
    // which still reaches a count-down of 1.
    if (!m_rewardEarned && m_elapsed + 1e-9 >= m_rewardSeconds) {
        m_rewardEarned = true;
        if (m_hooks.rewardEarned) m_hooks.rewardEarned();
    }
}

int AdFront::SecondsLeft() const {
    // Rounds up: 5 s less 0.8 s elapsed leaves 4.2, shown as 5. The small subtraction keeps a
    // remainder a hair above 4 from showing as 5, and the maximum holds the result at 0 after the
    // end.
    return std::max(0, static_cast<int>(std::ceil(m_rewardSeconds - m_elapsed - 1e-9)));
}

std::string AdFront::CountdownText() const {
    if (m_rewardEarned) return "Reward earned";
    return "Reward in " + std::to_string(SecondsLeft()) + " s";
}

engine::Rect AdFront::CloseButtonRect(int width, int height) {
    // For 540 x 960 the side is round(59.4) = 59 and the margin round(17.7) = 18, so the button
    // starts at (463, 883), in the top right corner with y up.
    const float side = std::round(static_cast<float>(std::min(width, height)) * 0.11f);
    const float margin = std::round(side * 0.3f);
    return {static_cast<float>(width) - side - margin, static_cast<float>(height) - side - margin, side,
            side};
}

engine::Rect AdFront::ClipRect(int width, int height) {
    // The clip keeps its portrait shape, centred; what is left stays the backdrop.
    const float scale = std::min(static_cast<float>(width) / 540.0f, static_cast<float>(height) / 960.0f);
    const float clipWidth = 540.0f * scale;
    const float clipHeight = 960.0f * scale;
    return {(static_cast<float>(width) - clipWidth) / 2.0f, (static_cast<float>(height) - clipHeight) / 2.0f,
            clipWidth, clipHeight};
}

bool AdFront::Tap(engine::Vector2 point, int width, int height) {
    if (!CloseButtonRect(width, height).Contains(point)) return false;
    // CloseActive destroys this object, so no member may be touched after it.
    if (Active() == this) {
        CloseActive();
    }
    return true;
}

void AdFront::Draw(engine::RenderDevice& device) const {
    const int width = device.GetWidth();
    const int height = device.GetHeight();
    device.FillRect({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, kBackdrop);
    if (const auto& texture = m_player.GetTexture(); texture && !m_clipFailed) {
        device.DrawTexture(*texture, ClipRect(width, height));
    }
    const float stripHeight = std::round(static_cast<float>(height) * 0.08f);
    device.FillRect({0.0f, static_cast<float>(height) - stripHeight, static_cast<float>(width), stripHeight},
                    kStrip);
    if (const auto font = engine::Font::Default()) {
        const float size = std::round(stripHeight * 0.45f);
        device.DrawText(*font, size,
                        {stripHeight * 0.3f, static_cast<float>(height) - (stripHeight - size) / 2.0f},
                        CountdownText(), kText);
    }
    // Drawn after the strip because the two overlap in the top right corner.
    const engine::Rect close = CloseButtonRect(width, height);
    const engine::Vector2 centre{close.x + close.width / 2.0f, close.y + close.height / 2.0f};
    device.FillCircle(centre, close.width / 2.0f, kCloseFill);
    const float arm = close.width * 0.22f;
    const float thickness = std::max(2.0f, close.width * 0.09f);
    device.DrawLine({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, kCloseCross,
                    thickness);
    device.DrawLine({centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, kCloseCross,
                    thickness);
}

bool StepAdInFront(double seconds) {
    AdFront* front = AdFront::Active();
    if (front == nullptr) return false;
    front->Step(seconds);
    return true;
}

}  // namespace platform::ads
