// What the run controller still calls of the stone mini-game: its start, its stop at a
// run's end and its clean-up on the way back to the menu. The stones themselves come
// with that mode.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"

class StoneManager : public SingletonMono<StoneManager> {
public:
    static constexpr std::string_view kStoneParent = "StoneParent";
    static constexpr std::string_view kCirclePool = "Circle";
    static constexpr std::string_view kSmokePool = "yan";

    bool isCheck = false;  // the stone game is running

    void Init() {}
    void OnDied() { isCheck = false; }
    // Stops the stone game, destroys the stones' parent (made first when absent) and
    // empties the pools of its effects.
    void ClearAll();
    // The stones' parent, made on the first request.
    engine::GameObject* GetStoneParent();

private:
    engine::Handle<engine::GameObject> m_stoneParent;
};

ENGINE_COMPONENT(StoneManager, engine::Behaviour);
