/*
 * Runs one card's video from choice to tap. PrepareVideo takes the next cached clip, starts the
 * player and updates the decoration frame; Update steps the player and reveals the picture at the
 * first decoded frame; Stop hides it again. The positions in CardRotation come from the caller and
 * are advanced here, so cards that share one continue each other's sequence. m_preparing and
 * m_prepared tell whether the first frame is still awaited or has arrived.
 */
#include "promo/video/CardPlayback.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/OrbivoAndroidUtil.h"
#include "promo/video/VideoManager.h"

namespace Orbivo {

CardPlayback::CardPlayback() : m_player(std::make_unique<platform::video::VideoPlayer>()) {
    m_player->SetLooping(true);
}

CardPlayback::~CardPlayback() = default;

void CardPlayback::Attach(engine::GameObject* card, engine::Handle<engine::GameObject> content,
                          std::vector<engine::Handle<engine::GameObject>> frames) {
    m_content = std::move(content);
    m_frames = std::move(frames);
    if (auto* button = card->GetComponent<engine::Button>()) {
        m_button = engine::Handle<engine::Button>(button);
        // Untappable until SetTappable turns it on.
        button->SetInteractable(false);
    }
    // The first frame stands in until ChangeUi picks one.
    if (!m_currentUi && !m_frames.empty()) m_currentUi = m_frames.front();
}

void CardPlayback::SetTappable(bool tappable) {
    if (engine::Button* button = m_button.Get()) button->SetInteractable(tappable);
}

bool CardPlayback::PrepareVideo(CardRotation& rotation, int playCountToChangeUi) {
    // Cleared first, so after a failed choice Tap skips its first log entry and has no package
    // name.
    _videoClickedClickName.clear();
    _playVideoClickName.clear();
    _packageName.clear();
    const auto& paths = VideoManager::state->VideoPath;
    if (paths.Empty()) return false;
    // The index keeps growing and is wrapped by the count: with 3 clips, index 4 gives the key at
    // position 1.
    const std::string key = paths.KeyAt(rotation._currentCacheVideoIndex % paths.Count());
    // Advanced before the check, so a lost file does not hold up the rotation on the next call.
    ++rotation._currentCacheVideoIndex;
    if (!VideoManager::IsPlayable(key)) {
        VideoManager::FileLost(key);
        return false;
    }
    const auto& s = VideoManager::state.Get();
    _videoClickedClickName = std::string(ClickHelper::_20005);
    _playVideoClickName = std::string(ClickHelper::_20002);
    _packageName = s.packages.Find(key) ? *s.packages.Find(key) : std::string();
    _link = s.links.Find(key) ? *s.links.Find(key) : std::string();
    _title = s.titles.Find(key) ? *s.titles.Find(key) : std::string();
    m_clip = *paths.Find(key);
    m_prepared = false;
    m_preparing = true;
    m_player->Play(m_clip, engine::Time::UnscaledTime());
    // Comes after _title is set, since it writes the title into the frame.
    ChangeUi(rotation, playCountToChangeUi);
    return true;
}

void CardPlayback::ChangeUi(CardRotation& rotation, int playCountToChangeUi) {
    // With playCountToChangeUi at 3 and the counter at 0, calls 1, 4 and 7 switch the frame; the
    // calls between keep the current one.
    if (--rotation._leftCountToChangeUi <= 0) {
        rotation._leftCountToChangeUi = playCountToChangeUi;
        for (const auto& frame : m_frames) {
            if (engine::GameObject* object = frame.Get()) object->SetActive(false);
        }
        if (!m_frames.empty()) {
            m_currentUi = m_frames[rotation._currentUiIndex % m_frames.size()];
            ++rotation._currentUiIndex;
        }
    }
    engine::GameObject* current = m_currentUi.Get();
    if (current == nullptr) return;
    current->SetActive(true);
    if (auto* animator = current->GetComponentInChildren<engine::Animator>(true)) {
        m_animator = engine::Handle<engine::Animator>(animator);
        animator->SetEnabled(true);
    }
    if (engine::Transform* title = current->GetTransform()->Find("Title")) {
        if (auto* text = title->GetGameObject()->GetComponent<engine::Text>()) text->SetText(_title);
    }
}

void CardPlayback::Update(double now, bool stopped) {
    if (!m_player->IsPlaying()) return;
    m_player->Update(now);
    if (!m_preparing || m_player->FramesShown() == 0) return;
    m_preparing = false;
    m_prepared = true;
    // The card was stopped while the clip was still starting: the picture stays hidden and the
    // player ends here.
    if (stopped) {
        m_player->Stop();
        return;
    }
    if (engine::GameObject* content = m_content.Get()) {
        content->SetActive(true);
        if (auto* image = content->GetComponent<engine::RawImage>()) {
            image->texture = m_player->GetTexture();
            // The decoder's rows run from the top; the UI's texture rows from the bottom.
            image->uvRect = engine::Rect(0.0f, 1.0f, 1.0f, -1.0f);
        }
    }
}

// Replays m_clip without moving the rotation or the frame; does nothing before the first
// successful PrepareVideo.
void CardPlayback::Restart() {
    if (m_clip.empty()) return;
    m_prepared = false;
    m_preparing = true;
    m_player->Play(m_clip, engine::Time::UnscaledTime());
}

// Leaves m_clip as it is, so Restart can still play it afterwards.
void CardPlayback::Stop() {
    if (engine::GameObject* content = m_content.Get()) content->SetActive(false);
    if (engine::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
    if (m_player->IsPlaying()) m_player->Stop();
    m_preparing = false;
    SetTappable(false);
}

void CardPlayback::Tap(const std::string& pageName) {
    const ClickHelper::Text page = pageName.empty() ? ClickHelper::Text{} : ClickHelper::Text{pageName};
    if (!_videoClickedClickName.empty()) {
        ClickHelper::LogEvent(_videoClickedClickName, _title, _packageName, {}, {}, {}, page);
    }
    // Opened before the second event, which carries the result as text: "1", "0" or "-1".
    const int opened = OrbivoAndroidUtil::OpenUrl(_link);
    ClickHelper::LogEvent(std::string(ClickHelper::_20004), _title, _packageName, VideoManager::Label(),
                          std::to_string(opened), {}, page);
    // Recorded whatever the result of opening was.
    ClickHelper::RecordClickTime(_packageName, 1);
}

}  // namespace Orbivo
