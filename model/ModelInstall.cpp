/*
 * Brings up the framework and then the model layer's own registrations, at most once per process.
 */
#include "model/ModelInstall.h"

#include "engine/core/TypeRegistration.h"
#include "framework/FrameworkInstall.h"
#include "model/DropGoods.h"
#include "model/ModelRegistration.h"

void InstallModel() {
    static bool installed = false;
    if (installed) return;
    // Set before the work, so a nested call returns at once.
    installed = true;

    InstallFramework();
    RegisterModelDataServices();
    engine::RegisterTypes<DropGoods>();
}
