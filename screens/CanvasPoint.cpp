#include "screens/CanvasPoint.h"

#include "combat/MainCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/ui/Canvas.h"
#include "framework/GameApp.h"

using namespace engine;

namespace {

// A search of the whole scene costs as much as the scene is large, and every floating
// number asks at its spawn: the object found last is kept while it still answers to the
// search (alive, active and so named).
GameObject* SceneCanvasObject() {
    static Handle<GameObject> found;
    GameObject* object = found.Get();
    if (object != nullptr && object->IsActiveInHierarchy() && object->GetName() == "Canvas") return object;
    object = GameObject::Find("Canvas");
    found = object;
    return object;
}

}  // namespace

Canvas* CanvasPoint::GameCanvas() {
    GameObject* root = nullptr;
    if (GameApp* app = GameApp::instance.Get()) root = app->Canvas.Get();
    if (root == nullptr) root = SceneCanvasObject();
    return root != nullptr ? root->GetComponent<Canvas>() : nullptr;
}

Vector3 CanvasPoint::ScreenPoint(Vector3 world) {
    const Camera* camera = MainCameraView::MainCamera();
    return camera != nullptr ? MainCameraView::KeptProjection(*camera).WorldToScreenPoint(world) : world;
}

Vector3 CanvasPoint::OnCanvas(const Canvas& canvas, Vector3 screen) {
    return canvas.ScreenToWorldPoint(Vector2{screen.x, screen.y});
}
