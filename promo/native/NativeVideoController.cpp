/*
 * Runs one looping promotion video on a canvas that stays hidden until there is a picture to show.
 * ShouldShowNativeVideoPage must come before Play, because it stores the chosen video in _info,
 * and Play starts nothing without it. Update then reveals the canvas, and StopPlay hides it. They
 * share fromLastShowCount, which spaces the showings: a refusal by interval or page and a stop
 * raise it, and a reveal resets it.
 */
#include "promo/native/NativeVideoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "promo/native/NativeVideoManager.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/OrbivoAndroidUtil.h"

namespace Orbivo {

NativeVideoController::NativeVideoController() : m_player(std::make_unique<platform::video::VideoPlayer>()) {
    m_player->SetLooping(true);
}

NativeVideoController::~NativeVideoController() = default;

void NativeVideoController::Awake() {
    if (videoButton) videoButton->onClick.AddListener([this] { OnClick(); });
}

void NativeVideoController::Start() {
    ShowVideo(false);
}

void NativeVideoController::ShowVideo(bool visible) {
    if (engine::RawImage* canvas = videoCanvas.Get()) {
        canvas->GetGameObject()->SetActive(visible);
        canvas->raycastTarget = visible;
    }
    if (engine::Button* button = videoButton.Get()) button->SetInteractable(visible);
}

bool NativeVideoController::ShouldShowNativeVideoPage(int page) {
    ClickHelper::LogEvent(std::string(ClickHelper::_40001));
    // With an interval of 2 and the starting count of 1, two calls are refused (2 >= 1, 2 >= 2)
    // and the third passes at count 3. A call refused for its page counts as well.
    if (NativeVideoManager::IntervalNumber() >= fromLastShowCount || !NativeVideoManager::GetEnable(page)) {
        ++fromLastShowCount;
        return false;
    }
    _info = NativeVideoManager::GetVideoInfo();
    return _info.has_value();
}

void NativeVideoController::Play() {
    ClickHelper::LogEvent(std::string(ClickHelper::_40002));
    if (!_info) return;
    _packageName = _info->Package;
    _link = _info->JumpLink;
    _title = _info->Titles;
    m_preparing = true;
    m_player->Play(_info->VideoPath, engine::Time::UnscaledTime());
}

void NativeVideoController::Update() {
    if (!m_player->IsPlaying()) return;
    m_player->Update(engine::Time::UnscaledTime());
    // The canvas waits for the first frame; clearing m_preparing then makes the reveal happen once
    // per Play.
    if (!m_preparing || m_player->FramesShown() == 0) return;
    m_preparing = false;
    ShowVideo(true);
    if (engine::RawImage* canvas = videoCanvas.Get()) {
        canvas->texture = m_player->GetTexture();
        // The decoder's rows run from the top; the UI's texture rows from the bottom.
        canvas->uvRect = engine::Rect(0.0f, 1.0f, 1.0f, -1.0f);
    }
    fromLastShowCount = 0;
}

void NativeVideoController::StopPlay() {
    m_player->Stop();
    m_preparing = false;
    ShowVideo(false);
    ++fromLastShowCount;
}

void NativeVideoController::OnClick() {
    ClickHelper::LogEvent(std::string(ClickHelper::_40003));
    if (_info && !_info->JumpLink.empty()) OrbivoAndroidUtil::OpenUrl(_info->JumpLink);
}

}  // namespace Orbivo
