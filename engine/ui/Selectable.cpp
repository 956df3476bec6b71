// State tracking of interactive widgets. The state comes from four facts (interactable,
// pointer inside, pointer down, selected), so every handler only updates its fact and
// shows the resulting state.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"

namespace engine {

// Turns pointer and selection events into a single visible state, and reads the tint block from
// JSON. Each event handler changes its flag first and then calls RefreshState, which derives the
// state from the flags and hands it to the virtual DoStateTransition; refreshing before the flag
// is set would show the old look. DoStateTransition either fades a tint or swaps the sprite of the
// target graphic, remembering the normal sprite between calls.
bool FieldTraits<ColorBlock>::Load(ColorBlock& out, const nlohmann::json& value, FieldLoadContext& context) {
    if (!value.is_object()) return false;
    // Values are read into a copy, so one bad field rejects the whole block and leaves `out`
    // untouched. Names that are absent keep the values `out` already had.
    ColorBlock loaded = out;
    const std::pair<const char*, Color*> colorFields[] = {
        {"normalColor", &loaded.normalColor},     {"highlightedColor", &loaded.highlightedColor},
        {"pressedColor", &loaded.pressedColor},   {"selectedColor", &loaded.selectedColor},
        {"disabledColor", &loaded.disabledColor},
    };
    for (const auto& [name, field] : colorFields) {
        if (value.contains(name) && !FieldTraits<Color>::Load(*field, value[name], context)) return false;
    }
    const std::pair<const char*, float*> floatFields[] = {{"colorMultiplier", &loaded.colorMultiplier},
                                                          {"fadeDuration", &loaded.fadeDuration}};
    for (const auto& [name, field] : floatFields) {
        if (value.contains(name) && !FieldTraits<float>::Load(*field, value[name], context)) return false;
    }
    out = loaded;
    return true;
}

void Selectable::DescribeFields(TypeBuilder<Selectable>& builder) {
    builder.Field("interactable", &Selectable::m_interactable);
    builder.Field("targetGraphic", &Selectable::targetGraphic);
    builder.Field("transition", &Selectable::transition);
    builder.Field("colors", &Selectable::colors);
}

// Looked up on each call, so a graphic assigned or added later is picked up. The result can be
// null, and DoStateTransition then shows nothing.
Graphic* Selectable::GetTargetGraphic() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return GetGameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    m_interactable = interactable;
    // Forgets the press, so making the widget interactable again while the pointer is still held
    // does not bring back Pressed. Hover and selection are kept and show again.
    if (!interactable) m_pointerDown = false;
    // An inactive widget only stores the flag; OnEnable shows the resulting state later.
    if (IsActiveAndEnabled()) RefreshState(false);
}

// The order of the tests is the priority. A held press whose pointer slides off falls back to
// Selected or Normal and becomes Pressed again on return, and a selected widget under the pointer
// shows Selected, not Highlighted.
Selectable::SelectionState Selectable::GetCurrentSelectionState() const {
    if (!IsInteractableNow()) return SelectionState::Disabled;
    if (m_pointerDown && m_pointerInside) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnCloned(const Component& original, const CloneContext& context) {
    Behaviour::OnCloned(original, context);
    // spriteState is not among the fields DescribeFields lists, so it is copied by hand. The clone
    // shares the sprites with the original.
    spriteState = static_cast<const Selectable&>(original).spriteState;
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    m_pointerInside = false;
    m_pointerDown = false;
    m_selected = false;
    // Normal is passed directly, because a component that is not active and enabled derives
    // Disabled. This also puts the normal sprite back if a swap is showing.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    RefreshState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a widget that is not interactable is not remembered, so enabling it mid-press
    // does not show Pressed.
    if (!IsInteractableNow()) return;
    m_pointerDown = true;
    // A touch that went down here is inside even if no hover came before it.
    m_pointerInside = true;
    RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking whether the widget is interactable, so no press outlives its release.
    m_pointerDown = false;
    RefreshState(false);
}

void Selectable::OnSelect() {
    m_selected = true;
    RefreshState(false);
}

void Selectable::OnDeselect() {
    m_selected = false;
    RefreshState(false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = GetTargetGraphic();
    if (graphic == nullptr) return;
    if (transition == Transition::ColorTint) {
        Color tint = colors.normalColor;
        switch (state) {
            case SelectionState::Highlighted:
                tint = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                tint = colors.pressedColor;
                break;
            case SelectionState::Selected:
                tint = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                tint = colors.disabledColor;
                break;
            case SelectionState::Normal:
                break;
        }
        graphic->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true);
        return;
    }
    // Removes a tint left over from an earlier ColorTint transition, for both None and SpriteSwap.
    graphic->CrossFadeColor(Color::White(), 0.0f, true);
    auto* image = dynamic_cast<UIImage*>(graphic);
    if (transition != Transition::SpriteSwap || image == nullptr) return;
    // Taken only while no swap is showing, otherwise a state sprite would be stored as the normal
    // one. Going from Normal to Highlighted stores sprite A; going on to Pressed keeps A; back at
    // Normal, A is restored.
    if (!m_showingSwap) m_normalSprite = image->GetSprite();
    std::shared_ptr<Sprite> sprite;
    switch (state) {
        case SelectionState::Highlighted:
            sprite = spriteState.highlightedSprite;
            break;
        case SelectionState::Pressed:
            sprite = spriteState.pressedSprite;
            break;
        case SelectionState::Selected:
            sprite = spriteState.selectedSprite;
            break;
        case SelectionState::Disabled:
            sprite = spriteState.disabledSprite;
            break;
        case SelectionState::Normal:
            break;
    }
    // A state without a sprite of its own counts as the normal look, so the next transition reads
    // the image's sprite afresh.
    m_showingSwap = sprite != nullptr;
    image->SetSprite(sprite != nullptr ? sprite : m_normalSprite);
}

}  // namespace engine
