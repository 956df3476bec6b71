// A frames-per-second readout in the top-left corner, drawn as an immediate-mode label
// over everything. The frame time is smoothed on unscaled time, so a paused game still
// shows its real frame rate; before the first frame time exists it shows 0.
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/ui/Gui.h"

class FPSDisplay : public engine::GuiBehaviour {
public:
    // "(<n> fps)", n the smoothed rate rounded to a whole number.
    [[nodiscard]] std::string Label() const;

    float deltaTime = 0.0f;  // smoothed frame time, seconds

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    engine::GuiStyle m_style;
    engine::Rect m_rect;
};

ENGINE_COMPONENT(FPSDisplay, ::engine::Behaviour);
