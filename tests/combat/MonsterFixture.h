// A battle field for the monsters: the game's templates and tables, a main camera placed as
// the game's rig places it, the bars' canvas, a stand-in hero that holds still (and, when
// asked, fires a volley at the nearest monster every few tenths of a second), and the
// monsters' doors answered by recorders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/AbillityFactory.h"
#include "combat/AbillityPlayerBattle.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "combat/CombatInstall.h"
#include "combat/MonsterHooks.h"
#include "combat/OrdinaryMonster.h"
#include "combat/SkillConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/DataManager.h"
#include "framework/DebugToggle.h"
#include "framework/config/LocalModelManager.h"
#include "framework/PoolManager.h"
#include "framework/StateConfig.h"
#include "model/ModelHooks.h"
#include "model/RoleInfo.h"
#include "screens/ScreensInstall.h"
#include "tests/support/CombatRoles.h"

namespace monstertest {

// The hero as the monsters see it: a TestRole with plenty of hit points; it fires only
// while `firing` is set.
class StandInHero : public BaseAbillityContainer {
public:
    bool firing = false;
    float volleyInterval = 0.3f;
    bool onScreenOnly = false;  // as the game's hero aims: only at monsters on screen
    std::vector<engine::Handle<OrdinaryMonster>>* targets = nullptr;

    [[nodiscard]] std::string_view GetItemBloodName() const override { return "UI_Blood_Player"; }
    [[nodiscard]] std::string_view GetItemDamageName(bool isCrit) const override {
        return isCrit ? "UI_Damage_Player" : "UI_Damage_Player";
    }

protected:
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override {
        if (roleId.empty()) return nullptr;
        auto role = std::make_shared<testsupport::TestRole>();
        role->RoleAttributes->Hp = role->RoleAttributes->MaxHp = 1000000;
        role->RoleAttributes->Attack = 60;
        role->RoleAttributes->AttackDistance = 16.0f;
        return role;
    }
    void Update() override {
        BaseAbillityContainer::Update();
        if (!firing || targets == nullptr) return;
        m_wait -= engine::Time::DeltaTime();
        if (m_wait > 0.0f) return;
        m_wait = volleyInterval;
        OrdinaryMonster* nearest = nullptr;
        float best = 1e9f;
        for (const auto& held : *targets) {
            OrdinaryMonster* monster = held.Get();
            if (monster == nullptr || !monster->GetGameObject()->IsActiveInHierarchy() ||
                monster->GetState() == StateConfig::STATE_DEATH)
                continue;
            if (onScreenOnly && !CombatHooks::Current().IsOnScreen(monster->GetTransform()->GetPosition()))
                continue;
            const float distance =
                (monster->GetTransform()->GetPosition() - GetTransform()->GetPosition()).Magnitude();
            if (distance < best) {
                best = distance;
                nearest = monster;
            }
        }
        if (nearest == nullptr) return;
        if (m_battle == nullptr) {
            m_battle =
                static_cast<AbillityPlayerBattle*>(AddAbillity(AbillityFactory::Instance().GetAbillity(3)));
            m_battle->Set(this);
            m_battle->AddSkill(SkillConfig::NORMAL_ATTACK);
        }
        RoleInfo->WeaponInfo->SetBattleTargetTransform(nearest->GetTransform());
        m_battle->Action();
    }

private:
    float m_wait = 0.0f;
    AbillityPlayerBattle* m_battle = nullptr;
};

struct DropRecord {
    engine::Vector3 position;
    int32_t bossId = 0;  // 0 for an ordinary monster's drop
};

struct NumberRecord {
    std::string name;
    std::string text;
};

class MonsterWorld : public ::testing::Test {
protected:
    // Where the hero stands: the lower part of the view, as in a run.
    static constexpr engine::Vector3 kHeroAt{0.0f, 0.0f, -9.0f};

    void SetUp() override {
        InstallCombat();
        InstallScreens();
        engine::Engine::Get().Reset();
        Populate(true);
    }
    // The field in the current world: the camera as the rig places it (unless the world
    // has its own), the bars' canvas, the hero and the doors.
    void Populate(bool makeCamera) {
        engine::PhysicsSystem::Get();
        DebugToggle::IsUseEffect = true;
        m_savedCombat = CombatHooks::Current();
        m_savedRation = ModelHooks::MonsterBloodRation();
        ModelHooks::MonsterBloodRation() = [] { return 1.0f; };  // the waves' level ratio

        if (makeCamera) {
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->SetTag(engine::Camera::kMainCameraTag);
            camera->GetTransform()->SetPosition(engine::Vector3{0.0f, 12.7f, -18.0f});
            camera->GetTransform()->SetLocalEulerAngles(engine::Vector3{50.0f, 0.0f, 0.0f});
            camera->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
        }
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();

        engine::GameObject* heroObject = engine::GameObject::Create("Hero");
        heroObject->GetTransform()->SetPosition(kHeroAt);
        engine::GameObject* gun = engine::GameObject::Create("Gun");
        gun->GetTransform()->SetParent(heroObject->GetTransform(), false);
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
        muzzle->GetTransform()->SetParent(gun->GetTransform(), false);
        hero = heroObject->AddComponent<StandInHero>();
        hero->SetRoleId("hero");
        hero->targets = &monsters;
        heroWeapons = std::make_shared<WeaponInfoList>();
        heroWeapons->push_back(hero->RoleInfo->WeaponInfo);

        m_savedMonster = MonsterHooks::Current();
        MonsterHooks& doors = MonsterHooks::Current();
        doors.GetPlayer = [this]() -> BaseAbillityContainer* { return hero.Get(); };
        doors.RemoveEnemy = [this](BaseAbillityContainer* monster) { removed.emplace_back(monster); };
        doors.IsKillRate = [this] {
            ++killRolls;
            return killRollWins;
        };
        doors.IsNightMap = [this] { return night; };
        doors.KillBoss = [this](engine::Vector3 at, int32_t id) { drops.push_back({at, id}); };
        doors.KillMonsterDropGoods = [this](engine::Vector3 at) { drops.push_back({at, 0}); };
        CombatHooks::Current().SpawnItemDamage = [this](std::string_view name, engine::Transform*,
                                                        const std::string& text, float) {
            numbers.push_back({std::string(name), text});
        };
    }
    void TearDown() override {
        CombatHooks::Current() = m_savedCombat;
        ModelHooks::MonsterBloodRation() = m_savedRation;
        MonsterHooks::Current() = m_savedMonster;
        engine::Time::SetTimeScale(1.0f);
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A monster of the role, taken from the pool at `at` and set up the way the wave
    // dispatcher sets one up: role id, reset, initial skills against the hero.
    OrdinaryMonster* Spawn(const std::string& roleId, engine::Vector3 at) {
        const std::string path = PrefabOf(roleId);
        engine::GameObject* object = PoolManager::Instance()->GetPool(path, at);
        if (object == nullptr) return nullptr;
        auto* monster = object->GetComponent<OrdinaryMonster>();
        if (monster == nullptr) return nullptr;
        monster->SetRoleId(roleId);
        monster->Reset();
        monster->RoleInfo->InitEnemySkillOnBattle(heroWeapons, monster, hero.Get());
        monsters.emplace_back(monster);
        return monster;
    }
    static std::string PrefabOf(const std::string& roleId) {
        const auto* row =
            DataManager::Instance().localDataManager.GetRole_RoleDataModelInstance().GetElementById(roleId);
        return row != nullptr ? row->PrefabPath : std::string();
    }
    [[nodiscard]] float HeroDistance(const OrdinaryMonster& monster) const {
        engine::Vector3 d = monster.GetTransform()->GetPosition() - hero->GetTransform()->GetPosition();
        d.y = 0.0f;
        return d.Magnitude();
    }

    engine::Handle<StandInHero> hero;
    std::shared_ptr<WeaponInfoList> heroWeapons;
    std::vector<engine::Handle<OrdinaryMonster>> monsters;
    std::vector<engine::Handle<BaseAbillityContainer>> removed;
    std::vector<DropRecord> drops;
    std::vector<NumberRecord> numbers;
    int killRolls = 0;
    bool killRollWins = false;
    bool night = false;

private:
    CombatHooks m_savedCombat;
    MonsterHooks m_savedMonster;
    ModelHooks::MonsterBloodRationHook m_savedRation{"ModelHooks.MonsterBloodRation"};
};

}  // namespace monstertest
