// The floor markers of a monster's wind-up: a rectangle ("AttackRang/RangeRectangle", unit
// width and length, origin at the middle of one short side, length along its forward axis)
// and a circle ("AttackRang/RangeCricle", a unit circle). Each behaviour keeps its own
// markers, taken from the object pool when first drawn and handed back when closed, so
// monsters winding up together each show their own.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

struct RangeMarkers {
    engine::Handle<engine::GameObject> _circleObject;
    engine::Handle<engine::GameObject> _rectangleObject;
};

class SkillRangeDrawTool {
public:
    static constexpr const char* kRectanglePath = "AttackRang/RangeRectangle";
    static constexpr const char* kCirclePath = "AttackRang/RangeCricle";

    // Placed at bottomMiddle, facing targetPos, scaled to (width, 1, length).
    static void DrawRectangleSolid(RangeMarkers& markers, engine::Vector3 targetPos,
                                   engine::Vector3 bottomMiddle, float length, float width);
    // Placed at center, scaled uniformly by radius.
    static void DrawCircleSolid(RangeMarkers& markers, engine::Vector3 center, float radius);
    // Hands both markers back to the pool.
    static void CloseDraw(RangeMarkers& markers);
};
