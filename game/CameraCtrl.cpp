// The on-screen test against the main camera.
#include "game/CameraCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/CameraFollow.h"

using namespace engine;

bool CameraCtrl::InCamera(Vector3 mWorldPos) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        Log::Warning("CameraCtrl.InCamera: no main camera");
        return false;
    }
    pos = camera->WorldToScreenPoint(mWorldPos);
    const auto width = static_cast<float>(camera->GetPixelWidth());
    const auto height = static_cast<float>(camera->GetPixelHeight());
    return screenLeft < pos.x && pos.x < width + screenRight && screenBelow < pos.y &&
           pos.y < height + screenUp;
}

void CameraCtrl::AotoPlay() {
    Transform* parent = GetTransform()->GetParent();
    CameraFollow* rig = parent != nullptr ? parent->GetGameObject()->GetComponent<CameraFollow>() : nullptr;
    if (rig == nullptr) {
        Log::Warning("CameraCtrl.AotoPlay: no camera rig above {}", GetGameObject()->GetName());
        return;
    }
    rig->SetEnabled(true);
}

void CameraCtrl::Shake(float) {}
