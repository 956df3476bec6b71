#include "combat/RoleMove.h"

#include "combat/Player.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/CameraAdjust.h"

using namespace engine;

void RoleMove::Awake() {
    // The view's size as the orthographic camera this was made for saw it; kept for
    // anyone who reads it. The clamp below uses the corner markers instead, which are
    // right for the perspective game camera too.
    if (const Camera* camera = Camera::Main()) {
        frustumHeight = 2.0f * camera->orthographicSize;
        frustumWidth = frustumHeight * camera->GetAspect();
    }
}

float RoleMove::FollowDepth() const {
    return (follow ? follow->GetTransform()->GetPosition().z : 0.0f) + kFollowDepth;
}

void RoleMove::LateUpdate() {
    Player* hero = Player::Instance();
    if (hero == nullptr || !hero->isNewJoy) return;
    Transform* body = hero->GetTransform();
    const Vector3 mouse = Input::GetMousePosition();
    const Vector2 pointer(mouse.x, mouse.y);
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (down || up) {
        last = down ? pointer : Vector2();
        vector = Vector2(body->GetPosition().x, body->GetPosition().z - FollowDepth());
    }
    if (Input::GetMouseButton(0) && (last.x != 0.0f || last.y != 0.0f)) {
        const auto width = static_cast<float>(Screen::Width());
        const auto height = static_cast<float>(Screen::Height());
        const Vector2 moved = pointer - last;
        vector +=
            Vector2(moved.x * (11.9f / width) * (width * 1.7777778f / height), moved.y * (27.5f / height));
        last = pointer;
        hero->SetFreeType();
    }
    const Vector3 position = body->GetPosition();
    const Vector3 target(vector.x, position.y, vector.y + FollowDepth());
    Vector3 next = Vector3::Lerp(position, target, Time::DeltaTime() * CDTime);
    // Held inside the view; clamped before the move, since a rigid body's move lands at
    // the next physics step and would undo a clamp of the transform made now.
    const CameraAdjust* corners = CameraAdjust::Instance.Get().Get();
    if (corners != nullptr && corners->RightTop() != nullptr && corners->LeftBottom() != nullptr) {
        const float right = corners->RightTop()->GetPosition().x;
        const float left = corners->LeftBottom()->GetPosition().x;
        if (next.x >= right) {
            next.x = right;
        } else if (next.x <= left) {
            next.x = left;
        }
    }
    if (auto* rigid = hero->GetComponent<Rigidbody>()) {
        rigid->MovePosition(next);
    } else {
        body->SetPosition(next);
    }
}
