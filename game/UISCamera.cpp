// World point -> main camera's screen -> UI camera's world, held against its pixel size.
#include "game/UISCamera.h"

#include "engine/core/Log.h"

using namespace engine;

bool UISCamera::InCamera(Vector3 mWorldPos) {
    const Camera* main = Camera::Main();
    if (main == nullptr || !uiCamera) {
        Log::Warning("UISCamera.InCamera: {} is missing", main == nullptr ? "the main camera" : "uiCamera");
        return false;
    }
    const Vector3 screen = main->WorldToScreenPoint(mWorldPos);
    pos = uiCamera->ScreenToWorldPoint(screen);
    // The UI camera's world point itself is held against its pixel rectangle: with the UI
    // camera's origin at a screen corner the two agree.
    return 0.0f < pos.x && pos.x < static_cast<float>(uiCamera->GetPixelWidth()) && 0.0f < pos.y &&
           pos.y < static_cast<float>(uiCamera->GetPixelHeight());
}
