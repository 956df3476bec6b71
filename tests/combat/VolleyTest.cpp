// Volleys laid out from the weapon's numbers: fan directions by port count and angle,
// columns beside each port line, bullets per column on game-time timers from the
// position at the volley, the aim, the crit roll, and what stops a volley.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/BaseBullet.h"
#include "combat/SkillConfig.h"
#include "combat/SkillEnemyAttack.h"
#include "combat/SkillFactory.h"
#include "combat/SkillNormalAttack.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/StateConfig.h"
#include "framework/TagConfig.h"
#include "model/ModelHooks.h"
#include "tests/combat/CombatFixture.h"

namespace combattest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// These tests fire volleys from one actor and compare the bullets in flight with the weapon's
// numbers. Most set a few weapon fields, call Action and read direction, start position, harm or
// tag from the bullets. Bullets stay in flight between calls, so cases run in a loop clear them
// first, or one volley would be counted with the next. The first bullet of a column leaves inside
// Action, and later ones need Seconds to pass. The last test leaves the world aside and checks the
// skill pool alone.
constexpr float kPi = 3.14159265358979f;

// Yaw in degrees of a flat direction, +90 toward +x from +z.
float YawOf(Vector3 direction) {
    // The arguments are x then z, the reverse of the usual order, so that +z reads as 0: (0, 0, 1)
    // gives 0 and (1, 0, 0) gives 90.
    return std::atan2(direction.x, direction.z) * 180.0f / kPi;
}

class Volley : public CombatWorld {
protected:
    // The base world must exist before an actor is made in it, and the skill needs its owner
    // before any Action, since weapon, position and state are read through that owner.
    void SetUp() override {
        CombatWorld::SetUp();
        actor = MakeActor();
        skill = SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack);
        skill->SetOwner(actor);
    }
    std::vector<float> LaunchedYaws() {
        std::vector<float> yaws;
        // Rounding to whole degrees lets the lists be compared exactly, in launch order, despite
        // float error.
        for (BaseBullet* bullet : BulletsInFlight()) yaws.push_back(std::round(YawOf(bullet->direction)));
        return yaws;
    }
    std::vector<float> LaunchedSourcesX() {
        std::vector<float> xs;
        // The recorded start is read, not the current position, so bullets that have already flown
        // some way still show where they left from.
        for (BaseBullet* bullet : BulletsInFlight()) xs.push_back(bullet->srcPosition.x);
        return xs;
    }
    TestActor* actor = nullptr;
    std::unique_ptr<BaseSkill> skill;
};

struct PortCase {
    int ports;
    std::vector<float> yaws;
};

// The first port fires straight ahead and the others go out in pairs, 15 degrees further each
// time: five ports give 0, 15, -15, 30, -30. Zero and negative counts are treated as one port.
TEST_F(Volley, PortsFanOutAtAlternatingYaws) {
    const PortCase cases[] = {{0, {0}}, {-3, {0}}, {1, {0}}, {3, {0, 15, -15}}, {5, {0, 15, -15, 30, -30}}};
    for (const PortCase& c : cases) {
        BulletFacory::Instance().ClearAllBullet();
        WeaponOf(*actor).ShotPortCount = c.ports;
        skill->Action();
        EXPECT_EQ(LaunchedYaws(), c.yaws) << "ports " << c.ports;
    }
}

// An even count cannot form a centre port with matching pairs, so the whole volley is dropped and
// an error names the weapon; it is not rounded to an odd count.
TEST_F(Volley, EvenPortCountsFireNothingAndLogWhileSeveralPortsAreAllowed) {
    for (int ports : {2, 4}) {
        BulletFacory::Instance().ClearAllBullet();
        WeaponOf(*actor).ShotPortCount = ports;
        LogCapture log;
        skill->Action();
        EXPECT_TRUE(BulletsInFlight().empty()) << ports;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "武器id:1的字段ShotPortCount配置错误")) << ports;
    }
}

// The switch is consulted before the count is checked: 2 ports would otherwise log an error and 5
// would fan out, yet both fire one bullet.
TEST_F(Volley, WithThePortSwitchOffEveryWeaponFiresOnePortSilently) {
    DebugToggle::IsButtleMoreCol = false;
    for (int ports : {2, 5}) {
        BulletFacory::Instance().ClearAllBullet();
        WeaponOf(*actor).ShotPortCount = ports;
        LogCapture log;
        skill->Action();
        EXPECT_EQ(LaunchedYaws(), std::vector<float>{0});
        EXPECT_FALSE(log.Contains(LogLevel::Error, "ShotPortCount"));
    }
}

struct ColumnCase {
    int columns;
    std::vector<float> offsets;  // sideways from the port line, +x is +90 degrees from +z
};

// A single column already sits 0.5 to the side, not on the line. Columns then alternate sides and
// step outward, so the third is at 1.0. Zero columns fire nothing, unlike zero ports.
TEST_F(Volley, ColumnsSitBesideThePortLine) {
    const ColumnCase cases[] = {{0, {}}, {1, {0.5f}}, {2, {0.5f, -0.5f}}, {3, {0.5f, -0.5f, 1.0f}}};
    WeaponOf(*actor).ColumnDistance = 0.5f;
    for (const ColumnCase& c : cases) {
        BulletFacory::Instance().ClearAllBullet();
        WeaponOf(*actor).ColumnCountPerShotPort = c.columns;
        skill->Action();
        const std::vector<float> xs = LaunchedSourcesX();
        ASSERT_EQ(xs.size(), c.offsets.size()) << "columns " << c.columns;
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.offsets[i], 1e-4f) << c.columns;
    }
}

// Three bullets at 0.1 s leave at 0, 0.1 and 0.2 s. All start from the origin although the shooter
// moved right after the first, so the position is taken once per volley.
TEST_F(Volley, BulletsOfAColumnLeaveOnGameTimeFromThePositionAtTheVolley) {
    TestWeapon& weapon = WeaponOf(*actor);
    weapon.BulletCountPreColumn = 3;
    weapon.ShotMutBulletInterval = 0.1f;
    skill->Action();
    EXPECT_EQ(BulletsInFlight().size(), 1u);
    actor->GetTransform()->SetPosition(Vector3{5, 0, 5});  // the shooter moves away

    // Half a second at time scale zero would release both remaining bullets if the timers ran on
    // real time.
    engine::Time::SetTimeScale(0.0f);
    Seconds(0.5f);
    EXPECT_EQ(BulletsInFlight().size(), 1u) << "a pause holds the later bullets back";
    engine::Time::SetTimeScale(1.0f);

    Seconds(0.1f);
    EXPECT_EQ(BulletsInFlight().size(), 2u);
    Seconds(0.1f);
    const std::vector<BaseBullet*> bullets = BulletsInFlight();
    ASSERT_EQ(bullets.size(), 3u);
    for (BaseBullet* bullet : bullets) EXPECT_EQ(bullet->srcPosition, Vector3(0, 0, 0));
}

TEST_F(Volley, DelayedBulletsOutliveTheSkillButNotTheShooterObject) {
    TestWeapon& weapon = WeaponOf(*actor);
    weapon.BulletCountPreColumn = 2;
    weapon.ShotMutBulletInterval = 0.1f;
    skill->Action();
    // The move leaves skill empty, so a new one has to be fetched and given its owner before the
    // second half can fire.
    BaseSkill::DisposeOwned(std::move(skill));
    SkillFactory::Instance().Get(SkillConfig::Enemy_Attack).reset();  // the pooled object is gone too
    Seconds(0.15f);
    EXPECT_EQ(BulletsInFlight().size(), 2u) << "the skill handed back meanwhile";

    skill = SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack);
    skill->SetOwner(actor);
    BulletFacory::Instance().ClearAllBullet();
    skill->Action();
    // The object is destroyed at once, with one bullet still waiting on its timer. That timer must
    // notice the shooter is gone before it reads from it.
    engine::Object::DestroyImmediate(actor->GetGameObject());
    Seconds(0.15f);
    EXPECT_EQ(BulletsInFlight().size(), 1u) << "the delayed bullet of a destroyed shooter is skipped";
}

TEST_F(Volley, AimUsesTheTargetsRecordedPositionAndStaysFlat) {
    BaseSkill& shot = *skill;
    shot.Action();
    ASSERT_EQ(BulletsInFlight().size(), 1u);
    EXPECT_EQ(BulletsInFlight()[0]->direction, Vector3(0, 0, 1)) << "no target: world forward";

    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform()->SetPosition(Vector3{4, 3, 4});
    WeaponOf(*actor).SetBattleTargetTransform(target->GetTransform());
    // The recorded point (4, 3, 4) gives yaw 45, while aiming at the new place would give -45. The
    // height of 3 is dropped, so the bullet flies level.
    target->GetTransform()->SetPosition(Vector3{-4, 0, 4});
    BulletFacory::Instance().ClearAllBullet();
    shot.Action();
    ASSERT_EQ(BulletsInFlight().size(), 1u);
    const Vector3 direction = BulletsInFlight()[0]->direction;
    EXPECT_EQ(direction.y, 0.0f);
    EXPECT_NEAR(YawOf(direction), 45.0f, 1e-3f) << "aimed where the target stood when it was set";
}

// A rate of 0.25 covers draws 0 to 24, so 24 crits and 25 does not. The comparison is strict: at
// rate 0 even a draw of 0 must not crit.
TEST_F(Volley, CritRollDoublesHarmBelowTheRate) {
    // Seeds whose draw is 24 and 25: the edges of a 0.25 rate.
    uint32_t seed24 = 0;
    uint32_t seed25 = 0;
    uint32_t seed0 = 0;
    // Seeds are tried until each of the three wanted draws has turned up, and the first seed found
    // for each is kept.
    for (uint32_t seed = 1; seed24 == 0 || seed25 == 0 || seed0 == 0; ++seed) {
        const int draw = BaseSkill::CritDraw(seed);
        if (draw == 24 && seed24 == 0) seed24 = seed;
        if (draw == 25 && seed25 == 0) seed25 = seed;
        if (draw == 0 && seed0 == 0) seed0 = seed;
    }
    // The tick source is a plain function pointer, so its lambda cannot capture. A static can be
    // read without capturing, which lets each case set the next seed.
    static uint32_t s_seed = 0;
    BaseSkill::TickCount = +[] { return s_seed; };
    struct CritCase {
        float rate;
        uint32_t seed;
        bool crit;
    };
    const CritCase cases[] = {{0.25f, seed24, true}, {0.25f, seed25, false}, {0.0f, seed0, false}};
    for (const CritCase& c : cases) {
        s_seed = c.seed;
        actor->RoleInfo->RoleAttributes->CritRate = c.rate;
        BulletFacory::Instance().ClearAllBullet();
        skill->Action();
        ASSERT_EQ(BulletsInFlight().size(), 1u);
        EXPECT_EQ(BulletsInFlight()[0]->IsCret, c.crit) << c.rate << " draw of seed " << c.seed;
        EXPECT_EQ(BulletsInFlight()[0]->harm, c.crit ? 20 : 10);
    }
}

// Both skills belong to the same actor here, so the tag follows the skill and not its owner.
TEST_F(Volley, SidesTagTheirBullets) {
    skill->Action();
    EXPECT_TRUE(BulletsInFlight()[0]->CompareTag(TagConfig::TAG_ENEMY_BULLET));
    BulletFacory::Instance().ClearAllBullet();
    std::unique_ptr<BaseSkill> hero = SkillFactory::Instance().GetSkill(SkillConfig::NORMAL_ATTACK);
    hero->SetOwner(actor);
    hero->Action();
    EXPECT_TRUE(BulletsInFlight()[0]->CompareTag(TagConfig::TAG_PLAYER_BULLET));
}

TEST_F(Volley, ADeadShooterFiresNothing) {
    actor->SetState(StateConfig::STATE_DEATH);
    skill->Action();
    EXPECT_TRUE(BulletsInFlight().empty());
}

TEST_F(Volley, AWeaponWithoutShotPortFiresFromItsOwnerWithAWarning) {
    TestActor* unbound = MakeActor(Vector3{2, 0, 3}, "");
    unbound->RoleInfo = std::make_shared<TestRole>();  // a role never bound to the object
    // The hook is put back before the first ASSERT, because a failing ASSERT leaves the function
    // and would hand the null hero to later tests.
    const ModelHooks::HeroObjectHook installed = ModelHooks::HeroObject();
    // With no hero object and a role bound to nothing, there is nowhere to take a shot port from,
    // and the owner's own position (2, 0, 3) is used.
    ModelHooks::HeroObject() = []() -> engine::GameObject* { return nullptr; };
    skill->SetOwner(unbound);
    LogCapture log;
    skill->Action();
    ModelHooks::HeroObject() = installed;
    ASSERT_EQ(BulletsInFlight().size(), 1u);
    EXPECT_EQ(BulletsInFlight()[0]->srcPosition, Vector3(2, 0, 3));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no shot port"));
}

TEST(SkillFactoryPool, KnowsTwoSkillsAndKeepsTenIdlePerId) {
    InstallCombat();
    engine::Engine::Get().Reset();
    EXPECT_EQ(SkillFactory::Instance().GetSkill(SkillConfig::Shotgun_Attack), nullptr);
    EXPECT_EQ(SkillFactory::Instance().GetSkill(SkillConfig::NORMAL_ATTACK)->skillId(), 1);
    EXPECT_EQ(SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack)->skillId(), 2);
    for (int i = 0; i < 12; ++i)
        BaseSkill::DisposeOwned(SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack));
    // Holding twelve at once drains whatever the first loop left idle. Handing them all back then
    // offers two more than the pool keeps, so the count stops at 10.
    std::vector<std::unique_ptr<BaseSkill>> taken;
    for (int i = 0; i < 12; ++i)
        taken.push_back(SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack));
    EXPECT_EQ(SkillFactory::Instance().CachedCount(SkillConfig::Enemy_Attack), 0);
    for (auto& skill : taken) BaseSkill::DisposeOwned(std::move(skill));
    EXPECT_EQ(SkillFactory::Instance().CachedCount(SkillConfig::Enemy_Attack), 10);
    engine::Engine::Get().Reset();
}

}  // namespace
}  // namespace combattest
