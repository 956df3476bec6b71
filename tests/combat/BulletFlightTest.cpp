// Bullets in flight: straight and arcing paths on game time, the hand-back to the pool,
// the wall, tree and target contacts, the effects they leave, and clearing at a run's end.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/BaseBullet.h"
#include "combat/BulletLine.h"
#include "combat/BulletParabola.h"
#include "combat/ObstacleBase.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/PoolManager.h"
#include "framework/TagConfig.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Remembers whether the bullet that hit the wall had already ended when damage arrived.
class RecordingObstacle : public ObstacleBase {
public:
    // bulletEndedFirst is sampled at the moment the harm arrives, so it records the order of the
    // two events and not just that both happened. With no bullet assigned it stays false.
    void ApplyDamage(int32_t harm) override {
        taken += harm;
        bulletEndedFirst = bullet != nullptr && !bullet->_isAction;
    }
    BaseBullet* bullet = nullptr;
    int taken = 0;
    bool bulletEndedFirst = false;
};

// Launches pooled bullets with hand-picked numbers and sets tagged boxes in their way; the pool's
// counts then show which effects and bullets were handed out.
class Flight : public CombatWorld {
protected:
    // The flight values are written over whatever the factory set, and they must be in place
    // before Action, which starts the flight from them. The bullet starts at height 1, level with
    // the obstacles the tests put up.
    BaseBullet* Launch(BulletPathType type, float speed, float range, Vector3 direction = {0, 0, 1},
                       const std::string& weaponId = "1") {
        TestWeapon weapon;
        weapon.BulletPathType = type;
        weapon.WeaponId = weaponId;
        BaseBullet* bullet = BulletFacory::Instance().GetBullet(weapon, nullptr);
        EXPECT_NE(bullet, nullptr);
        bullet->speed = speed;
        bullet->range = range;
        bullet->harm = 7;
        bullet->srcPosition = Vector3{0, 1, 0};
        bullet->direction = direction;
        bullet->Action();
        return bullet;
    }
    // The box is 20 wide and 0.5 deep, so one at z = 3 presents its face at about 2.75, which a
    // bullet of speed 10 reaches in under 0.3 s.
    static GameObject* Obstacle(const char* tag, Vector3 at) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->size = Vector3{20, 4, 0.5f};
        return object;
    }
    static int Spawned(const char* effect) {
        return PoolManager::Instance()->HandedOutCount(std::string("Prefabs/Effect/") + effect);
    }
};

TEST_F(Flight, StraightBulletFliesItsRangeOnGameTimeAndEnds) {
    BaseBullet* bullet = Launch(BulletPathType::Line, 10, 12);
    // Flight time is range over speed: 12 / 10 = 1.2 s.
    EXPECT_FLOAT_EQ(bullet->_flyTime, 1.2f);
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(bullet->GetTransform()->GetPosition(), Vector3(0, 1, 0)) << "paused: no move";
    EXPECT_FLOAT_EQ(bullet->_flyTime, 1.2f) << "paused: no ageing";
    engine::Time::SetTimeScale(1.0f);
    // The check brackets the end of the flight: 1.15 s is 69 frames and the next 0.1 s is 6 more,
    // while 1.2 s falls at frame 72. The paused second before must not count towards it.
    Seconds(1.15f);
    EXPECT_TRUE(bullet->_isAction);
    Seconds(0.1f);
    EXPECT_FALSE(bullet->_isAction);
    EXPECT_FALSE(bullet->GetGameObject()->IsActiveSelf());
    // One frame moves the bullet 10 / 60, about 0.17, so the tolerance allows roughly one frame of
    // overshoot.
    EXPECT_NEAR(bullet->GetTransform()->GetPosition().z, 12.0f, 0.2f);
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Prefabs/Bullet/PlayerBullet"), 1);
}

TEST_F(Flight, ArcRisesToItsTopAtHalfTimeAndLandsItsRangeAway) {
    auto* bullet = static_cast<BulletParabola*>(Launch(BulletPathType::Paraboola, 10, 10));
    // A range of 10 at speed 10 lasts 1 s, and the climb takes half of it: 9.8 * 0.5 = 4.9. The
    // top is then 4.9 * 4.9 / (2 * 9.8) = 1.225 above the launch height.
    EXPECT_FLOAT_EQ(bullet->verticalSpeed, 4.9f);
    float top = 0.0f;
    float topTime = 0.0f;
    int frames = 0;
    // The cap is twice the expected 60 frames, so a bullet that never ends fails the checks below
    // instead of hanging the test.
    while (bullet->_isAction && frames < 120) {
        Frames(1);
        ++frames;
        const float height = bullet->GetTransform()->GetPosition().y - 1.0f;
        if (height > top) {
            top = height;
            topTime = static_cast<float>(frames) / 60.0f;
        }
    }
    EXPECT_NEAR(top, 1.225f, 0.05f);  // the step moves by the speed after the frame, a little under
    EXPECT_NEAR(topTime, 0.5f, 0.03f);
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 1.0f, 0.05f);
    EXPECT_NEAR(bullet->GetTransform()->GetPosition().z, 10.0f, 0.4f);
}

// No frame runs between the launch and the check, so Action itself has to end the bullet. Range
// over speed gives no usable flight time for zero or a negative speed.
TEST_F(Flight, BulletWithoutSpeedEndsAtLaunch) {
    for (BulletPathType type : {BulletPathType::Line, BulletPathType::Paraboola}) {
        for (float speed : {0.0f, -3.0f}) {
            BaseBullet* bullet = Launch(type, speed, 12);
            EXPECT_FALSE(bullet->_isAction) << speed;
        }
    }
}

TEST_F(Flight, ZeroDirectionStaysWhereLaunched) {
    // Flight time depends on speed and range alone, so a bullet that goes nowhere still lives its
    // 1.2 s and is active at 0.5 s.
    BaseBullet* bullet = Launch(BulletPathType::Line, 10, 12, Vector3{0, 0, 0});
    Seconds(0.5f);
    EXPECT_EQ(bullet->GetTransform()->GetPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(bullet->_isAction);
}

TEST_F(Flight, WallEndsTheBulletBeforeItsObstacleTakesTheHarm) {
    GameObject* wall = Obstacle("Wall", Vector3{0, 1, 3});
    auto* obstacle = wall->AddComponent<RecordingObstacle>();
    BaseBullet* bullet = Launch(BulletPathType::Line, 10, 12);
    // Set before the first frame runs, so the obstacle already knows its bullet when the contact
    // comes.
    obstacle->bullet = bullet;
    // Half a second carries the bullet up to 5 units, past the wall at 3 but well short of its
    // range of 12, so only the wall can have ended it.
    Seconds(0.5f);
    EXPECT_FALSE(bullet->_isAction);
    EXPECT_EQ(obstacle->taken, 7);
    EXPECT_TRUE(obstacle->bulletEndedFirst);

    // Thirty units aside, this box covers x from 20 to 40 and stays clear of the first wall, which
    // covers -10 to 10 and is still standing.
    GameObject* plainWall = Obstacle("Wall", Vector3{30, 1, 3});
    (void)plainWall;
    BaseBullet* second = Launch(BulletPathType::Line, 10, 12);
    second->srcPosition = Vector3{30, 1, 0};
    // Launch has already started this bullet at x = 0; calling Action again restarts it from the
    // new srcPosition.
    second->Action();
    Seconds(0.5f);
    EXPECT_FALSE(second->_isAction) << "a wall without an obstacle only ends the bullet";
}

TEST_F(Flight, TreeLeavesLeavesAndTheBulletFliesOn) {
    Obstacle("Tree", Vector3{0, 1, 3});
    BaseBullet* bullet = Launch(BulletPathType::Line, 10, 12);
    Seconds(0.5f);
    EXPECT_TRUE(bullet->_isAction);
    // The bullet needs about three frames to cross the 0.5 deep box, yet the leaves appear once.
    EXPECT_EQ(Spawned("bengyezi"), 1);
}

TEST_F(Flight, TargetsOfEitherSideAreLeftToTheirOwnTriggerCode) {
    for (const char* tag : {"Enemy", "Player_role"}) {
        // Both boxes stand in the same place, so a single flight passes through the two tags.
        Obstacle(tag, Vector3{0, 1, 3});
    }
    BaseBullet* bullet = Launch(BulletPathType::Line, 10, 12);
    Seconds(0.5f);
    EXPECT_TRUE(bullet->_isAction);
}

TEST_F(Flight, WeaponTwentyExplodesWhereverItEnds) {
    BaseBullet* reached = Launch(BulletPathType::Line, 10, 2, {0, 0, 1}, "20");
    Seconds(0.3f);
    EXPECT_FALSE(reached->_isAction);
    EXPECT_EQ(Spawned("baozha"), 1);
    // This one is handed back before any frame runs, so the explosion must come from Dispose and
    // not from reaching the range.
    BaseBullet* taken = Launch(BulletPathType::Line, 10, 12, {0, 0, 1}, "20");
    taken->Dispose();  // a target's trigger code took it
    taken->Dispose();  // a second hand-back does nothing
    EXPECT_EQ(Spawned("baozha"), 2);
    Launch(BulletPathType::Line, 10, 2)->Dispose();
    EXPECT_EQ(Spawned("baozha"), 2) << "other weapons leave nothing";
}

TEST_F(Flight, ParticlesSwitchedOffAtALaunchStayOff) {
    BaseBullet* bullet = Launch(BulletPathType::Line, 10, 12);
    GameObject* holder = GameObject::Create("Holder");
    // The children hang on the pooled object itself and therefore travel through the pool with it
    // to the next launch.
    holder->GetTransform()->SetParent(bullet->GetTransform(), false);
    GameObject* trail = GameObject::Create("Trail");
    trail->GetTransform()->SetParent(holder->GetTransform(), false);
    trail->AddComponent<engine::ParticleSystem>();
    bullet->Dispose();
    DebugToggle::IsButtleParticle = false;
    // The same object has to come back, or the checks on trail would say nothing about this
    // launch.
    ASSERT_EQ(Launch(BulletPathType::Line, 10, 12), bullet);
    EXPECT_FALSE(trail->IsActiveSelf()) << "a particle object below a plain child is found too";
    EXPECT_TRUE(holder->IsActiveSelf());
    bullet->Dispose();
    DebugToggle::IsButtleParticle = true;
    // With the switch on again a launch does not reactivate what an earlier one turned off.
    BaseBullet* again = Launch(BulletPathType::Line, 10, 12);
    ASSERT_EQ(again, bullet) << "the pool hands the same object out again";
    EXPECT_FALSE(trail->IsActiveSelf());
}

TEST_F(Flight, ClearAllHandsBackEveryBulletInFlight) {
    BulletFacory::Instance().ClearAllBullet();  // nothing handed out: nothing happens
    std::vector<BaseBullet*> bullets;
    for (int i = 0; i < 4; ++i) bullets.push_back(Launch(BulletPathType::Line, 10, 12));
    // One bullet is already back in the pool when the rest are cleared; the idle count of 4 below
    // shows it is not returned a second time.
    bullets[1]->Dispose();
    BulletFacory::Instance().ClearAllBullet();
    for (BaseBullet* bullet : bullets) EXPECT_FALSE(bullet->_isAction);
    EXPECT_TRUE(BulletFacory::Instance()._list.empty());
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Prefabs/Bullet/PlayerBullet"), 4);
}

TEST_F(Flight, FactoryGivesNoneWithoutTemplateOrForAnUnknownFlight) {
    TestWeapon missing;
    missing.BulletPath = "Prefabs/Bullet/NoSuchBullet";
    EXPECT_EQ(BulletFacory::Instance().GetBullet(missing, nullptr), nullptr);
    TestWeapon unknown;
    // The value 2 matches no flight the factory knows, and the answer is null rather than a
    // default straight bullet.
    unknown.BulletPathType = static_cast<BulletPathType>(2);
    EXPECT_EQ(BulletFacory::Instance().GetBullet(unknown, nullptr), nullptr);
    TestWeapon arcing;
    arcing.BulletPathType = BulletPathType::Paraboola;
    BaseBullet* bullet = BulletFacory::Instance().GetBullet(arcing, nullptr);
    ASSERT_NE(dynamic_cast<BulletParabola*>(bullet), nullptr);
    EXPECT_EQ(bullet->BulletCfgID, "1");
}

}  // namespace
}  // namespace combattest
