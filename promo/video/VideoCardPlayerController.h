// One promotion video card in a frame on a page: it plays at its first request and then
// at every (PlayerIntervalTimes + 1)-th, a cached video in rotation under a decoration
// frame that changes every playCountToChangeUi prepares, and opens the video's link when
// tapped. The canvas plays and stops the cards of a page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "promo/video/CardPlayback.h"

namespace Orbivo {

class VideoCardPlayerController : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> VideoContent;           // shows the picture (a raw image)
    std::vector<engine::Handle<engine::GameObject>> UiFrames;  // each with a child text "Title"
    int playCountToChangeUi = 2;

    std::string _pageIndex;
    bool _stopVideoCalled = false;
    int _leftIntervalTimes = 0;

    static inline engine::ContextField<CardRotation> rotation;

    void Play(int page);
    void StopPlay();
    void OnClick();
    [[nodiscard]] const CardPlayback& Playback() const { return m_playback; }

protected:
    void Awake() override;
    void Update() override;

private:
    CardPlayback m_playback;
};

ENGINE_COMPONENT(VideoCardPlayerController, engine::Behaviour, VideoContent, UiFrames, playCountToChangeUi);

}  // namespace Orbivo
