// The framework's registration list: every component type it describes (documents name
// most of them and no code does) and the view marks of the login facade.
#include "framework/FrameworkInstall.h"

#include "engine/core/Application.h"
#include "engine/core/TypeRegistration.h"
#include "engine/install/InstallEngine.h"
#include "framework/App.h"
#include "framework/AppFacade.h"
#include "framework/ChangeValueProcess.h"
#include "framework/DebugPanel.h"
#include "framework/FPSDisplay.h"
#include "framework/GameApp.h"
#include "framework/GuiderAction.h"
#include "framework/I18n.h"
#include "framework/ImageProcess.h"
#include "framework/LocalUmbrixObjctPool.h"
#include "framework/LoginView.h"
#include "framework/MediatorRegistrar.h"
#include "framework/OnButtonPressed.h"
#include "framework/PoolItemInfo.h"
#include "framework/PoolManager.h"
#include "framework/ProductInfo.h"
#include "framework/RegisterAttribute.h"
#include "framework/SystemDefine.h"
#include "framework/TimerManager.h"
#include "framework/ToolsTimer.h"
#include "framework/UIAdpaterSizeForHeight.h"
#include "framework/UIBase.h"
#include "framework/TestApplyMotion.h"
#include "framework/TestButton.h"
#include "framework/UIWidthScaler.h"
#include "framework/Updater.h"
#include "framework/audio/AudioUtils.h"
#include "framework/audio/SoundManager.h"

namespace {

// Kept apart from InstallFramework so that the type list can grow without touching the order of
// the installation steps.
void RegisterFrameworkTypes() {
    engine::RegisterTypes<App, AudioUtils, ChangeValueProcess, DebugPanel, FPSDisplay, GameApp, GuiderAction,
                          ImageProcess, LocalUmbrixObjctPool, LoginView, MediatorRegistrar, OnButtonPressed,
                          PoolItemInfo, PoolManager, SoundManager, SystemDefine, TestApplyMotion, TestButton,
                          Timer::TimerManager, Tools::Timer, UIAdapter, UIAdpaterSizeForHeight, UIBase,
                          UIWidthScaler, Updater>();
    // LoginView needs both calls: the list above registers it as a component, this one declares
    // its view mark.
    RegisterAttribute::DeclareMarks<LoginView>();
}

}  // namespace

void InstallFramework() {
    // The flag is shared by all callers, so the game's installer and a test program can both call
    // this without registering anything twice.
    static bool installed = false;
    if (installed) return;
    // Set before the work starts, so a nested call made during the installation returns at once
    // instead of starting it over.
    installed = true;

    // The engine goes first because every later step calls into it or registers with it.
    engine::InstallEngine();
    engine::Application::SetProduct(
        {ProductInfo::Name, ProductInfo::Identifier, ProductInfo::Version, ProductInfo::VersionCode});
    // GameApp::Start looks its controller up in the type registry by name; the framework's own
    // types are entered here, while the controller has to be registered by the game layer.
    RegisterFrameworkTypes();
    // Localised texts read the language proxy of the login facade, built on demand.
    I18n::SetFacadeSource([]() -> engine::Facade* { return AppFacade::Instance(); });
}
