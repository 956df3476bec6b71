// The rating panel's skin: at start each picture under "Texture/" that exists replaces
// its target's sprite (a button's picture or pressed picture, or an image).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

class ImageLoad : public engine::Behaviour {
public:
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> likeButton;
    engine::Handle<engine::Button> dislikeButton;
    engine::Handle<engine::UIImage> likeFace;
    engine::Handle<engine::UIImage> disLikeFace;
    engine::Handle<engine::UIImage> external_BG_Image;
    engine::Handle<engine::UIImage> internal_BG_Image;
    engine::Handle<engine::UIImage> mail_BG_Image;
    engine::Handle<engine::UIImage> suggestion_BG_Image;
    engine::Handle<engine::UIImage> title_BG_Image;

protected:
    void Start() override;
};

ENGINE_COMPONENT(ImageLoad, engine::Behaviour, closeButton, likeButton, dislikeButton, likeFace, disLikeFace,
                 external_BG_Image, internal_BG_Image, mail_BG_Image, suggestion_BG_Image, title_BG_Image);
