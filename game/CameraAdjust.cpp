// Placing the corner markers.
#include "game/CameraAdjust.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

void CameraAdjust::Awake() {
    Instance = Handle<CameraAdjust>(this);
    if (isOnAwake) Adjust();
}

Transform* CameraAdjust::CreateMarker(const char* name) {
    // A stand-in for a unit cube: nobody sees it (it is inactive), only its place counts.
    GameObject* marker = GameObject::Create(name);
    marker->GetTransform()->SetParent(GetTransform(), false);
    marker->SetActive(false);
    return marker->GetTransform();
}

CameraAdjust* CameraAdjust::Adjust() {
    mCamera = Handle<Camera>(GetGameObject()->GetComponent<Camera>());
    if (!mCamera) Log::Warning("CameraAdjust on {}: no camera on the object", GetGameObject()->GetName());

    if (!rightTop) rightTop = Handle<Transform>(CreateMarker("RightTop"));
    // The top corner is taken from the main camera, the bottom one from the camera here;
    // in the game scene they are the same camera.
    const Camera* main = Camera::Main();
    if (main != nullptr) {
        rightTop->SetPosition(main->ViewportToWorldPoint(Vector3(1.0f, 1.0f, rightTopDepth)));
    } else {
        Log::Warning("CameraAdjust: no main camera; RightTop stays where it is");
    }

    if (!leftBottom) leftBottom = Handle<Transform>(CreateMarker("LeftBottom"));
    if (mCamera) leftBottom->SetPosition(mCamera->ViewportToWorldPoint(Vector3(0.0f, 0.0f, leftBottomDepth)));

    worldScreenHeiht = std::fabs(rightTop->GetPosition().y - leftBottom->GetPosition().y);
    return this;
}
