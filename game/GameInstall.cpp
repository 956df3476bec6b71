// The game layer's registration list and the doors it answers for the framework.
#include "game/GameInstall.h"

#include <memory>

#include "engine/core/TypeRegistration.h"
#include "framework/DataManager.h"
#include "framework/FrameworkInstall.h"
#include "framework/GameApp.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"
#include "game/CameraFollow.h"
#include "game/EoleTurn.h"
#include "game/Game.h"
#include "game/GameCtrl.h"
#include "game/GameManager.h"
#include "game/ItemDataModule.h"
#include "game/AILocomotion.h"
#include "game/BoomEffect.h"
#include "game/EffectCollider.h"
#include "game/EntityMonsterBase.h"
#include "game/JoyStickVariant.h"
#include "game/JoyStick_Dir_Move_Remote.h"
#include "game/MapCreator.h"
#include "game/MapCtrl.h"
#include "game/MapDataModule.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"
#include "game/PlayerMove.h"
#include "game/ScrollCircle.h"
#include "game/SteeringForWander.h"
#include "game/StoneBodies.h"
#include "game/SpriteManager.h"
#include "game/StoneManager.h"
#include "game/TheWall.h"
#include "game/UISCamera.h"
#include "game/Vehicle.h"
#include "model/DropManager.h"
#include "model/ModelInstall.h"
#include "model/RoleManager.h"

namespace {

void RegisterGameTypes() {
    engine::RegisterTypes<CameraAdjust, CameraCtrl, CameraFollow, EoleTurn, Game, GameCtrl,
                          JoyStick_Dir_Move_Remote, MapCreator, MapCtrl, MapManager, SpriteManager,
                          StoneManager, UISCamera>();
    // Sticks, movers, the steering kit and the stone game's bodies: placed by scenes only.
    engine::RegisterTypes<ScrollCircle, JoyStick, JoyStick_Cross, JoyStick_Dir8, JoyStick_Dir8_Move,
                          PlayerMove, Steering, Vehicle, AILocomotion, SteeringForWander, EntityMonsterBase,
                          EnemyBase, StoneGold, Enemy, EnemyAI, TheWall, TheWall_left, TheWall_right,
                          BoomEffect, EffectCollider>();
}

// Fills three fields of the hooks the application object already holds. The lambdas capture
// nothing and look up the role and the manager when called, so they can be installed before either
// exists.
void InstallApplicationHooks() {
    GameAppHooks& hooks = GameApp::Hooks();
    hooks.initPlayerRole = [] { RoleManager::InitPlayerRoleInfo(); };
    hooks.savePlayerRole = [] {
        // There may be no player role yet when a save is asked for; then nothing is written.
        if (RoleManager::PlayerRoleInfo) RoleManager::PlayerRoleInfo->SavePlayerInfo();
    };
    hooks.storeQuitTime = [] { GameManager::Instance().SetQuitGame(); };
}

}  // namespace

// Runs once per process. The flag is set before the work, so a call made from within the
// installation returns at once instead of registering everything twice.
void InstallGameLayer() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    InstallFramework();
    // The order of these calls is the order of the data hub's modules: the three game modules come
    // first, and InstallModel adds the model's services behind them. Keep new modules in their
    // proper place in this sequence.
    DataManager::AddDataModuleFactory([] { return std::make_unique<MapDataModule>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<ItemDataModule>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<MapLevelDataModule>(); });
    InstallModel();
    // Only the way to make the drop manager is handed over here; the lambda builds one when it is
    // called.
    DataManager::SetDropManagerFactory([] { return std::make_shared<DropManager>(); });
    RegisterGameTypes();
    InstallApplicationHooks();
}
