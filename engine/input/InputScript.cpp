// Building and parsing input timelines.
#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Turns JSON into a timeline of events stamped with frames. LoadFile reads the whole file and
// passes its text to Parse, which gives each array element to AddAction; that checks the fields
// and calls the same builder methods that code can use directly. Every builder ends in Add, the
// one place that inserts into the list and keeps it sorted, an order InputSystem's script cursor
// relies on. A bad document fails the whole parse, while a bad action is dropped alone.
std::optional<float> Number(const json& action, const char* key) {
    const auto found = action.find(key);
    if (found == action.end() || !found->is_number()) return std::nullopt;
    return found->get<float>();
}

// Adds one action of the file; false (nothing added) when the action is malformed.
bool AddAction(InputScript& script, const json& action) {
    if (!action.is_object()) return false;
    const auto frameIt = action.find("frame");
    const auto typeIt = action.find("action");
    // Only JSON integers pass: 10 is accepted, 10.0 and "10" are not.
    if (frameIt == action.end() || !frameIt->is_number_integer() || typeIt == action.end() ||
        !typeIt->is_string()) {
        return false;
    }
    const int frame = frameIt->get<int>();
    // Since parsed frames start at 1, a LastFrame of 0 can only mean that no action was taken from
    // the file.
    if (frame < 1) return false;
    const std::string type = typeIt->get<std::string>();

    if (type == "keyDown" || type == "keyUp") {
        const auto keyIt = action.find("key");
        if (keyIt == action.end() || !keyIt->is_string()) return false;
        const auto key = KeyCodeFromName(keyIt->get<std::string>());
        if (!key) return false;
        if (type == "keyDown") {
            script.KeyDown(frame, *key);
        } else {
            script.KeyUp(frame, *key);
        }
        return true;
    }

    // A missing id means pointer 0, but an id of the wrong type rejects the action rather than
    // falling back to 0.
    int id = 0;
    if (const auto idIt = action.find("id"); idIt != action.end()) {
        if (!idIt->is_number_integer()) return false;
        id = idIt->get<int>();
    }
    // Handled before the coordinates are read, because a cancel carries none and would otherwise
    // be refused.
    if (type == "cancel") {
        script.Add(frame, {.type = InputEventType::PointerCancel, .pointerId = id});
        return true;
    }
    const auto x = Number(action, "x");
    const auto y = Number(action, "y");
    if (!x || !y) return false;
    const Vector2 position{*x, *y};
    if (type == "down") {
        script.Down(frame, id, position);
    } else if (type == "move") {
        script.Move(frame, id, position);
    } else if (type == "up") {
        script.Up(frame, id, position);
    } else if (type == "tap") {
        script.Tap(frame, id, position);
    } else if (type == "drag") {
        const auto toX = Number(action, "toX");
        const auto toY = Number(action, "toY");
        const auto framesIt = action.find("frames");
        // All fields are checked before Drag is called, so a bad drag leaves no stray down behind
        // in the script.
        if (!toX || !toY || framesIt == action.end() || !framesIt->is_number_integer()) return false;
        const int frames = framesIt->get<int>();
        // With 0 frames Drag would add no move at all, and the up would jump straight to the
        // target.
        if (frames < 1) return false;
        script.Drag(frame, id, position, {*toX, *toY}, frames);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string_view sourceName) {
    // The false turns exceptions off: a syntax error comes back as a discarded value, tested next.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Input script {}: not valid JSON", sourceName);
        return std::nullopt;
    }
    const auto actions = document.is_object() ? document.find("actions") : document.end();
    // The order of the tests matters: `actions` may be dereferenced only once it is known not to
    // be the end.
    if (!document.is_object() || actions == document.end() || !actions->is_array()) {
        Log::Error("Input script {}: expected an object with an \"actions\" array", sourceName);
        return std::nullopt;
    }
    InputScript script;
    for (size_t i = 0; i < actions->size(); ++i) {
        // The index counts from 0 over the whole array, skipped actions included, so it matches
        // the position in the file.
        if (!AddAction(script, (*actions)[i])) {
            Log::Warning(
                "Input script {}: action {} skipped (needs frame >= 1, a known action and its fields)",
                sourceName, i);
        }
    }
    return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("Input script {}: cannot be read", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

void InputScript::Add(int frame, const InputEvent& event) {
    // Keeps the list sorted while preserving the order of actions within a frame.
    const auto after = std::upper_bound(m_actions.begin(), m_actions.end(), frame,
                                        [](int f, const InputAction& action) { return f < action.frame; });
    // Goes behind all actions of the same frame: with frames 3, 5, 5 a new 5 lands at index 3 and
    // a new 4 at index 1. A lower bound would put the new 5 ahead of its elders and reverse their
    // order.
    m_actions.insert(after, InputAction{.frame = frame, .event = event});
}

void InputScript::Down(int frame, int pointerId, Vector2 position) {
    Add(frame, {.type = InputEventType::PointerDown, .pointerId = pointerId, .position = position});
}

void InputScript::Move(int frame, int pointerId, Vector2 position) {
    Add(frame, {.type = InputEventType::PointerMove, .pointerId = pointerId, .position = position});
}

void InputScript::Up(int frame, int pointerId, Vector2 position) {
    Add(frame, {.type = InputEventType::PointerUp, .pointerId = pointerId, .position = position});
}

void InputScript::Tap(int frame, int pointerId, Vector2 position) {
    Down(frame, pointerId, position);
    // The latch takes one down or up of a pointer per frame, so an up on the same frame would wait
    // for the next one anyway; frame + 1 keeps LastFrame in step with that.
    Up(frame + 1, pointerId, position);
}

void InputScript::Drag(int frame, int pointerId, Vector2 from, Vector2 to, int frames) {
    Down(frame, pointerId, from);
    for (int step = 1; step <= frames; ++step) {
        // The casts avoid integer division, which would give 0 until the last step. For frame 10
        // and 4 frames: down on 10, moves on 11 to 14 with t 0.25, 0.5, 0.75 and 1, up on 15.
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        Move(frame + step, pointerId, Vector2::LerpUnclamped(from, to, t));
    }
    Up(frame + frames + 1, pointerId, to);
}

void InputScript::KeyDown(int frame, KeyCode key) {
    Add(frame, {.type = InputEventType::KeyDown, .key = key});
}

void InputScript::KeyUp(int frame, KeyCode key) {
    Add(frame, {.type = InputEventType::KeyUp, .key = key});
}

}  // namespace engine
