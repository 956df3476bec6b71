// The full-window ad the desktop back end shows for a rewarded video, as a phone shows
// its ad activity in front of the game: the clip, "Reward in N s" and a close button
// that is always there. The reward is earned when the count-down ends; closing earlier
// earns nothing. While a front is open the runners step it instead of ticking the game,
// and the application is paused from its opening to its closing. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "platform/video/VideoPlayer.h"

namespace engine {
class RenderDevice;
}

namespace platform::ads {

class AdFront {
public:
    struct Hooks {
        std::function<void()> rewardEarned;  // once, when the count-down ends
        std::function<void()> closed;        // once, after the front is gone
    };

    AdFront(std::filesystem::path clip, double rewardSeconds, Hooks hooks);
    ~AdFront();
    AdFront(const AdFront&) = delete;
    AdFront& operator=(const AdFront&) = delete;

    // Puts `front` in front of the game (pausing the application); false when one is open.
    static bool Open(std::unique_ptr<AdFront> front);
    // The open front, or null.
    [[nodiscard]] static AdFront* Active();
    // Closes the open front as its close button does.
    static void CloseActive();
    // Closes it without telling anyone (the back end going away).
    static void DiscardActive();

    void Step(double seconds);
    // A tap at `point` (pixels, y up) on a surface of `width` x `height`; true when it hit
    // the close button, which closes the front.
    bool Tap(engine::Vector2 point, int width, int height);
    void Draw(engine::RenderDevice& device) const;

    [[nodiscard]] static engine::Rect CloseButtonRect(int width, int height);
    [[nodiscard]] static engine::Rect ClipRect(int width, int height);
    [[nodiscard]] int SecondsLeft() const;
    [[nodiscard]] bool IsRewardEarned() const { return m_rewardEarned; }
    [[nodiscard]] std::string CountdownText() const;
    [[nodiscard]] const video::VideoPlayer& Player() const { return m_player; }

private:
    std::filesystem::path m_clip;
    double m_rewardSeconds;
    Hooks m_hooks;
    double m_elapsed = 0.0;
    bool m_rewardEarned = false;
    bool m_clipFailed = false;
    video::VideoPlayer m_player;
};

// What the runners do each frame while an ad is in front: false when none is open (tick
// the game then), true after stepping the open front by `seconds`.
bool StepAdInFront(double seconds);

}  // namespace platform::ads
