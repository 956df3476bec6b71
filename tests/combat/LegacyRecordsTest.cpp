// The three records of the earlier shooting design: the weapon's firing clock and its
// pooled bullet (none without the template), the bullet's flight along its own up axis,
// and the player record's hit points.
#include <gtest/gtest.h>

#include <memory>

#include "app/install/InstallGame.h"
#include "combat/Bullet.h"
#include "combat/PlayerVO.h"
#include "combat/Weapon.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"
#include "tests/support/TempContentFolder.h"

using namespace engine;

namespace {

// Runs the records on a clock that advances 0.05 s a step, so times and distances can be worked
// out exactly.
class LegacyRecords : public ::testing::Test {
protected:
    void SetUp() override {
        InstallGame();
        Engine::Get().Reset();
        Resources::UnloadAll();
        // Set after the reset, so the reset cannot undo it.
        Engine::Get().SetClock(std::make_unique<SteppedClock>(0.05));
    }
    void TearDown() override {
        Resources::UnloadAll();
        Engine::Get().Reset();
    }
};

TEST_F(LegacyRecords, TheWeaponKeepsItsClockAndNeverShoots) {
    auto* weapon = GameObject::Create("gun")->AddComponent<Weapon>();
    Engine::Get().Tick(1);                         // start, then one step of 0.05 s
    EXPECT_NEAR(weapon->timeShoot, 0.05f, 1e-5f);  // 0.07 + 0.05 wrapped by 0.07
    // Both clocks start at 0.07. This one is not wrapped at the firing interval, so one step
    // leaves it at 0.12.
    EXPECT_NEAR(weapon->timePass, 0.12f, 1e-5f);
    // 18 steps add 0.9 s: 0.12 + 0.9 = 1.02, just past the limit of 1.
    Engine::Get().Tick(18);  // timePass passes 1 and starts again
    EXPECT_LT(weapon->timePass, 0.1f);
    EXPECT_LT(weapon->timeShoot, 0.07f);

    EXPECT_FLOAT_EQ(Weapon::timeShootInteral(), 0.07f);
    // This is 1/19 of a second, shorter than the 0.07 the firing clock wraps at.
    EXPECT_FLOAT_EQ(Weapon::timeOfInteralShoot(), 0.05263158f);
    EXPECT_FLOAT_EQ(Weapon::BulltSpeed(), 19.0f);
    EXPECT_EQ(Weapon::ShootNum(), 0);
    EXPECT_EQ(Weapon::MaxNumSingle(), 19);
    EXPECT_TRUE(weapon->SearchEnemyList().empty());
    EXPECT_TRUE(weapon->LockEnemyList().empty());
    EXPECT_EQ(weapon->_weaponInfo, nullptr);
}

TEST_F(LegacyRecords, ABulletComesFromThePoolWithItsTweensStopped) {
    testsupport::TempContentFolder content("legacy-bullet");
    // Has to be written before CloneBullet asks for the template; the test uses its own folder and
    // not the game's content.
    content.Write("Prefabs/Bullet/bullet.json", R"({"name": "bullet", "components": [{"type": "Bullet"}]})");
    auto* weapon = GameObject::Create("gun")->AddComponent<Weapon>();
    GameObject* first = weapon->CloneBullet(Vector3(1, 2, 3));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    EXPECT_NE(first->GetComponent<Bullet>(), nullptr);

    // Long enough to be still running when the bullet is reused; left alive, it would drag the new
    // shot towards (9, 9, 9).
    Tweens::Move(*first->GetTransform(), Vector3(9, 9, 9), 5.0f);
    ASSERT_EQ(TweenManager::Get().CountTarget(first->GetTransform()), 1);
    PoolManager::Instance()->AddPool(first);
    GameObject* again = weapon->CloneBullet(Vector3(4, 5, 6));
    EXPECT_EQ(again, first);  // the pooled one, reused
    // Checked after the whole round trip, so it holds whether the tween is stopped on return to
    // the pool or on the next hand-out.
    EXPECT_EQ(TweenManager::Get().CountTarget(again->GetTransform()), 0);
    EXPECT_EQ(again->GetTransform()->GetPosition(), Vector3(4, 5, 6));
}

TEST_F(LegacyRecords, WithoutTheBulletTemplateThereIsNoBullet) {
    testsupport::TempContentFolder content("legacy-nobullet");
    // Logging is switched on and the capture opened before the call, so the error for the absent
    // template is recorded.
    Log::ForceEnabled(true);
    LogCapture log;
    auto* weapon = GameObject::Create("gun")->AddComponent<Weapon>();
    EXPECT_EQ(weapon->CloneBullet(Vector3::Zero()), nullptr);
    // At least one, because the number of messages for one failed load is not part of the rule.
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST_F(LegacyRecords, ABulletFliesAlongItsOwnUpAxisAtTheSharedSpeed) {
    GameObject* object = GameObject::Create("bullet");
    object->GetTransform()->SetEulerAngles(Vector3(0, 0, -90));  // its up points along +x
    auto* bullet = object->AddComponent<Bullet>();
    EXPECT_FLOAT_EQ(Bullet::speed.Get(), 25.0f);
    EXPECT_FLOAT_EQ(bullet->range, 30.0f);
    Engine::Get().Tick(2);  // the first frame starts it, the second moves it
    // Position is read after the first move, so the next step's distance can be measured alone.
    const Vector3 at = object->GetTransform()->GetPosition();
    EXPECT_GT(at.x, 0.0f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    const float moved = at.x;
    Bullet::speed = 50.0f;  // shared by every bullet of its kind
    Engine::Get().Tick(1);
    // One step at the new speed is 50 * 0.05 = 2.5 units; the old speed of 25 would give 1.25. The
    // bullet was already flying, so it reads the shared speed at each move.
    EXPECT_NEAR(object->GetTransform()->GetPosition().x - moved, 50.0f * 0.05f, 1e-3f);
}

TEST_F(LegacyRecords, ThePlayerRecordStartsAndResetsAtAThousand) {
    PlayerVO player;
    EXPECT_FLOAT_EQ(player.CurrentHP, 1000.0f);
    EXPECT_FLOAT_EQ(player.MaxHP, 1000.0f);
    // Both values are moved off their start, so Reset has to restore the maximum as well as the
    // current hit points.
    player.CurrentHP = 3.0f;
    player.MaxHP = 20.0f;
    player.Reset();
    EXPECT_FLOAT_EQ(player.CurrentHP, 1000.0f);
    EXPECT_FLOAT_EQ(player.MaxHP, 1000.0f);
    // The weapon's item data is read after the data manager has been initialised.
    DataManager::Instance().Init();
    EXPECT_NE(Weapon::ItemData(), nullptr);
}

}  // namespace
