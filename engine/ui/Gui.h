// Immediate-mode labels for debug displays (a frames-per-second readout): a behaviour
// derived from GuiBehaviour writes labels with Gui::Label from its OnGUI, which the UI
// system calls each time it draws, after the canvases. Rectangles are screen pixels with
// the origin at the top-left and y down, as such displays are laid out. Labels of the
// last draw stay readable (GetLabels) for tests and headless checks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RenderDevice;

struct GuiStyle {
    int fontSize = 0;  // pixels; 0 uses the default size
    Color textColor = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};

struct GuiLabel {
    Rect rect;  // screen pixels, top-left origin, y down
    std::string text;
    GuiStyle style;
};

class GuiBehaviour : public Behaviour {
protected:
    GuiBehaviour() = default;
    // Write this frame's labels here; runs only while the behaviour is active and enabled.
    virtual void OnGUI() = 0;
    void OnEnable() override;  // overrides must call these
    void OnDisable() override;

private:
    friend class Gui;
};

class Gui {
public:
    static constexpr int kDefaultFontSize = 13;

    // Records a label; only effective inside OnGUI.
    static void Label(Rect screenRect, std::string_view text, const GuiStyle& style = {});
    [[nodiscard]] static std::span<const GuiLabel> GetLabels();

    // Runs every OnGUI, then draws the labels (the UI system's draw step).
    static void RunAndDraw(RenderDevice& device, Vector2 screenSize);
    // Runs every OnGUI without drawing (headless readouts).
    static void Run();
    static void Clear();

private:
    friend class GuiBehaviour;
    struct Slot {
        GuiLabel label;
        // The layout drawn for the label last time, kept while text and style repeat.
        std::string laidOutText;
        int laidOutSize = 0;
        float laidOutWidth = -1.0f;
        TextLayout layout;
    };

    static inline std::vector<Handle<GuiBehaviour>> s_behaviours;
    static inline std::vector<Slot> s_slots;
    static inline std::vector<GuiLabel> s_view;  // GetLabels' copy, refreshed per run
    static inline size_t s_count = 0;
    static inline bool s_inGui = false;
};

}  // namespace engine
