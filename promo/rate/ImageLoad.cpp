/*
 * Swaps replacement pictures into the rating panel's buttons and images. Start pairs each target
 * with fixed resource paths, and the two helpers fetch sprites through Skin and assign them; a
 * missing target or picture leaves what was set before.
 */
#include "promo/rate/ImageLoad.h"

#include <memory>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace {

// Null means that the path names no resource. Both callers take it as "keep the current sprite",
// so a partial set of pictures works.
std::shared_ptr<engine::Sprite> Skin(std::string_view path) {
    if (!engine::Resources::Exists(path)) return nullptr;
    return engine::Sprite::Load(path);
}

void OnImage(const engine::Handle<engine::UIImage>& image, std::string_view path) {
    if (engine::UIImage* target = image.Get()) {
        if (auto sprite = Skin(path)) target->SetSprite(std::move(sprite));
    }
}

void OnButton(const engine::Handle<engine::Button>& button, std::string_view normal,
              std::string_view pressed) {
    engine::Button* target = button.Get();
    if (target == nullptr) return;
    // The two pictures are applied independently: if only the pressed one exists, the normal
    // picture stays as it was.
    if (auto sprite = Skin(normal)) {
        if (auto* image = target->GetComponent<engine::UIImage>()) image->SetSprite(std::move(sprite));
    }
    if (auto sprite = Skin(pressed)) target->spriteState.pressedSprite = std::move(sprite);
}

}  // namespace

void ImageLoad::Start() {
    OnButton(closeButton, "Texture/CloseButton_Normal", "Texture/CloseButton_Clicked");
    OnButton(likeButton, "Texture/LikeButton_Normal", "Texture/LikeButton_Clicked");
    OnButton(dislikeButton, "Texture/DiskLikeButton_Normal", "Texture/DiskLikeButton_Clicke");
    OnImage(likeFace, "Texture/LikeFace");
    OnImage(disLikeFace, "Texture/DisLikeFace");
    OnImage(external_BG_Image, "Texture/External_BackGround");
    OnImage(internal_BG_Image, "Texture/Internal_Background");
    OnImage(mail_BG_Image, "Texture/Input_Background");
    OnImage(suggestion_BG_Image, "Texture/Input_Background");
    OnImage(title_BG_Image, "Texture/Tiltle_Background");
}
