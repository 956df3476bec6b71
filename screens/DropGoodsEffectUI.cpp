/*
 * Runs the pickup icon's flight as one tween sequence. SetImageName shows the object, sets the
 * sprite, moves it to the hero's health bar and starts the sequence, whose last step calls
 * EffectOver to hide the object again.
 */
#include "screens/DropGoodsEffectUI.h"

#include "combat/BaseAbillityContainer.h"
#include "combat/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace {

// Where the hero's health bar stands, when the hero has one.
const Transform* HeroBar() {
    const auto* hero = dynamic_cast<const BaseAbillityContainer*>(Player::Instance());
    if (hero == nullptr) return nullptr;
    const Component* bar = hero->GetItemBlood();
    return bar != nullptr ? bar->GetTransform() : nullptr;
}

}  // namespace

void DropGoodsEffectUI::SetImageName(std::string_view pathAndName) {
    // Shown first: an image's first enable puts its template sprite back.
    GetGameObject()->SetActive(true);
    if (UIImage* icon = Icon.Get()) {
        icon->SetSprite(ScreenSprites::LoadOrFallback(pathAndName));
        icon->SetNativeSize();
    }
    Transform* self = GetTransform();
    // A finished flight leaves the scale at zero, so it has to be restored before the next one.
    self->SetLocalScale(Vector3::One());
    if (const Transform* bar = HeroBar()) self->SetLocalPosition(bar->GetLocalPosition());
    // A flight still running would go on moving the icon, and its closing callback would hide it
    // in the middle of the new flight.
    m_flight.Kill();
    Tweens::Kill(self);
    m_flight = Tweens::CreateSequence();
    // The steps run one after another: 0.5 s flight, 0.1 s rest, then pulses of 0.2, 0.1, 0.1 and
    // 0.1 s, 1.1 s in all.
    m_flight.Append(Tweens::MoveLocal(*self, _endPos, kFlySeconds))
        .AppendInterval(kRestSeconds)
        .Append(Tweens::Scale(*self, Vector3{1.5f, 1.5f, 1.0f}, 0.2f))
        .Append(Tweens::Scale(*self, Vector3{1.0f, 1.0f, 1.0f}, 0.1f))
        .Append(Tweens::Scale(*self, Vector3{1.5f, 1.5f, 1.0f}, 0.1f))
        .Append(Tweens::Scale(*self, Vector3{0.0f, 0.0f, 1.0f}, 0.1f))
        .AppendCallback([this] { EffectOver(); });
    m_flight.SetTarget(self);
}

void DropGoodsEffectUI::EffectOver() {
    GetGameObject()->SetActive(false);
}
