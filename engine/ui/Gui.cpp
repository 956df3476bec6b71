// The immediate-mode label pass. Label slots and their layouts are reused from frame to
// frame, so a readout whose text repeats lays out nothing and allocates nothing.
#include "engine/ui/Gui.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// Gathers debug labels from the enabled behaviours and draws them as text. OnEnable registers a
// behaviour once, however often it is called, and OnDisable removes it. Run calls OnGUI on the
// registered ones, Label fills the slots in call order, and the result is copied for GetLabels;
// RunAndDraw does such a run and then draws from the slots. All of this is static state without
// locking, so the calls belong on one thread.
void GuiBehaviour::OnEnable() {
    const Handle<GuiBehaviour> handle(this);
    if (std::find(Gui::s_behaviours.begin(), Gui::s_behaviours.end(), handle) == Gui::s_behaviours.end()) {
        Gui::s_behaviours.push_back(handle);
    }
}

void GuiBehaviour::OnDisable() {
    std::erase_if(Gui::s_behaviours,
                  [this](const Handle<GuiBehaviour>& handle) { return handle.Get() == this; });
}

void Gui::Label(Rect screenRect, std::string_view text, const GuiStyle& style) {
    if (!s_inGui) return;
    // Taken before the reference below, since growing the vector can move the slots.
    if (s_count == s_slots.size()) s_slots.emplace_back();
    GuiLabel& label = s_slots[s_count++].label;
    label.rect = screenRect;
    label.text.assign(text);
    label.style = style;
}

// The span views s_view, so the next Run or Clear can invalidate it. During OnGUI it still shows
// the previous run.
std::span<const GuiLabel> Gui::GetLabels() {
    return s_view;
}

// Registered behaviours are dropped too, and are called again only after another OnEnable.
void Gui::Clear() {
    s_behaviours.clear();
    s_slots.clear();
    s_view.clear();
    s_count = 0;
    s_inGui = false;
}

void Gui::Run() {
    s_count = 0;
    s_inGui = true;
    std::erase_if(s_behaviours, [](const Handle<GuiBehaviour>& handle) { return !handle.IsValid(); });
    // Indexed with a fresh size check, because an OnGUI may enable or disable behaviours and
    // change the vector, which would invalidate iterators.
    for (size_t i = 0; i < s_behaviours.size(); ++i) {
        GuiBehaviour* behaviour = s_behaviours[i].Get();
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) continue;
        // A throwing OnGUI is logged and the loop goes on; labels it wrote before the throw are
        // kept.
        try {
            behaviour->OnGUI();
        } catch (const std::exception& error) {
            Log::Exception("OnGUI of '{}' failed: {}", behaviour->GetName(), error.what());
        } catch (...) {
            Log::Exception("OnGUI of '{}' failed", behaviour->GetName());
        }
    }
    s_inGui = false;
    if (s_view.size() != s_count) s_view.resize(s_count);
    for (size_t i = 0; i < s_count; ++i) {
        GuiLabel& view = s_view[i];
        const GuiLabel& label = s_slots[i].label;
        view.rect = label.rect;
        view.text.assign(label.text);
        view.style = label.style;
    }
}

void Gui::RunAndDraw(RenderDevice& device, Vector2 screenSize) {
    Run();
    const std::shared_ptr<Font> font = Font::Default();
    if (font == nullptr) return;
    for (size_t i = 0; i < s_count; ++i) {
        Slot& slot = s_slots[i];
        const GuiLabel& label = slot.label;
        const int size = label.style.fontSize > 0 ? label.style.fontSize : kDefaultFontSize;
        const float wrapWidth = label.style.wordWrap ? label.rect.width : 0.0f;
        const Vector2 anchor = TextAnchorFraction(label.style.alignment);
        if (slot.laidOutText != label.text || slot.laidOutSize != size || slot.laidOutWidth != wrapWidth) {
            TextLayoutDef def;
            def.maxWidth = wrapWidth;
            def.alignment = anchor.x == 0.0f   ? TextAlignment::Left
                            : anchor.x == 1.0f ? TextAlignment::Right
                                               : TextAlignment::Center;
            slot.layout = TextLayout::Build(*font, static_cast<float>(size), label.text, def);
            slot.laidOutText.assign(label.text);
            slot.laidOutSize = size;
            slot.laidOutWidth = wrapWidth;
        }
        // Unwrapped text is placed by its measured width: 80 wide in a rectangle of 200, anchor
        // 0.5 shifts it by 60.
        const float blockWidth = wrapWidth > 0.0f ? wrapWidth : slot.layout.size.x;
        const float left = label.rect.x + (label.rect.width - blockWidth) * anchor.x;
        // The anchor's y counts upwards but the rectangle's downwards, hence 1 - anchor.y.
        const float top = label.rect.y + (label.rect.height - slot.layout.size.y) * (1.0f - anchor.y);
        // Flips to y up: a top of 10 on a screen 600 high becomes 590.
        device.DrawText(*font, slot.layout, Vector2(left, screenSize.y - top), label.style.textColor);
    }
}

}  // namespace engine
