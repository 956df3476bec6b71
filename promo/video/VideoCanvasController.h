// Holds the video card frames of every page: those placed below it in the scene and those
// the cloud attribute "JHrhRSq" adds; a host page plays its page's cards when it shows
// (PlayVideo) and stops them when it leaves (StopPlay). The frames' panel is parked off
// screen while no page plays.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "promo/util/Singleton.h"
#include "promo/video/VideoCardPlayerController.h"
#include "promo/video/VideoFrameConfig.h"

namespace Orbivo {

class VideoCanvasController : public Singleton<VideoCanvasController> {
public:
    static constexpr float kFrameDesignSize = 450.0f;
    static constexpr float kParkedY = 5000.0f;
    static constexpr float kStoppedY = 10000.0f;

    engine::Handle<engine::GameObject> VideoFrame;  // template of a frame with its card
    engine::Handle<engine::RectTransform> Panel;
    std::map<int, std::vector<engine::Handle<VideoCardPlayerController>>> VideoPlayers;
    int _currentPage = -1;

    void PlayVideo(int page);
    void StopPlay();
    // Adds the frames of a cloud configuration text (a JSON array); frames built before
    // an error stay.
    void AddCloudFrames(const std::string& json);

protected:
    void Awake() override;
    void Start() override;
};

ENGINE_COMPONENT(VideoCanvasController, engine::Behaviour, VideoFrame, Panel);

}  // namespace Orbivo
