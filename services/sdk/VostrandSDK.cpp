#include "services/sdk/VostrandSDK.h"

#include "services/sdk/DebugLine.h"

VostrandUmbrixSDKCore& VostrandSDK::Core() {
    if (!mCore) mCore = std::make_unique<VostrandUmbrixSDKCore>();
    return *mCore;
}

void VostrandSDK::Reset() {
    mCore.reset();
    inited = false;
}

void VostrandSDK::Init() {
    if (inited) return;
    inited = true;
    // The Java side runs by itself: starting it here makes no call.
    bridge_debug::Line("init() called");
}
