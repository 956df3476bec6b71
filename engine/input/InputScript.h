// A timeline of input events by frame number (Time::FrameCount() of the frame whose
// Input phase takes them), loaded from JSON for the headless runner's --input option or
// built in code by tests. Played by InputSystem::PlayScript through the same queue as
// live input. JSON: {"actions": [{"frame": 10, "action": "down", "id": 0, "x": 540,
// "y": 300}, ...]} with the actions "down", "move", "up", "cancel", "keyDown" and "keyUp"
// ("key": a KeyCodeName), "tap" (down, then up one frame later) and "drag" (down at
// "x","y", then a straight move to "toX","toY" over "frames" frames, then up).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

struct InputAction {
    int frame = 1;
    InputEvent event;
};

class InputScript {
public:
    // Null after a log line naming `sourceName` when the text is not a script; single
    // bad actions are skipped with a warning naming their index.
    [[nodiscard]] static std::optional<InputScript> Parse(std::string_view json, std::string_view sourceName);
    // A file given on the command line (not a resource path).
    [[nodiscard]] static std::optional<InputScript> LoadFile(const std::filesystem::path& file);

    void Add(int frame, const InputEvent& event);
    void Down(int frame, int pointerId, Vector2 position);
    void Move(int frame, int pointerId, Vector2 position);
    void Up(int frame, int pointerId, Vector2 position);
    void Tap(int frame, int pointerId, Vector2 position);
    // Down at `from` on `frame`, one move per frame reaching `to` after `frames` frames,
    // up at `to` on the frame after.
    void Drag(int frame, int pointerId, Vector2 from, Vector2 to, int frames);
    void KeyDown(int frame, KeyCode key);
    void KeyUp(int frame, KeyCode key);

    // Sorted by frame; actions of the same frame keep the order they were added in.
    [[nodiscard]] const std::vector<InputAction>& Actions() const { return m_actions; }
    [[nodiscard]] bool IsEmpty() const { return m_actions.empty(); }
    // The frame of the last action, 0 for an empty script.
    [[nodiscard]] int LastFrame() const { return m_actions.empty() ? 0 : m_actions.back().frame; }

private:
    std::vector<InputAction> m_actions;
};

}  // namespace engine
