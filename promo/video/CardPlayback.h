// What a promotion video card and the single-card player share: the card's video player
// and its picture, the decoration frames, the choice of the next cached video, the tap.
// Main thread; the player decodes on its own worker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "platform/video/VideoPlayer.h"

namespace Orbivo {

// Positions shared by every card of one kind.
struct CardRotation {
    int _playCount = 0;
    size_t _currentCacheVideoIndex = 0;
    int _leftCountToChangeUi = 0;
    size_t _currentUiIndex = 0;
};

class CardPlayback {
public:
    CardPlayback();
    ~CardPlayback();
    CardPlayback(const CardPlayback&) = delete;
    CardPlayback& operator=(const CardPlayback&) = delete;

    // Wake-up: the card's own button (made untappable) and its content.
    void Attach(engine::GameObject* card, engine::Handle<engine::GameObject> content,
                std::vector<engine::Handle<engine::GameObject>> frames);

    // Chooses the next cached video in rotation and prepares it; false when none could
    // be chosen (no cached video, or the one due was lost and dropped).
    bool PrepareVideo(CardRotation& rotation, int playCountToChangeUi);
    // Plays the prepared video again from its start (the single card's next play).
    void Restart();
    // Hides the picture, stops the animator and the player, makes the card untappable.
    void Stop();
    // The tap's logs and link; `pageName` empty leaves it out of the logs.
    void Tap(const std::string& pageName);
    // Steps the player; shows the picture once the first one is decoded.
    void Update(double now, bool stopped);
    void SetTappable(bool tappable);

    [[nodiscard]] bool IsPrepared() const { return m_prepared; }
    [[nodiscard]] bool IsPreparing() const { return m_preparing; }
    [[nodiscard]] bool IsPlaying() const { return m_player && m_player->IsPlaying(); }
    [[nodiscard]] platform::video::VideoPlayer* Player() const { return m_player.get(); }
    [[nodiscard]] engine::GameObject* CurrentUi() const { return m_currentUi.Get(); }

    std::string _link;
    std::string _title;
    std::string _packageName;
    std::string _videoClickedClickName;
    std::string _playVideoClickName;

private:
    void ChangeUi(CardRotation& rotation, int playCountToChangeUi);

    std::unique_ptr<platform::video::VideoPlayer> m_player;
    engine::Handle<engine::Button> m_button;
    engine::Handle<engine::GameObject> m_content;
    std::vector<engine::Handle<engine::GameObject>> m_frames;
    engine::Handle<engine::GameObject> m_currentUi;
    engine::Handle<engine::Animator> m_animator;
    std::string m_clip;
    bool m_preparing = false;
    bool m_prepared = false;
};

}  // namespace Orbivo
