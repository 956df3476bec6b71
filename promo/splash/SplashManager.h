// The splash scene, first in the build: at wake-up it decides whether the sponsored
// picture shows. When it does not, the login scene (build index 1) loads at once; when it
// does, the login scene loads in the background and takes over at the end of the
// count-down, on a skip, or after a picture tap that opened a link.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Orbivo {

class SplashManager : public engine::Behaviour {
public:
    engine::Handle<engine::RawImage> splashImage;  // carries the picture's button
    engine::Handle<engine::RawImage> buttonImage;
    engine::Handle<engine::Text> countdownText;  // inside the skip button
    engine::Handle<engine::Text> sponsoredText;

    std::string _splashName = "splash.png";
    std::string _buttonName = "button.png";
    bool _splashImageIsDownloading = false;
    std::shared_ptr<engine::AsyncOperation> _async;
    int _stayTime = 0;
    // The splash label read by the decision; none before it.
    static inline engine::ContextField<std::optional<std::string>> Label;

    // The picture's tap.
    void OnClick();
    // The login scene's background load, held until the splash ends.
    void LoadMainScene();
    [[nodiscard]] bool IsShowing() const { return m_show; }

protected:
    void Awake() override;
    void Start() override;

private:
    void GoToLogin();
    void EndSplash();
    void ShowSplash(bool buttonValid);
    bool m_show = false;
};

ENGINE_COMPONENT(SplashManager, engine::Behaviour, splashImage, buttonImage, countdownText, sponsoredText);

}  // namespace Orbivo
