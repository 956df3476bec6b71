// What the battle benchmarks share: a fresh world with the combat and screen parts
// installed and the frame clock stepping a sixtieth of a second, and the game scene's
// camera rig (the follow rig, the main camera with the view corners and the on-screen test).
#pragma once

#include <memory>

#include "combat/CombatInstall.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"
#include "game/CameraFollow.h"
#include "screens/ScreensInstall.h"

namespace bench {

inline void FreshBattleWorld() {
    engine::Log::SetStderrEnabled(false);
    InstallCombat();
    InstallScreens();
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetClock(std::make_unique<engine::SteppedClock>(1.0 / 60.0));
    engine::PhysicsSystem::Get();
}

// The rig behind and above the hero's start; returns the camera's on-screen test.
inline CameraCtrl* GameCameraRig() {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    rig->GetTransform()->SetPosition(engine::Vector3{0, 12.7f, -24});
    rig->AddComponent<CameraFollow>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetParent(rig->GetTransform(), false);
    camera->GetTransform()->SetEulerAngles(engine::Vector3{50, 0, 0});
    camera->AddComponent<engine::Camera>()->fieldOfView = 40;
    camera->AddComponent<CameraAdjust>()->Adjust();
    return camera->AddComponent<CameraCtrl>();
}

}  // namespace bench
