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

protected:
    void Awake() override;
};

ENGINE_COMPONENT(UIItemDamage, engine::Behaviour);
