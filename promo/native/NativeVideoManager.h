// The native promotion video's one list (built on first use from the cloud attributes,
// cached in "Videos/Native") and the choice of the next video in rotation.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameContext.h"
#include "promo/native/VideoCloudAttributeMessage.h"

namespace Orbivo {

class NativeVideoManager {
public:
    static constexpr std::string_view kFolder = "Videos/Native";

    [[nodiscard]] static VideoCloudAttributeMessage::Key Keys();
    // The list, built (and its downloads started) on first use.
    static VideoCloudAttributeMessage& Message();
    [[nodiscard]] static int IntervalNumber() { return Message().IntervalTimes; }
    // The switch is on, `page` is the configured page and a video is cached.
    static bool GetEnable(int page);
    // The next cached video in rotation with its file set, or nothing.
    static std::optional<VideoCloudAttributeMessage::VideoInfo> GetVideoInfo();
    static std::string Label();
    static void RefreshData();

    static inline engine::ContextField<std::shared_ptr<VideoCloudAttributeMessage>> _message;
    static inline engine::ContextField<size_t> _currentVideoIndex{0};
};

}  // namespace Orbivo
