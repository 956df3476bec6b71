// A width-based progress bar: the image's width is the bar's full width times the
// progress. Used by the stone mini-game screens.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIImage.h"

class ImageProcess : public engine::Behaviour {
public:
    // Width := maxWith x v, v clamped to [0, 1]; the height is kept. No image: nothing.
    void SetProcess(float v);

    engine::Handle<engine::UIImage> image;  // the image on this object when not set
    float maxWith = 0.0f;                   // canvas units at full progress

protected:
    void Awake() override;

private:
    engine::UIImage* Image();
};

ENGINE_COMPONENT(ImageProcess, ::engine::Behaviour, image, maxWith);
