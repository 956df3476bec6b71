// Base of the interactive widgets (button, toggle, slider, input field, scroll bars): an
// interactable flag and a look per state (normal, highlighted under the pointer, pressed,
// selected, disabled) shown on a target graphic by a colour tint fading over a short time
// or by a sprite swap. The target graphic defaults to the graphic on the same object.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The tint of each state; the colour shown is the state's colour times colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time
};

// Sprites a SpriteSwap shows per state; a missing one keeps the normal sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    [[nodiscard]] bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and active.
    [[nodiscard]] bool IsInteractableNow() const { return m_interactable && IsActiveAndEnabled(); }
    [[nodiscard]] SelectionState GetCurrentSelectionState() const;
    [[nodiscard]] bool IsPressed() const { return m_pointerDown && m_pointerInside && IsInteractableNow(); }
    // The graphic the state colours show on (the one on this object when none was set).
    [[nodiscard]] Graphic* GetTargetGraphic() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    Handle<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;

    // Template field names: interactable, targetGraphic, transition, colors.
    static void DescribeFields(TypeBuilder<Selectable>& builder);

protected:
    Selectable() = default;
    void OnEnable() override;  // overrides must call these
    void OnDisable() override;
    void OnCloned(const Component& original, const CloneContext& context) override;
    // Shows the look of the state (at once, or fading by colors.fadeDuration).
    virtual void DoStateTransition(SelectionState state, bool instant);
    void RefreshState(bool instant) { DoStateTransition(GetCurrentSelectionState(), instant); }

private:
    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
    // The target image's own sprite, taken whenever a swap leaves the normal look, so a
    // sprite that game code set meanwhile is the one restored.
    std::shared_ptr<Sprite> m_normalSprite;
    bool m_showingSwap = false;
};

template <>
struct EnumNames<Selectable::Transition> {
    static constexpr std::pair<std::string_view, Selectable::Transition> values[] = {
        {"None", Selectable::Transition::None},
        {"ColorTint", Selectable::Transition::ColorTint},
        {"SpriteSwap", Selectable::Transition::SpriteSwap}};
};

// Templates write a colour block as an object with any of its field names.
template <>
struct FieldTraits<ColorBlock> : detail::PlainCopy<ColorBlock> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static bool Load(ColorBlock& out, const nlohmann::json& value, FieldLoadContext& context);
};

ENGINE_COMPONENT_DESCRIBED(Selectable, "Selectable", Behaviour, &Selectable::DescribeFields);

}  // namespace engine
