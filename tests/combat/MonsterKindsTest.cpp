// Every monster kind and boss of the content, spawned alone in front of a hero that holds
// still, behaves as its kind should within a time limit, and dies to the hero's volleys.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "combat/BaseBullet.h"
#include "combat/BossAnimation.h"
#include "combat/BulletFacory.h"
#include "combat/BulletParabola.h"
#include "combat/EnemySkillInfo.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"
#include "tests/combat/MonsterFixture.h"

namespace monstertest {
namespace {

using engine::Vector3;

// Lets monsters run on their own in simulated time and polls each frame for the sign of their
// kind: a distance closed, a bullet in flight, a burst of speed or a jump. The hero holds fire
// while this is watched, then DiesToVolleys sets him firing and takes the first recorded drop as
// the death. Two tests skip the watching and fire at whole tiers, one monster at a time or all
// together. The boss tests also follow the entrance before the fight.
class Kinds : public MonsterWorld {
protected:
    // Steps frame by frame until `done` holds or `seconds` pass; whether it held.
    bool Within(float seconds, const std::function<bool()>& done) {
        // Time is counted in frames of a sixtieth of a second, so 3 seconds are 180 checks. The
        // condition is tested after each frame and never before the first, which lets callers
        // measure movement from one call to the next.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    static bool EnemyBulletFlying(bool arcing) {
        // Handles in the list may be empty and bullets may be spent, so both are passed over. The
        // tag keeps out bullets that are not the enemy's, and with arcing set only a
        // BulletParabola counts.
        for (const auto& held : BulletFacory::Instance()._list) {
            const BaseBullet* bullet = held.Get();
            if (bullet == nullptr || !bullet->_isAction ||
                !bullet->GetGameObject()->CompareTag("Enemy_bullet"))
                continue;
            if (!arcing || dynamic_cast<const BulletParabola*>(bullet) != nullptr) return true;
        }
        return false;
    }
    static bool UsedABehaviour(const OrdinaryMonster& monster) {
        for (const auto& skill : monster.RoleInfo->skillInfoList)
            if (const auto* enemy = dynamic_cast<const EnemySkillInfo*>(skill.get());
                enemy && !enemy->Behaviors().empty())
                return true;
        return false;
    }
    // Entries that are not enemy skills are skipped. Counting the others makes a monster without
    // any fail, where an empty loop would otherwise pass.
    static bool UsedEveryBehaviour(const OrdinaryMonster& monster) {
        int skills = 0;
        for (const auto& skill : monster.RoleInfo->skillInfoList) {
            const auto* enemy = dynamic_cast<const EnemySkillInfo*>(skill.get());
            if (enemy == nullptr) continue;
            ++skills;
            if (enemy->Behaviors().empty()) return false;
        }
        return skills > 0;
    }
    bool DiesToVolleys(float seconds) {
        hero->firing = true;
        // Any drop counts, so the list must be empty when this is called. Firing stays on
        // afterwards.
        return Within(seconds, [this] { return !drops.empty(); });
    }
};

TEST_F(Kinds, TheWalkerClosesInAndFires) {
    OrdinaryMonster* walker = Spawn("101", Vector3{2, 0, 2});
    const float start = HeroDistance(*walker);
    bool closed = false;
    bool fired = false;
    EXPECT_TRUE(Within(10.0f,
                       [&] {
                           // Both signs are kept once seen, because they need not fall in the same
                           // frame. The walker starts about 11.2 units from the hero and has to
                           // come within about 8.2.
                           closed = closed || HeroDistance(*walker) < start - 3.0f;
                           fired = fired || EnemyBulletFlying(false);
                           return closed && fired;
                       }))
        << "closed in " << closed << ", fired " << fired;
    EXPECT_TRUE(DiesToVolleys(20.0f));
}

TEST_F(Kinds, TheLobbersBulletsArc) {
    OrdinaryMonster* lobber = Spawn("102", Vector3{-1, 0, 1});
    EXPECT_TRUE(Within(10.0f, [] { return EnemyBulletFlying(true); }));
    (void)lobber;
    EXPECT_TRUE(DiesToVolleys(20.0f));
}

TEST_F(Kinds, TheKeeperOfDistanceStaysNearItsDistance) {
    OrdinaryMonster* keeper = Spawn("103", kHeroAt + Vector3{0, 0, 5});
    const float reach = keeper->RoleInfo->RoleAttributes->AttackDistance;
    // Six seconds to settle, then 20 samples over 4 seconds. Sixteen of them must lie within 1.5
    // units of its attack distance, which leaves room for a few steps out of place.
    Seconds(6.0f);
    int near = 0;
    for (int check = 0; check < 20; ++check) {
        Seconds(0.2f);
        near += std::abs(HeroDistance(*keeper) - reach) < 1.5f ? 1 : 0;
    }
    EXPECT_GE(near, 16) << "at " << HeroDistance(*keeper) << " of " << reach;
    EXPECT_TRUE(DiesToVolleys(20.0f));
}

TEST_F(Kinds, TheDasherDashes) {
    OrdinaryMonster* dasher = Spawn("104", Vector3{0, 0, 1});
    Vector3 last = dasher->GetTransform()->GetPosition();
    float fastest = 0.0f;
    EXPECT_TRUE(Within(12.0f,
                       [&] {
                           const Vector3 now = dasher->GetTransform()->GetPosition();
                           // The distance moved in one frame times 60 gives units a second: a dash
                           // at 15 moves 0.25 a frame, a walk at 3 only 0.05. The limit of 10 lies
                           // between them.
                           fastest = std::max(fastest, (now - last).Magnitude() * 60.0f);
                           last = now;
                           return fastest > 10.0f;  // a walk is under 3 units a second, the dash 15
                       }))
        << "fastest " << fastest;
    EXPECT_TRUE(UsedABehaviour(*dasher));
    EXPECT_TRUE(DiesToVolleys(20.0f));
}

TEST_F(Kinds, TheBlinkerHidesAndReappearsOnScreen) {
    OrdinaryMonster* blinker = Spawn("105", Vector3{1, 0, 0});
    Vector3 last = blinker->GetTransform()->GetPosition();
    bool jumped = false;
    EXPECT_TRUE(Within(12.0f, [&] {
        const Vector3 now = blinker->GetTransform()->GetPosition();
        // More than 1.5 units in a single frame is six times what a dash covers, so only a change
        // of place can do it. Within stops on that frame, so the checks below see the spot where
        // it reappeared.
        jumped = (now - last).Magnitude() > 1.5f;
        last = now;
        return jumped;
    }));
    EXPECT_TRUE(blinker->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(CombatHooks::Current().IsOnScreen(blinker->GetTransform()->GetPosition()));
    EXPECT_TRUE(DiesToVolleys(20.0f));
}

TEST_F(Kinds, TheSwarmRushes) {
    OrdinaryMonster* swarmling = Spawn("106", Vector3{1, 0, 2});
    // It starts about 11 units away, so it has to average over 1.6 units a second to get this
    // close in time.
    EXPECT_TRUE(Within(5.0f, [&] { return HeroDistance(*swarmling) < 3.0f; }));
    EXPECT_TRUE(DiesToVolleys(10.0f));
}

TEST_F(Kinds, EveryTierOfEveryKindStandsUpAndDiesToVolleys) {
    hero->firing = true;
    hero->volleyInterval = 0.1f;
    for (const char* id :
         {"201", "202", "203", "204", "205", "206", "301", "302", "303", "304", "305", "306"}) {
        // The drop of the monster before would otherwise end the wait below at once.
        drops.clear();
        OrdinaryMonster* monster = Spawn(id, kHeroAt + Vector3{0, 0, 6});
        ASSERT_NE(monster, nullptr) << id;
        EXPECT_FALSE(monster->IsBoss());
        EXPECT_NE(monster->GetItemBlood(), nullptr) << id;
        EXPECT_TRUE(Within(20.0f, [this] { return !drops.empty(); }))
            << id << " alive at " << monster->GetTransform()->GetPosition().x << ","
            << monster->GetTransform()->GetPosition().z;
    }
}

// The whole roster at once under the game's camera rig, spread over the view as a wave
// spreads it, against a hero with the game's own reach who fires only at monsters on
// screen: the crowd pushes the monsters about and the keepers of distance back off, and
// still every one of them ends within reach of the volleys.
TEST_F(Kinds, EveryKindOfEveryTierSpawnedTogetherDiesToVolleys) {
    engine::GameObject* camera = engine::Camera::Main()->GetGameObject();
    camera->AddComponent<CameraAdjust>()->Adjust();
    camera->AddComponent<CameraCtrl>();
    hero->onScreenOnly = true;
    hero->RoleInfo->RoleAttributes->Attack = 40;
    hero->RoleInfo->RoleAttributes->AttackDistance = 14.0f;
    const char* ids[] = {"101", "102", "103", "104", "105", "106", "201", "202", "203",
                         "204", "205", "206", "301", "302", "303", "304", "305", "306"};
    int slot = 0;
    for (const char* id : ids) {
        // Six columns from x -4 to 4 and three rows at z -6, -3 and 0. Slot 8, for example, lands
        // in column 2 of row 1, at x -0.8 and z -3.
        const Vector3 at{static_cast<float>(slot % 6) * 1.6f - 4.0f, 0.0f,
                         -6.0f + static_cast<float>(slot / 6) * 3.0f};
        ASSERT_NE(Spawn(id, at), nullptr) << id;
        ++slot;
    }
    hero->firing = true;
    const size_t everyone = std::size(ids);
    // Each death records one drop, so the count reaches 18 when all have died. The text after it
    // is built only on failure and lists the survivors with their positions.
    EXPECT_TRUE(Within(120.0f, [&] { return drops.size() == everyone; })) << [&] {
        std::string alive;
        for (const auto& held : monsters)
            if (const OrdinaryMonster* monster = held.Get();
                monster != nullptr && monster->GetState() != StateConfig::STATE_DEATH) {
                const Vector3 at = monster->GetTransform()->GetPosition();
                alive +=
                    monster->RoleInfo->Id + " at " + std::to_string(at.x) + "," + std::to_string(at.z) + "; ";
            }
        return alive;
    }();
}

class BossKinds : public Kinds, public ::testing::WithParamInterface<const char*> {};

TEST_P(BossKinds, EntersUsesItsBehavioursAndDiesToVolleys) {
    OrdinaryMonster* boss = Spawn(GetParam(), Vector3{0, 0, 0});
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->IsBoss());
    // The search includes inactive children, so the entrance is found whether or not its object is
    // switched on.
    auto* entrance = boss->GetGameObject()->GetComponentInChildren<BossAnimation>(true);
    ASSERT_NE(entrance, nullptr);
    EXPECT_GE(entrance->CurrentStep(), 0);
    // The step is 0 or more while the entrance plays and -1 once it is over. By then the animated
    // part must be back at local height 0.
    EXPECT_TRUE(Within(3.0f, [&] { return entrance->CurrentStep() == -1; }));
    EXPECT_NEAR(entrance->GetTransform()->GetLocalPosition().y, 0.0f, 1e-3f);
    // Later bosses combine two skills: each of them gets played.
    EXPECT_TRUE(Within(20.0f, [&] { return UsedEveryBehaviour(*boss); }));
    // Set only after the skills have been seen, since the hero holds fire until then and the boss
    // cannot die too early.
    hero->volleyInterval = 0.1f;
    EXPECT_TRUE(DiesToVolleys(60.0f));
    ASSERT_FALSE(drops.empty());
    // The left side is a std::string, so the text of the ids is compared and not the pointers.
    EXPECT_EQ(std::to_string(drops[0].bossId), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Chapters, BossKinds,
                         ::testing::Values("1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008"));

}  // namespace
}  // namespace monstertest
