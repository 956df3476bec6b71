// The item icon that flies over the HUD when an item is picked up: it starts at the hero's
// health bar, flies to the bag corner, pulses and vanishes.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIImage.h"

class DropGoodsEffectUI : public engine::Behaviour {
public:
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kRestSeconds = 0.1f;

    engine::Handle<engine::UIImage> Icon;
    engine::Vector3 _endPos{-330.0f, -880.0f, 0.0f};

    // Shows the sprite at the path (the fallback when it has none) and starts the flight.
    void SetImageName(std::string_view pathAndName);
    // The end of the flight: the widget hides.
    void EffectOver();

private:
    engine::Sequence m_flight;
};

ENGINE_COMPONENT(DropGoodsEffectUI, ::engine::Behaviour, Icon, _endPos);
