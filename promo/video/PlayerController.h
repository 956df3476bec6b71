// The single-card variant of the promotion video: one player with its counters shared by
// every copy, refreshing the list itself; the first request is skipped.
#pragma once

#include <vector>

#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "promo/util/Singleton.h"
#include "promo/video/CardPlayback.h"

namespace Orbivo::Video {

class PlayerController : public Orbivo::Singleton<PlayerController> {
public:
    static constexpr int PlayCountToChangeUi = 2;

    engine::Handle<engine::GameObject> VideoContent;
    std::vector<engine::Handle<engine::GameObject>> UiFrames;

    static inline engine::ContextField<CardRotation> rotation;
    static inline engine::ContextField<int> _leftIntervalTimes{1};
    bool _isPrepareCalled = false;
    bool _stopVideoCalled = false;

    void Play();
    void StopPlay();
    void OnClick();
    [[nodiscard]] const CardPlayback& Playback() const { return m_playback; }

protected:
    void Awake() override;
    void Update() override;

private:
    void LogPlay();
    CardPlayback m_playback;
};

ENGINE_COMPONENT(PlayerController, engine::Behaviour, VideoContent, UiFrames);

}  // namespace Orbivo::Video
