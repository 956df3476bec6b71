// The readout's size follows the screen height (5% font, 2% tall label).
#include "framework/FPSDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Share of the gap to the newest frame time closed on each update: from 0.020 s, a 0.030 s frame
// moves the average to 0.021 s.
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSDisplay::Awake() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    m_style.alignment = TextAnchor::UpperLeft;
    // Multiplying before the integer division matters, as 5 / 100 alone is 0. A height of 1920
    // gives 96.
    m_style.fontSize = height * 5 / 100;
    m_style.textColor = Color(0.0f, 0.0f, 0.5f, 1.0f);
    m_rect = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height * 2 / 100));
}

void FPSDisplay::Update() {
    deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * kSmoothing;
}

std::string FPSDisplay::Label() const {
    // Without the test, a zero frame time would give an infinite rate, which llround cannot turn
    // into an integer.
    const double fps = deltaTime > 0.0f ? 1.0 / static_cast<double>(deltaTime) : 0.0;
    return fmt::format("({} fps)", std::llround(fps));
}

void FPSDisplay::OnGUI() {
    Gui::Label(m_rect, Label(), m_style);
}
