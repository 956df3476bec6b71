/*
 * Calls the layers' installers in a fixed order, engine and framework first, then game data,
 * model, combat and screens, with promo last; keep that order.
 */
#include "app/install/InstallGame.h"

#include "combat/CombatInstall.h"
#include "engine/install/InstallEngine.h"
#include "framework/FrameworkInstall.h"
#include "game/GameInstall.h"
#include "model/ModelInstall.h"
#include "promo/install/PromoInstall.h"
#include "screens/ScreensInstall.h"

void InstallGame() {
    engine::InstallEngine();
    InstallFramework();
    InstallGameLayer();  // the game's data modules come before the model's
    InstallModel();
    InstallCombat();
    InstallScreens();
    InstallPromo();
}
