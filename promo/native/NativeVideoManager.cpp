/*
 * Hands out the next promotion video from one lazily built list. The other methods reach that list
 * through Message(), which creates it on first use. GetEnable tests whether a page may show a
 * video, and GetVideoInfo then takes a turn in the rotation, so calling it is not a mere look: it
 * moves the index on.
 */
#include "promo/native/NativeVideoManager.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "promo/util/CloudHelper.h"

namespace Orbivo {

VideoCloudAttributeMessage::Key NativeVideoManager::Keys() {
    VideoCloudAttributeMessage::Key key;
    key.KeyForSwitch = CloudHelper::PROMOTE_GAME_YSAD_ENABLE;
    key.KeyForPackage = CloudHelper::PROMOTE_GAME_YSAD_PACKAGE;
    key.KeyForJumpLink = CloudHelper::PROMOTE_GAME_YSAD_PKG_URL_FORMAT;
    key.KeyForChanel = CloudHelper::PROMOTE_GAME_YSAD_PKG_URL_CHANNEL;
    key.KeyForVideoUrl = CloudHelper::PROMOTE_GAME_YSAD_VIDEO_URL;
    key.KeyForTitle = CloudHelper::PROMOTE_GAME_YSAD_TEXT_TITLE;
    key.KeyForImage = CloudHelper::PROMOTE_GAME_YSAD_IMAGE_URL;
    key.KeyForIntervalTimes = CloudHelper::PROMOTE_GAME_YSAD_SHOW_INTERVAL;
    key.KeyForPage = CloudHelper::PROMOTE_GAME_YSAD_VIDEO_COORD;
    return key;
}

VideoCloudAttributeMessage& NativeVideoManager::Message() {
    auto& message = _message.Get();
    if (!message) {
        const auto folder = std::filesystem::path(engine::Application::PersistentDataPath()) / kFolder;
        message = std::make_shared<VideoCloudAttributeMessage>(folder.string(), Keys());
    }
    return *message;
}

bool NativeVideoManager::GetEnable(int page) {
    VideoCloudAttributeMessage& message = Message();
    return message.Switch() && page == message.ShouldShowPageId && !message.VideoPath.Empty();
}

std::optional<VideoCloudAttributeMessage::VideoInfo> NativeVideoManager::GetVideoInfo() {
    VideoCloudAttributeMessage& message = Message();
    if (message.VideoPath.Empty()) return std::nullopt;
    // The index keeps growing and wraps here: index 5 with 3 videos gives position 2. The empty
    // check above keeps the modulo from dividing by zero. The key is a copy, since FileLost
    // removes the entry.
    const std::string key = message.VideoPath.KeyAt(_currentVideoIndex.Get() % message.VideoPath.Count());
    // Advanced before the checks, so a video that fails them does not hold up the rotation.
    ++_currentVideoIndex.Get();
    if (!message.Infos.Contains(key)) return std::nullopt;
    if (!message.IsIntact(key)) {
        message.FileLost(key);
        return std::nullopt;
    }
    // A copy, so the path is set for the caller without changing the list's entry.
    VideoCloudAttributeMessage::VideoInfo info = *message.Infos.Find(key);
    info.VideoPath = *message.VideoPath.Find(key);
    return info;
}

std::string NativeVideoManager::Label() {
    return CloudHelper::GetString(CloudHelper::PROMOTE_GAME_YSAD_LABLE_NUM_NEW).value_or("");
}

void NativeVideoManager::RefreshData() {
    if (Message().Switch()) Message().RefreshMessage();
}

}  // namespace Orbivo
