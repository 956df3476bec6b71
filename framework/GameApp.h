// The application object of the scene "Game": at wake-up it checks the saved-data
// version, fixes frame rate and screen fit, builds the data hub and has the model create
// the persistent player role; at start it creates the game controller. It outlives every
// scene load, and reports application pause and quit to the layers above.
//
// The framework sits below model/ and game/, so what it asks of them goes through the
// hooks below, installed by the game layer's installation (InstallGameLayer); a call
// through one nobody installed is reported by name. The game controller is added by its
// registered type name "GameCtrl".
#pragma once

#include "engine/core/GameContext.h"
#include <string_view>

#include "engine/core/Boundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "framework/ProductInfo.h"
#include "framework/SingletonMono.h"

struct GameAppHooks {
    // Restores or creates the persistent player role, then saves it.
    engine::BoundaryFunction<void()> initPlayerRole{"GameAppHooks.initPlayerRole"};
    engine::BoundaryFunction<void()> savePlayerRole{
        "GameAppHooks.savePlayerRole"};  // full save of the player role
    engine::BoundaryFunction<void()> storeQuitTime{"GameAppHooks.storeQuitTime"};  // writes the quit time
};

class GameApp : public SingletonMono<GameApp> {
public:
    static constexpr std::string_view kKeyVersion = "_KEY_VERSION";  // encrypted preference key
    static constexpr std::string_view VersioneInScript =
        ProductInfo::Version;                                      // saved-data version of this build
    static constexpr std::string_view kGameCtrlType = "GameCtrl";  // registered type of the controller

    engine::Handle<engine::GameObject> moveJoy;      // the move joystick's object; hidden at wake-up
    engine::Handle<engine::Camera> uiCamera;         // camera of the view root
    engine::Handle<engine::Camera> ui3dModelCamera;  // camera of the hero model on the equipment page
    engine::Handle<engine::GameObject> Canvas;       // the view root

    // The design resolution fitted to the screen; 1080 x 1920 until a wake-up fits it.
    static inline engine::ContextField<engine::Vector2> referenceResolution{engine::Vector2{
        static_cast<float>(ProductInfo::DesignWidth), static_cast<float>(ProductInfo::DesignHeight)}};
    // The application object, set at its wake-up.
    static inline engine::Handle<GameApp> instance;

    // The installed hooks (wiring: they stay across world resets).
    [[nodiscard]] static GameAppHooks& Hooks();

    // referenceResolution fitted to a width x height screen (one step of the wake-up).
    [[nodiscard]] static engine::Vector2 FitResolution(engine::Vector2 design, int width, int height);
    // Stores this build's version on a first launch; wipes every preference when the
    // stored version is another one.
    static void CheckSavedDataVersion();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

ENGINE_COMPONENT(GameApp, engine::Behaviour, moveJoy, uiCamera, ui3dModelCamera, Canvas);
