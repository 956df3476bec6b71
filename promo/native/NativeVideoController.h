// The native promotion video's view on its host page: asked whether it may show now (by
// the play interval and the page), then played and stopped by the page; a tap opens the
// promoted app's store link.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "promo/native/VideoCloudAttributeMessage.h"

namespace Orbivo {

class NativeVideoController : public engine::Behaviour {
public:
    engine::Handle<engine::RawImage> videoCanvas;
    engine::Handle<engine::Button> videoButton;

    std::optional<VideoCloudAttributeMessage::VideoInfo> _info;
    std::string _packageName;
    std::string _link;
    std::string _title;
    int fromLastShowCount = 1;

    NativeVideoController();
    ~NativeVideoController() override;

    bool ShouldShowNativeVideoPage(int page);
    void Play();
    void StopPlay();
    void OnClick();
    [[nodiscard]] platform::video::VideoPlayer& videoPlayer() { return *m_player; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowVideo(bool visible);
    std::unique_ptr<platform::video::VideoPlayer> m_player;
    bool m_preparing = false;
};

ENGINE_COMPONENT(NativeVideoController, engine::Behaviour, videoCanvas, videoButton);

}  // namespace Orbivo
