// The player controller: dresses the hero at a run's start and ends and clears the
// hero's run. Dressing comes with the hero model; its steps are overridable so that the
// run's order can be observed.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"

class PlayerCtrl : public SingletonMono<PlayerCtrl> {
public:
    static constexpr std::string_view kBulletPool = "bullet";

    bool isStartGame = false;
    bool isEndGame = false;
    engine::Handle<engine::GameObject> playerObj;

    // The controller of the scene, or a new one on a new object when there is none.
    static PlayerCtrl* Obtain();

    // Dresses the hero in the worn equipment and starts him.
    virtual void Init() {}
    // The second step of a run's frame; acts only on an earlier control scheme's hero,
    // which the game never makes.
    virtual void PlayerCtrlUpdate() {}
    // Marks the run ended; with isClear also ClearAll.
    virtual void EndGame(bool isClear);
    // Hands the pooled bullets back, destroys playerObj and stops.
    virtual void ClearAll();
};

ENGINE_COMPONENT(PlayerCtrl, engine::Behaviour);
