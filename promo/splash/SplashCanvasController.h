// The in-game splash overlay: a canvas from the resource "SplashCanvas" with the picture,
// the button picture and the count-down. It uses the stay time and picture validity found
// by the last SplashHelper::ShouldShowSplash() and shows at most once per process.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Orbivo {

class SplashCanvasController : public engine::Behaviour {
public:
    static constexpr std::string_view kResource = "SplashCanvas";

    engine::Handle<engine::RawImage> SplashImage;  // carries the picture's button
    engine::Handle<engine::RawImage> ButtonImage;
    engine::Handle<engine::Text> timer;  // inside the skip button

    static inline engine::ContextField<engine::Handle<engine::GameObject>> instance;
    static inline engine::ContextField<bool> _hasShowed{false};

    // Does nothing once the overlay has shown in this process.
    static void Show();

protected:
    void OnEnable() override;

private:
    void Close();
};

ENGINE_COMPONENT(SplashCanvasController, engine::Behaviour, SplashImage, ButtonImage, timer);

}  // namespace Orbivo
