// The player controller: dresses the hero's model in the worn equipment at every run
// start and then starts the hero; ends and clears the hero's run. It also carries an
// earlier drag-to-move, auto-fire control scheme that nothing in the game switches on
// (it acts only while isStartGame and playerObj are set, which nothing sets).
#pragma once

#include <cstdint>
#include <string_view>

#include "combat/RoleBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "framework/SingletonMono.h"

class ItemDataModule;

class PlayerCtrl : public SingletonMono<PlayerCtrl> {
public:
    static constexpr std::string_view kBulletPool = "bullet";
    // The earlier control scheme's numbers; nothing reads them.
    static constexpr float timeShootInteral = 0.07f;
    static constexpr float timeOfInteralShoot = 1.0f;
    static constexpr int32_t MaxNumSingle = 2;
    static constexpr float BulltSpeed = 0.2f;
    static constexpr bool Fire = true;
    static constexpr int32_t ShootNum = 1;

    engine::Vector3 playerInitPos{0.58f, 0.0f, -14.66f};
    bool isStartGame = false;
    bool isEndGame = false;
    engine::Handle<RoleBase> mainRole;
    engine::Handle<engine::GameObject> playerObj;
    engine::Handle<engine::GameObject> bulletPre;
    engine::Vector3 inputPos;
    float timeShoot = 0.0f;
    float timePass = 0.0f;
    int32_t LeftBulletNum = 0;
    engine::Handle<engine::GameObject> bulletParent;
    float oldInputX = 0.0f;

    // The controller of the scene, or a new one on a new object when there is none.
    static PlayerCtrl* Obtain();

    // Dresses the hero in the worn equipment and starts him; a hero without a model
    // (Role) is neither dressed nor started.
    virtual void Init();
    // The second step of a run's frame; acts only on the earlier scheme's hero.
    virtual void PlayerCtrlUpdate() {}
    // Marks the run ended; with isClear also ClearAll.
    virtual void EndGame(bool isClear);
    // Hands the pooled bullets back, destroys playerObj and stops.
    virtual void ClearAll();
    // Protection for the earlier scheme's model; nothing in the game calls it.
    void ReviveGame();
    void ResetLeftBullet() { LeftBulletNum = 0; }
    [[nodiscard]] static int32_t GetCurHurt() { return 0; }
    // The object "BulletParent", made on first use.
    engine::GameObject* BulletParent();
    [[nodiscard]] static ItemDataModule* ItemData();
};

ENGINE_COMPONENT(PlayerCtrl, engine::Behaviour);
