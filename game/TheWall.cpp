/*
 * Places a side wall once, at Start, from the corner markers as they stand then; a later change of
 * the view does not move it. The contact handlers read the other body's tag and drop the answer.
 */
#include "game/TheWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/CameraAdjust.h"

using namespace engine;

void TheWall::Start() {
    const CameraAdjust* corners = CameraAdjust::Instance.Get().Get();
    if (corners == nullptr) return;
    Vector3 position = GetTransform()->GetPosition();
    // A right marker at x = 5 puts the wall at 6, a left one at -5 puts it at -6; y and z stay.
    if (mType == ReboundType::Right && corners->RightTop() != nullptr) {
        position.x = corners->RightTop()->GetPosition().x + 1.0f;
    } else if (mType == ReboundType::Left && corners->LeftBottom() != nullptr) {
        position.x = corners->LeftBottom()->GetPosition().x - 1.0f;
    } else {
        return;
    }
    GetTransform()->SetPosition(position);
}

// The earlier mode bounced stones here; the tests of the tags are all that is left.
void TheWall::OnCollisionEnter2D(Collision2D& collision) {
    if (collision.gameObject != nullptr) (void)IsStoneBody(collision.gameObject->GetTag());
}

void TheWall::OnTriggerEnter2D(Collider2D& other) {
    (void)IsStoneBody(other.GetTag());
}
