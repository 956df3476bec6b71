// The object pool keyed by resource path, the self-returning pooled objects and the
// effect spawner: reuse, hand-back rules, life times on game time, and no growth.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/DebugToggle.h"
#include "framework/EffectPool.h"
#include "framework/PoolItemInfo.h"
#include "framework/PoolManager.h"
#include "tests/framework/ContentFixture.h"

namespace {

// Drives PoolManager on templates written as JSON by the fixture and follows single objects by
// address through hand-out, hand-back and reuse. Objects come back by AddPool, by ClearPool for a
// whole path, by a PoolItemInfo countdown in the template, or by ReturnAfter. Idle objects queue
// up, so the one idle longest goes out first, and several tests rely on that order. EffectPool
// sits on top, turning an effect name into a pool path and returning a component of the spawned
// object.
class HitEffect : public engine::Behaviour {};

ENGINE_COMPONENT(HitEffect, ::engine::Behaviour);

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// The key is the path without its extension, while the fixture writes the template to the matching
// .json file.
constexpr const char* kBullet = "Prefabs/Bullet/Line";

class Pool : public FrameworkContentTest {
protected:
    void SetUp() override {
        FrameworkContentTest::SetUp();
        engine::RegisterType<HitEffect>();  // templates name it
        Write("Prefabs/Bullet/Line.json", R"({"name": "Line"})");
        Write("Prefabs/Effect/Hit.json", R"({"name": "Hit", "components": [{"type": "HitEffect"}]})");
        // Spark hands itself back after 2 seconds through its PoolItemInfo; Hit has no such
        // component, so it stays out until something else returns it.
        Write("Prefabs/Effect/Spark.json", R"({"name": "Spark", "components": [
            {"type": "HitEffect"},
            {"type": "PoolItemInfo", "fields": {"poolTime": 2, "isAutoPool": true}}]})");
        DebugToggle::IsUseEffect = true;
    }
    void TearDown() override {
        // The switch and the time scale are global and some tests change them, so both are put
        // back here even when a test stops early at a failed ASSERT.
        DebugToggle::IsUseEffect = true;
        engine::Time::SetTimeScale(1.0f);
        FrameworkContentTest::TearDown();
    }
    static PoolManager& Pools() { return *PoolManager::Instance(); }
    // Counts 60 frames to a second, adding a half so that the cast rounds to the nearest frame:
    // 1.9 seconds is 114 frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(Pool, NewObjectIsNamedByItsPathAndPlacedUnderThePoolParent) {
    GameObject* bullet = Pools().GetPool(kBullet, {1, 2, 3});

    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetName(), kBullet);
    EXPECT_EQ(bullet->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(bullet->GetTransform()->GetParent(), Pools().PoolParent());
    EXPECT_EQ(Pools().PoolParent()->GetName(), "poolParent");
    EXPECT_EQ(Pools().HandedOutCount(kBullet), 1);
}

TEST_F(Pool, HandedBackObjectIsReusedAtTheNewPositionUnderItsFirstParent) {
    GameObject* firstParent = GameObject::Create("Muzzle");
    GameObject* otherParent = GameObject::Create("Other");
    GameObject* bullet = Pools().GetPool(kBullet, {1, 0, 0}, firstParent->GetTransform());
    Pools().AddPool(bullet);
    EXPECT_FALSE(bullet->IsActiveSelf());

    GameObject* again = Pools().GetPool(kBullet, {0, 0, 9}, otherParent->GetTransform());

    EXPECT_EQ(again, bullet);
    EXPECT_TRUE(again->IsActiveSelf());
    EXPECT_EQ(again->GetTransform()->GetPosition(), Vector3(0, 0, 9));
    // The parent is set when the object is made; one passed on reuse is ignored, whereas the
    // position is applied each time.
    EXPECT_EQ(again->GetTransform()->GetParent(), firstParent->GetTransform());
}

TEST_F(Pool, ObjectHandedBackTwiceIsIdleOnce) {
    GameObject* bullet = Pools().GetPool(kBullet, {});
    Pools().AddPool(bullet);
    Pools().AddPool(bullet);

    EXPECT_EQ(Pools().IdleCount(kBullet), 1);
    EXPECT_EQ(Pools().GetPool(kBullet, {}), bullet);
    // The object is already out after the line above, so the pool has to make another. A duplicate
    // idle entry would have handed it to a second user.
    EXPECT_NE(Pools().GetPool(kBullet, {}), bullet);
}

// AddPool is also called for things the pool never made: they are switched off but not filed under
// their name, and null is ignored.
TEST_F(Pool, ObjectThePoolDidNotMakeIsOnlyDeactivated) {
    GameObject* stranger = GameObject::Create("Stranger");
    Pools().AddPool(stranger);
    Pools().AddPool(nullptr);

    EXPECT_FALSE(stranger->IsActiveSelf());
    EXPECT_EQ(Pools().IdleCount("Stranger"), 0);
}

TEST_F(Pool, ClearPoolLeavesEveryObjectIdleInHandOutOrder) {
    std::vector<GameObject*> bullets;
    for (int i = 0; i < 3; ++i) bullets.push_back(Pools().GetPool(kBullet, {}));

    Pools().ClearPool(kBullet);
    Pools().ClearPool("Prefabs/Unknown");

    EXPECT_EQ(Pools().HandedOutCount(kBullet), 0);
    for (GameObject* bullet : bullets) EXPECT_FALSE(bullet->IsActiveSelf());
    // ClearPool returns the objects in the order they went out and the idle queue is first in,
    // first out, so the same sequence repeats.
    for (GameObject* bullet : bullets) EXPECT_EQ(Pools().GetPool(kBullet, {}), bullet);
}

// A crowd large enough that hand-backs leave many gaps in the lists: hand-out order, the
// idle order and the counts stay those of the plain lists.
TEST_F(Pool, ACrowdHandedBackOutOfOrderKeepsHandOutAndIdleOrders) {
    std::vector<GameObject*> bullets;
    for (int i = 0; i < 100; ++i) bullets.push_back(Pools().GetPool(kBullet, {}));
    std::vector<GameObject*> idleOrder;
    for (int i = 0; i < 100; i += 3) {
        Pools().AddPool(bullets[i]);
        idleOrder.push_back(bullets[i]);
    }
    // Indices 0, 3, ... 99 make 34 objects handed back, which leaves 66 out.
    EXPECT_EQ(Pools().HandedOutCount(kBullet), 66);
    EXPECT_EQ(Pools().IdleCount(kBullet), 34);

    Pools().ClearPool(kBullet);  // the rest, in the order they were handed out
    for (int i = 0; i < 100; ++i)
        if (i % 3 != 0) idleOrder.push_back(bullets[i]);
    EXPECT_EQ(Pools().HandedOutCount(kBullet), 0);
    EXPECT_EQ(Pools().IdleCount(kBullet), 100);

    for (size_t i = 0; i < idleOrder.size(); ++i) {
        ASSERT_EQ(Pools().GetPool(kBullet, {}), idleOrder[i]) << "hand-out " << i;
        // At this point 39 objects are still idle, so the returned one must wait behind them and
        // comes out after the loop, as the 101st hand-out.
        if (i == 60) Pools().AddPool(idleOrder[10]);  // back at the end of the queue
    }
    EXPECT_EQ(Pools().GetPool(kBullet, {}), idleOrder[10]);
    EXPECT_EQ(Pools().IdleCount(kBullet), 0);
    EXPECT_EQ(Pools().HandedOutCount(kBullet), 100);
}

TEST_F(Pool, LateHandBacksInACrowdReachOnlyTheirOwnSpawns) {
    std::vector<GameObject*> sparks;
    for (int i = 0; i < 80; ++i) sparks.push_back(Pools().GetPool("Prefabs/Effect/Hit", {}));
    // Starts a one-second return for each object's present spawn. The Hit template has no
    // countdown of its own, so nothing else will bring these back.
    for (int i = 0; i < 80; ++i) Pools().ReturnAfter(sparks[i], 1.0f);
    for (int i = 0; i < 80; i += 2) Pools().AddPool(sparks[i]);              // early, leaving gaps behind
    // The even ones are the only idle objects, so these calls reuse them. Their old timers are
    // still pending but belong to the spawn that has ended.
    for (int i = 0; i < 40; ++i) Pools().GetPool("Prefabs/Effect/Hit", {});  // the even ones again

    Seconds(1.5f);

    // Every timer is past due by now. The odd objects were still in their first spawn and went
    // back; the even ones are in a second spawn and must stay active.
    for (int i = 0; i < 80; ++i) EXPECT_EQ(sparks[i]->IsActiveSelf(), i % 2 == 0) << "spark " << i;
    EXPECT_EQ(Pools().HandedOutCount("Prefabs/Effect/Hit"), 40);
    EXPECT_EQ(Pools().IdleCount("Prefabs/Effect/Hit"), 40);
}

TEST_F(Pool, MissingTemplateIsLoggedAndNothingIsRecorded) {
    LogCapture capture;
    // Folder and name are joined into one path, which is also the key the error and the count use.
    EXPECT_EQ(Pools().GetPool("Prefabs/Effect/", "Nope", {}), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[tq] PoolManager not found prefab:Prefabs/Effect/Nope"));
    EXPECT_EQ(Pools().HandedOutCount("Prefabs/Effect/Nope"), 0);
}

TEST_F(Pool, PrefillMakesIdleObjectsThatAreHandedOutBeforeAnyNewOne) {
    EXPECT_EQ(Pools().Prefill(kBullet, 3), 3);
    EXPECT_EQ(Pools().IdleCount(kBullet), 3);
    GameObject* first = Pools().GetPool(kBullet, {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(first->GetName(), kBullet);
    EXPECT_EQ(first->GetTransform()->GetParent(), Pools().PoolParent());
    EXPECT_EQ(first->GetTransform()->GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Pools().IdleCount(kBullet), 2);

    // Topped up to the count asked, counting what is handed out: nothing more is made.
    EXPECT_EQ(Pools().Prefill(kBullet, 3), 0);
    EXPECT_EQ(Pools().Prefill(kBullet, 4), 1);
    EXPECT_EQ(Pools().IdleCount(kBullet) + Pools().HandedOutCount(kBullet), 4);
}

TEST_F(Pool, PrefillOfAMissingTemplateIsLoggedAndMakesNothing) {
    LogCapture capture;
    EXPECT_EQ(Pools().Prefill("Prefabs/Bullet/None", 2), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Prefabs/Bullet/None"));
    EXPECT_EQ(Pools().IdleCount("Prefabs/Bullet/None"), 0);
}

TEST_F(Pool, DestroyedIdleObjectIsSkippedNotHandedOut) {
    GameObject* bullet = Pools().GetPool(kBullet, {});
    Pools().AddPool(bullet);
    // Destroyed behind the pool's back, so its idle entry now refers to an object that is gone and
    // has to be passed over.
    engine::Object::DestroyImmediate(bullet);

    GameObject* fresh = Pools().GetPool(kBullet, {});
    ASSERT_NE(fresh, nullptr);
    // Addresses are not compared, because a new object may be given the memory of the destroyed
    // one.
    EXPECT_TRUE(fresh->IsActiveSelf());
}

TEST_F(Pool, AutoPooledObjectGoesBackAfterItsTimeOfGameTime) {
    GameObject* spark = Pools().GetPool("Prefabs/Effect/Spark", {});
    ASSERT_NE(spark, nullptr);

    Seconds(1.9f);
    EXPECT_TRUE(spark->IsActiveSelf());
    // 1.9 and 0.2 seconds add up to 2.1, just past the template's 2 seconds, so the checks stand
    // clear of the exact frame of return.
    Seconds(0.2f);
    EXPECT_FALSE(spark->IsActiveSelf());
    EXPECT_EQ(Pools().IdleCount("Prefabs/Effect/Spark"), 1);
    EXPECT_EQ(Pools().HandedOutCount("Prefabs/Effect/Spark"), 0);
}

TEST_F(Pool, AutoPoolingWaitsWhileTheGameIsPaused) {
    GameObject* spark = Pools().GetPool("Prefabs/Effect/Spark", {});
    engine::Time::SetTimeScale(0.0f);
    // With a time scale of 0 these frames add no game time, so the full 2 seconds are still to run
    // once the scale is back at 1.
    Seconds(5.0f);
    EXPECT_TRUE(spark->IsActiveSelf());

    engine::Time::SetTimeScale(1.0f);
    Seconds(2.1f);
    EXPECT_FALSE(spark->IsActiveSelf());
}

TEST_F(Pool, AutoPooledObjectsDoNotMakeThePoolGrow) {
    const std::string key = "Prefabs/Effect/Spark";
    GameObject* first = Pools().GetPool(key, {});
    for (int cycle = 0; cycle < 5; ++cycle) {
        Seconds(2.1f);
        // Reuse has to start the countdown afresh; otherwise the object would not be idle again in
        // the next cycle and a second one would be made.
        EXPECT_EQ(Pools().GetPool(key, {}), first) << "cycle " << cycle;
    }
    EXPECT_EQ(Pools().IdleCount(key) + Pools().HandedOutCount(key), 1);
}

TEST_F(Pool, ReciveStopsTheCountdown) {
    GameObject* spark = Pools().GetPool("Prefabs/Effect/Spark", {});
    // Stops the countdown without handing the object back, so whoever calls it must return the
    // object by other means.
    spark->GetComponent<PoolItemInfo>()->Recive();
    Seconds(3.0f);
    EXPECT_TRUE(spark->IsActiveSelf());
}

TEST_F(Pool, EffectsSwitchOffSpawnsNothingUntilItIsOnAgain) {
    DebugToggle::IsUseEffect = false;
    EXPECT_EQ(EffectPool<HitEffect>::Instance().DoSpawn("Hit", {}, 0), nullptr);
    EXPECT_EQ(Pools().HandedOutCount("Prefabs/Effect/Hit"), 0);
    // DoSpawnNew does not look at the switch and spawns even while effects are off.
    EXPECT_NE(EffectPool<HitEffect>::Instance().DoSpawnNew("Hit", {}, 0), nullptr);

    DebugToggle::IsUseEffect = true;
    HitEffect* hit = EffectPool<HitEffect>::Instance().DoSpawn("Hit", {4, 0, 0}, 0);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetTransform()->GetPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(hit->GetTransform()->GetParent(), Pools().PoolParent());
}

TEST_F(Pool, EffectWithALifeTimeGoesBackToThePool) {
    // The last argument is the life time in seconds; the other tests pass 0 for an effect that is
    // not returned by time.
    HitEffect* hit = EffectPool<HitEffect>::Instance().DoSpawn("Hit", {}, 1.0f);
    ASSERT_NE(hit, nullptr);
    Seconds(0.9f);
    EXPECT_TRUE(hit->GetGameObject()->IsActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(hit->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Pools().IdleCount("Prefabs/Effect/Hit"), 1);
}

TEST_F(Pool, LateHandBackOfAnEarlierSpawnLeavesTheNextSpawnAlone) {
    HitEffect* hit = EffectPool<HitEffect>::Instance().DoSpawn("Hit", {}, 1.0f);
    Pools().AddPool(hit->GetGameObject());  // handed back early by someone else
    HitEffect* again = EffectPool<HitEffect>::Instance().DoSpawn("Hit", {}, 0);
    // The test means something only when the second spawn reuses the same object, so it stops here
    // if that is not so.
    ASSERT_EQ(again, hit);

    // The first spawn's return falls due at 1 second, while the object is already serving the
    // second spawn, which has no life time and must stay out.
    Seconds(1.5f);

    EXPECT_TRUE(again->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Pools().HandedOutCount("Prefabs/Effect/Hit"), 1);
}

TEST_F(Pool, EffectWithoutTheAskedComponentGivesNull) {
    // The template exists but carries no PoolItemInfo, so callers must expect null for a wrong
    // component as well as for a missing effect.
    EXPECT_EQ(EffectPool<PoolItemInfo>::Instance().DoSpawn("Hit", {}, 0), nullptr);
}

}  // namespace
