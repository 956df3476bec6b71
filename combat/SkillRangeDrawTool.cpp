/*
 * Shows and hides the floor markers that a behaviour holds in its RangeMarkers. Both draw calls go
 * through Marker, which reuses the held object or takes one from the pool, and then set its scale.
 * CloseDraw returns both through HandBack. The tool keeps no state of its own.
 */
#include "combat/SkillRangeDrawTool.h"

#include "engine/core/Transform.h"
#include "framework/PoolManager.h"

using namespace engine;

namespace {

GameObject* Marker(Handle<GameObject>& held, const char* path, Vector3 position) {
    GameObject* marker = held.Get();
    if (marker == nullptr) {
        marker = PoolManager::Instance()->GetPool(path, position, nullptr);
        held = marker;
    }
    // The pool gave nothing; the handle stays empty, so the next draw asks again.
    if (marker == nullptr) return nullptr;
    if (!marker->IsActiveSelf()) marker->SetActive(true);
    marker->GetTransform()->SetPosition(position);
    return marker;
}

void HandBack(Handle<GameObject>& held) {
    if (GameObject* marker = held.Get()) {
        marker->SetActive(false);
        PoolManager::Instance()->AddPool(marker);
    }
    // Forgetting the marker makes a second close harmless and keeps this holder from moving an
    // object the pool may since have lent to another.
    held = nullptr;
}

}  // namespace

void SkillRangeDrawTool::DrawRectangleSolid(RangeMarkers& markers, Vector3 targetPos, Vector3 bottomMiddle,
                                            float length, float width) {
    GameObject* marker = Marker(markers._rectangleObject, kRectanglePath, bottomMiddle);
    if (marker == nullptr) return;
    Transform* self = marker->GetTransform();
    // Taking the marker's own height keeps the rectangle level: from (0, 0, 0) a target at (3, 2,
    // 4) is faced as (3, 0, 4).
    const Vector3 flat{targetPos.x, bottomMiddle.y, targetPos.z};
    // A target straight above or below gives no direction, so the previous rotation stays.
    if ((flat - bottomMiddle).SqrMagnitude() > 0.0f) self->LookAt(flat);
    self->SetLocalScale(Vector3{width, 1.0f, length});
}

void SkillRangeDrawTool::DrawCircleSolid(RangeMarkers& markers, Vector3 center, float radius) {
    GameObject* marker = Marker(markers._circleObject, kCirclePath, center);
    if (marker == nullptr) return;
    marker->GetTransform()->SetLocalScale(Vector3{radius, radius, radius});
}

void SkillRangeDrawTool::CloseDraw(RangeMarkers& markers) {
    HandBack(markers._circleObject);
    HandBack(markers._rectangleObject);
}
