// A level played with the hero walking up and down the lower half of the view, so that
// monsters fall behind him, are knocked back below the view and are left there by the
// scrolling floor: every enemy volley must leave a monster the player can see.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/install/StartLevel.h"
#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/CameraCtrl.h"
#include "game/JiubaoShopUI.h"
#include "game/MapManager.h"
#include "tests/support/GameSession.h"

namespace {

using engine::Vector3;

// The live monster nearest to a new bullet: the one that fired it.
const BaseAbillityContainer* ShooterOf(const BaseBullet& bullet) {
    const Vector3 at = bullet.GetTransform()->GetPosition();
    const BaseAbillityContainer* shooter = nullptr;
    float best = 1e9f;
    for (const auto& held : SpriteManager::Instance()->enemyList) {
        const BaseAbillityContainer* monster = held.Get();
        if (monster == nullptr) continue;
        const float distance = (monster->GetTransform()->GetPosition() - at).Magnitude();
        if (distance < best) {
            best = distance;
            shooter = monster;
        }
    }
    return shooter;
}

class OutOfSightRun : public ::testing::TestWithParam<uint64_t> {};

TEST_P(OutOfSightRun, NoMonsterFiresAtAWalkingHeroFromOutOfSight) {
    testsupport::GameSession session(540, 960);
    engine::Random::InitState(GetParam());
    ASSERT_TRUE(engine::SceneDocuments::Install());
    engine::SceneManager::LoadScene(0);
    StartLevel start(4);
    std::set<const BaseBullet*> known;
    int volleys = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        engine::Engine::Get().Tick();
        start.Step();
        if (!start.Done()) continue;
        if (MapManager::Instance()->_jiubaoShopUi.Get() != nullptr) break;  // the level is cleared
        Player* hero = Player::Instance();
        ASSERT_NE(hero, nullptr);
        hero->RoleInfo->RoleAttributes->Hp = hero->RoleInfo->RoleAttributes->MaxHp;
        // Up and down between the lower edge of his area and the view's middle, and across.
        const float rig = engine::Camera::Main()->GetTransform()->GetParent()->GetPosition().z;
        Vector3 walk = hero->GetTransform()->GetPosition();
        walk.x = 2.0f * std::sin(static_cast<float>(frame) / 130.0f);
        walk.z = rig + 4.0f + 3.0f * std::sin(static_cast<float>(frame) / 200.0f);
        hero->GetTransform()->SetPosition(walk);

        std::set<const BaseBullet*> inFlight;
        for (const auto& held : BulletFacory::Instance()._list) {
            const BaseBullet* bullet = held.Get();
            if (bullet == nullptr || !bullet->GetGameObject()->CompareTag("Enemy_bullet")) continue;
            inFlight.insert(bullet);
            if (known.count(bullet) != 0) continue;
            const BaseAbillityContainer* shooter = ShooterOf(*bullet);
            if (shooter == nullptr) continue;
            ++volleys;
            const Vector3 at = shooter->GetTransform()->GetPosition();
            EXPECT_TRUE(CameraCtrl::Instance()->InCamera(at))
                << "frame " << frame << ": monster " << shooter->GetRoleId() << " fired from (" << at.x
                << ", " << at.z - rig << " from the rig), screen y " << CameraCtrl::Instance()->pos.y;
        }
        known = inFlight;
    }
    EXPECT_GT(volleys, 3);  // the monsters did fight
}

INSTANTIATE_TEST_SUITE_P(Seeds, OutOfSightRun, ::testing::Values(1u, 2u, 3u, 4u, 5u));

}  // namespace
