/*
 * Plays one promotion video on request. Play asks for a list refresh, counts down the shared
 * interval and then either restarts the video already made ready or prepares a new one. Update
 * hands the time and the stop flag to the playback. StopPlay raises that flag, stops the playback
 * and records whether the following video could be prepared, which the next Play reads.
 */
#include "promo/video/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "promo/util/ClickHelper.h"
#include "promo/video/VideoManager.h"

namespace Orbivo::Video {

void PlayerController::Awake() {
    Singleton<PlayerController>::Awake();
    m_playback.Attach(GetGameObject(), VideoContent, UiFrames);
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
    if (engine::GameObject* content = VideoContent.Get()) content->SetActive(false);
}

void PlayerController::Update() {
    m_playback.Update(engine::Time::UnscaledTime(), _stopVideoCalled);
}

void PlayerController::LogPlay() {
    ClickHelper::LogEvent(std::string(ClickHelper::_20001), m_playback._title, m_playback._packageName,
                          VideoManager::Label(), {}, VideoManager::GetInstalledPackages());
    ClickHelper::LogEvent(m_playback._playVideoClickName, m_playback._title, m_playback._packageName);
}

void PlayerController::Play() {
    VideoManager::GetVideo();
    // The counter drops on each request, before the service is asked. From 1, the first request
    // gives 0 and is skipped, and the second gives -1 and may play. An interval of 2 then skips
    // two requests and lets the third through.
    if (--_leftIntervalTimes.Get() >= 0 || !VideoManager::GetEnable()) return;
    _stopVideoCalled = false;
    if (_isPrepareCalled && (m_playback.IsPrepared() || m_playback.IsPreparing())) {
        m_playback.Restart();
    } else {
        // A failed preparation leaves the counter below zero, so the next request tries again
        // without waiting out an interval.
        if (!m_playback.PrepareVideo(rotation.Get(), PlayCountToChangeUi)) return;
        _isPrepareCalled = true;
    }
    ++rotation->_playCount;
    m_playback.SetTappable(true);
    LogPlay();
    _leftIntervalTimes = VideoManager::PlayerIntervalTimes();
}

void PlayerController::StopPlay() {
    _stopVideoCalled = true;
    m_playback.Stop();
    // The next video is made ready at once, so the next play starts without waiting.
    _isPrepareCalled = m_playback.PrepareVideo(rotation.Get(), PlayCountToChangeUi);
}

void PlayerController::OnClick() {
    m_playback.Tap({});
}

}  // namespace Orbivo::Video
