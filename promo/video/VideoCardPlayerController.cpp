/*
 * Drives the playback of one card. Play counts requests down, prepares a video from the rotation
 * shared by the cards and logs it, while Update passes on the time and the stop flag that Play
 * clears and StopPlay raises. The page of the last request is kept as text, so that log entries
 * and a later tap can carry it.
 */
#include "promo/video/VideoCardPlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "promo/util/ClickHelper.h"
#include "promo/video/VideoManager.h"

namespace Orbivo {

void VideoCardPlayerController::Awake() {
    m_playback.Attach(GetGameObject(), VideoContent, UiFrames);
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
    if (engine::GameObject* content = VideoContent.Get()) content->SetActive(false);
}

void VideoCardPlayerController::Update() {
    m_playback.Update(engine::Time::UnscaledTime(), _stopVideoCalled);
}

void VideoCardPlayerController::Play(int page) {
    _pageIndex = std::to_string(page);
    // The counter starts at 0, so the first request makes it -1 and may play. While the service is
    // off it keeps falling and is not reset, so the card can play at the first request after the
    // service is on again.
    if (--_leftIntervalTimes >= 0 || !VideoManager::GetEnable()) return;
    ++rotation->_playCount;
    m_playback.SetTappable(true);
    _stopVideoCalled = false;
    const bool chosen = m_playback.PrepareVideo(rotation.Get(), playCountToChangeUi);
    ClickHelper::LogEvent(std::string(ClickHelper::_20001), m_playback._title, m_playback._packageName,
                          VideoManager::Label(), {}, VideoManager::GetInstalledPackages(), _pageIndex);
    if (chosen) {
        ClickHelper::LogEvent(m_playback._playVideoClickName, m_playback._title, m_playback._packageName, {},
                              {}, {}, _pageIndex);
    }
    // The interval starts again even when no video could be chosen.
    _leftIntervalTimes = VideoManager::PlayerIntervalTimes();
}

void VideoCardPlayerController::StopPlay() {
    _stopVideoCalled = true;
    m_playback.Stop();
}

void VideoCardPlayerController::OnClick() {
    m_playback.Tap(_pageIndex);
}

}  // namespace Orbivo
