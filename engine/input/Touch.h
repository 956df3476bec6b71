// One pointer (finger, or the mouse with its button held) as the frame sees it.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // held, and moved since the last frame
    Stationary,  // held, and did not move
    Ended,       // lifted this frame (still listed for this one frame)
    Canceled     // taken away by the system this frame (still listed for this one frame)
};

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, bottom-left origin
    Vector2 deltaPosition;  // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
