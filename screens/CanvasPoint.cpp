#include "screens/CanvasPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/GameApp.h"

using namespace engine;

Canvas* CanvasPoint::GameCanvas() {
    GameObject* root = nullptr;
    if (GameApp* app = GameApp::instance.Get()) root = app->Canvas.Get();
    if (root == nullptr) root = GameObject::Find("Canvas");
    return root != nullptr ? root->GetComponent<Canvas>() : nullptr;
}

Vector3 CanvasPoint::ScreenPoint(Vector3 world) {
    const Camera* camera = Camera::Main();
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

Vector3 CanvasPoint::OnCanvas(const Canvas& canvas, Vector3 screen) {
    return canvas.ScreenToWorldPoint(Vector2{screen.x, screen.y});
}
