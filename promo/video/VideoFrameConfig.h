// Marks a video card frame placed in the scene and names the page it belongs to. The
// canvas's frame configurations from the cloud have the same shape.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace Orbivo {

class VideoFrameConfig : public engine::Behaviour {
public:
    int showPage = 0;

    struct Size {
        float width = 450.0f;
        float height = 450.0f;
    };
    struct Position {
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Config {
        int page = 0;
        Size size;
        Position position;
    };

    // Its page, and its own rectangle's size and position (only the page is used).
    [[nodiscard]] Config GetConfig() const;
};

ENGINE_COMPONENT(VideoFrameConfig, engine::Behaviour, showPage);

}  // namespace Orbivo
