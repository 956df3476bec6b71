// A short-lived number (or word) thrown over an actor that took a hit, a heal or an
// instant kill: placed once over the actor's screen point, it moves and fades by its
// template's own tween and goes back to the pool after the life time its caller gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class UIItemDamage : public engine::Behaviour {
public:
    static constexpr std::string_view kTextChild = "Text";

    // The value in decimal, "+" in front of a gain (damage brings its own minus sign).
    [[nodiscard]] static std::string FormatValue(int32_t value);
    void SetValue(engine::Transform* target, int32_t value);
    // Shows text over the target's screen point, under the game's view root, at scale 1.
    void SetValue(engine::Transform* target, std::string_view text);

    engine::Handle<engine::Text> lbl_Damage;
    // The template's motion: rises at riseSpeed UI units a second, fades out over
    // fadeTime seconds once fadeAfter seconds have passed.
    float riseSpeed = 0.0f;
    float fadeAfter = 0.0f;
    float fadeTime = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    float m_age = 0.0f;
    float m_alpha = 1.0f;  // the label's own alpha, restored on every reuse
};

ENGINE_COMPONENT(UIItemDamage, engine::Behaviour, riseSpeed, fadeAfter, fadeTime);
