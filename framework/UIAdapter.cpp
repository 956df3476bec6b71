// Adapters act at start, after every wake-up of their scene has fitted the resolution.
#include "framework/UIAdapter.h"

#include "framework/GameApp.h"

engine::Vector2 UIAdapter::ReferenceResolution() {
    return GameApp::referenceResolution;
}

void UIAdapter::Start() {
    Adapter();
}
