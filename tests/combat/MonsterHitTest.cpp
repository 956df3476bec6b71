// A hero bullet on a monster: defence, the instant-kill roll, knock-back, numbers, the
// boss rules, death with its drops and the hand-back 1.3 seconds later.
#include <gtest/gtest.h>

#include <any>

#include "combat/BaseBullet.h"
#include "combat/BulletLine.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "tests/combat/MonsterFixture.h"

namespace monstertest {
namespace {

using engine::Vector3;

// Puts a monster at the origin and hands it a bullet through OnHitByBullet, so the effects can be
// checked at once without running frames. Results are read from the monster itself and from the
// fixture's recorders: numbers, drops, removed and killRolls. Frames are run only where time
// matters, for the wait after death and for the one bullet that has to fly to its target. The boss
// tests add a listener that notes the hit points sent out with the boss blood event.
class MonsterHit : public MonsterWorld {
protected:
    // A flying hero bullet of that harm, heading +z.
    BaseBullet* Bullet(int32_t harm, bool crit = false) {
        engine::GameObject* object =
            PoolManager::Instance()->GetPool("Prefabs/Bullet/PlayerBullet", Vector3{0, 0, -30});
        BaseBullet* bullet = BulletOn(object);
        bullet->harm = harm;
        bullet->IsCret = crit;
        bullet->direction = Vector3{0, 0, 1};
        bullet->srcPosition = Vector3{0, 0, -30};
        // Slow enough to stay near z -30, far from the monster at the origin, so the only hit is
        // the one a test delivers itself.
        bullet->speed = 0.001f;
        bullet->range = 1.0f;
        bullet->Action();
        return bullet;
    }
    // A pooled object may already carry a bullet component. A BulletLine is added only when there
    // is none, so a reused object does not end up with two.
    static BaseBullet* BulletOn(engine::GameObject* object) {
        auto* bullet = object->GetComponent<BaseBullet>();
        return bullet != nullptr ? bullet : object->AddComponent<BulletLine>();
    }
    OrdinaryMonster* Walker(int32_t hp, int32_t maxHp, int32_t defense = 0) {
        // The figures are set after Spawn has given the monster its role and reset it, so the
        // tests do not depend on the hit points and defence in the content tables.
        OrdinaryMonster* monster = Spawn("101", Vector3{0, 0, 0});
        RoleAttributes& attributes = *monster->RoleInfo->RoleAttributes;
        attributes.Hp = hp;
        attributes.MaxHp = maxHp;
        attributes.Defense = defense;
        return monster;
    }
    static float Z(const OrdinaryMonster* monster) { return monster->GetTransform()->GetPosition().z; }
};

struct KillCase {
    int32_t hp;
    int32_t maxHp;
    bool rolled;
};

class InstantKill : public MonsterHit, public ::testing::WithParamInterface<KillCase> {};

TEST_P(InstantKill, RollsOnlyAboveSeventyPercentOfAPositiveMaximum) {
    // A roll that is asked for is certain to win, so the outcome shows whether it was asked for at
    // all. Without it, harm 1 against no defence shows "-1".
    killRollWins = true;
    OrdinaryMonster* monster = Walker(GetParam().hp, GetParam().maxHp);
    monster->OnHitByBullet(*Bullet(1));
    EXPECT_EQ(killRolls, GetParam().rolled ? 1 : 0);
    ASSERT_FALSE(numbers.empty());
    if (GetParam().rolled) {
        EXPECT_EQ(numbers.back().text, "Headshot");
        EXPECT_EQ(numbers.back().name, "UI_Damage_Enemy_Crit");
        EXPECT_EQ(monster->GetState(), StateConfig::STATE_DEATH);
    } else {
        EXPECT_EQ(numbers.back().text, "-1");
    }
}

// 71 of 100 is above the limit and 70 of 100 is exactly on it, which pins the comparison as
// strict. A maximum of 0 or -3 gives no usable share, so no roll may happen there.
INSTANTIATE_TEST_SUITE_P(Thresholds, InstantKill,
                         ::testing::Values(KillCase{71, 100, true}, KillCase{70, 100, false},
                                           KillCase{100, 100, true}, KillCase{5, 0, false},
                                           KillCase{5, -3, false}));

// Full health asks for the roll, but killRollWins is still false, so the harm comes off as usual:
// 100 - 30 = 70.
TEST_F(MonsterHit, ALostRollIsAnOrdinaryHit) {
    OrdinaryMonster* monster = Walker(100, 100);
    monster->OnHitByBullet(*Bullet(30));
    EXPECT_EQ(killRolls, 1);
    EXPECT_EQ(monster->RoleInfo->RoleAttributes->Hp, 70);
    EXPECT_EQ(numbers.back().name, "UI_Damage_Enemy");
}

// 25 harm less 40 defence would be -15. The result has to stop at 0, or the hit would heal the
// monster. At 50 of 100 hit points no instant-kill roll gets in the way.
TEST_F(MonsterHit, DefenceDownToNothingStillShowsTheNumberAndKnocksBack) {
    OrdinaryMonster* monster = Walker(50, 100, 40);
    const float before = Z(monster);
    BaseBullet* bullet = Bullet(25);
    monster->OnHitByBullet(*bullet);
    EXPECT_EQ(monster->RoleInfo->RoleAttributes->Hp, 50);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].text, "0");
    EXPECT_NEAR(Z(monster) - before, 0.1f, 1e-4f);
    EXPECT_FALSE(bullet->_isAction);  // the bullet is taken at once
}

// 50 of 100 is too low for a roll, so the style can only come from the bullet's own flag. An
// instant kill uses the same style name and differs in its text.
TEST_F(MonsterHit, ACriticalBulletThatDoesNotKillShowsTheCriticalStyle) {
    OrdinaryMonster* monster = Walker(50, 100);
    monster->OnHitByBullet(*Bullet(10, true));
    EXPECT_EQ(numbers.back().name, "UI_Damage_Enemy_Crit");
    EXPECT_EQ(numbers.back().text, "-10");
}

TEST_F(MonsterHit, DeathReportsTheDropStopsTheTreeAndHandsBackAfterTheWait) {
    OrdinaryMonster* monster = Walker(20, 100);
    // Checked first, so that the null after the hit shows the bar was taken away and not that it
    // never existed.
    ASSERT_NE(monster->GetItemBlood(), nullptr);
    const float before = Z(monster);
    monster->OnHitByBullet(*Bullet(50));
    EXPECT_EQ(monster->GetState(), StateConfig::STATE_DEATH);
    // The killing hit pushes 0.8 units, against 0.1 for a hit the monster survives.
    EXPECT_NEAR(Z(monster) - before, 0.8f, 1e-4f);
    EXPECT_EQ(monster->GetItemBlood(), nullptr);
    EXPECT_FALSE(monster->GetComponent<engine::BehaviourTreeComponent>()->IsEnabled());
    EXPECT_EQ(monster->animator()->GetInteger("state"), StateConfig::STATE_DEATH);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].bossId, 0);

    // Hits while it lies there count for nothing.
    const size_t shown = numbers.size();
    monster->OnHitByBullet(*Bullet(50));
    EXPECT_EQ(numbers.size(), shown);

    // 1.2 seconds are 72 frames, just short of the 78 that make up the 1.3 second wait. The
    // further 0.2 seconds bring it to 84, just past it.
    Seconds(1.2f);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(monster->GetGameObject()->IsActiveSelf());
    Seconds(0.2f);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].Get(), monster);
    EXPECT_FALSE(monster->GetGameObject()->IsActiveSelf());
    // The animator is back in the walk state before the object is used again, so the next monster
    // does not start out lying dead.
    EXPECT_EQ(monster->animator()->GetInteger("state"), StateConfig::STATE_WALK);
    // Back in the pool: the next request for its template gets the same object.
    EXPECT_EQ(PoolManager::Instance()->GetPool(PrefabOf("101"), Vector3{}), monster->GetGameObject());
}

TEST_F(MonsterHit, AMonsterClearedBeforeItsWaitEndsIsDisposedOnlyOnce) {
    OrdinaryMonster* monster = Walker(20, 100);
    monster->OnHitByBullet(*Bullet(50));
    // Disposed while the hand-back from its death is still pending. The two seconds that follow
    // run past that moment, and a second disposal would add another entry to removed.
    monster->Dispose();
    Seconds(2.0f);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(MonsterHit, TheBulletHitsThroughTheTriggerContact) {
    OrdinaryMonster* monster = Walker(100, 100);
    engine::GameObject* object =
        PoolManager::Instance()->GetPool("Prefabs/Bullet/PlayerBullet", Vector3{0, 0.7f, -3});
    BaseBullet* bullet = BulletOn(object);
    bullet->harm = 7;
    bullet->direction = Vector3{0, 0, 1};
    bullet->srcPosition = Vector3{0, 0.7f, -3};
    // At 10 units a second, 0.6 seconds cover 6 units, enough to go from z -3 past the origin and
    // still within the range of 10.
    bullet->speed = 10.0f;
    bullet->range = 10.0f;
    bullet->Action();
    Seconds(0.6f);
    const int32_t defense = monster->RoleInfo->RoleAttributes->Defense;
    EXPECT_EQ(monster->RoleInfo->RoleAttributes->Hp, 100 - (7 - defense));
}

class BossHit : public MonsterHit {
protected:
    void SetUp() override {
        MonsterHit::SetUp();
        EventManager::Instance().AddListener(EventConfig::EVENT_GAME_BossBlood,
                                             {this, &BossHit::OnBossBlood});
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, while the event manager outlives the test,
        // so it must be removed before the fixture goes away.
        EventManager::Instance().RemoveListener(EventConfig::EVENT_GAME_BossBlood,
                                                {this, &BossHit::OnBossBlood});
        MonsterHit::TearDown();
    }
    void OnBossBlood(const std::any& data) {
        // From gives null when the data is not what the event carries, and such a call is ignored.
        if (const auto* attributes = EventConfig::EVENT_GAME_BossBlood.From(data))
            heard.push_back((*attributes)->Hp);
    }
    std::vector<int32_t> heard;
};

// The roll is set to win and the boss starts at full health, so a count of 0 shows that it was
// never asked for. With defence at 0, two hits of 100 must report max - 100 and then max - 200.
TEST_F(BossHit, ABossIsNeverInstantKilledNorKnockedBackAndReportsEveryHit) {
    killRollWins = true;
    OrdinaryMonster* boss = Spawn("1001", Vector3{0, 0, 0});
    ASSERT_TRUE(boss->IsBoss());
    boss->RoleInfo->RoleAttributes->Defense = 0;
    const float before = Z(boss);
    boss->OnHitByBullet(*Bullet(100));
    boss->OnHitByBullet(*Bullet(100));
    EXPECT_EQ(killRolls, 0);
    EXPECT_FLOAT_EQ(Z(boss), before);
    const int32_t max = boss->RoleInfo->RoleAttributes->MaxHp;
    EXPECT_EQ(heard, (std::vector<int32_t>{max - 100, max - 200}));

    boss->OnHitByBullet(*Bullet(max));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].bossId, 1001);
    EXPECT_FLOAT_EQ(Z(boss), before);
}

TEST_F(BossHit, ABossIdThatIsNotANumberLogsAndRewardsNothing) {
    OrdinaryMonster* boss = Spawn("1001", Vector3{0, 0, 0});
    // Changed only after Spawn, which needs the real id to find the template. The death still goes
    // through; only the reward, which needs a numeric id, is dropped.
    boss->RoleInfo->Id = "boss-x";
    engine::LogCapture log;
    boss->OnHitByBullet(*Bullet(1000000));
    EXPECT_TRUE(drops.empty());
    EXPECT_TRUE(log.Contains("boss-x"));
    EXPECT_EQ(boss->GetState(), StateConfig::STATE_DEATH);
}

}  // namespace
}  // namespace monstertest
