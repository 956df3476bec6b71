#include "model/ModelInstall.h"

#include "framework/FrameworkInstall.h"
#include "model/ModelRegistration.h"

void InstallModel() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    InstallFramework();
    RegisterModelDataServices();
}
