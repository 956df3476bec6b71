// The real game scene with the hero of its template, taken to the main menu and then into
// a run the way the game's start does, with stand-ins for what the hero asks of parts that
// answer later: a registry of test monsters for the nearest-target door and recorded
// pickup doors. The doors the fixture replaces are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "combat/Player.h"
#include "combat/Role.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/StateConfig.h"
#include "framework/TagConfig.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"
#include "game/JoyStick_Dir_Move_Remote.h"
#include "model/RoleManager.h"
#include "tests/support/CombatRoles.h"
#include "tests/support/GameSession.h"

namespace herotest {

// A monster standing still with a TestRole (10 attack, 600 hit points).
class StandingMonster : public BaseAbillityContainer {
protected:
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override {
        if (roleId.empty()) return nullptr;
        return std::make_shared<testsupport::TestRole>();
    }
};

class HeroRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_session = std::make_unique<testsupport::GameSession>(540, 960);  // installs the doors
        m_savedDoors = std::make_unique<CombatHooks>(CombatHooks::Current());
        ASSERT_TRUE(m_session->LoadGameScene());
        for (int frame = 0; frame < 900 && State() != GameState::PrepareGame; ++frame) Frames(1);
        ASSERT_EQ(State(), GameState::PrepareGame);
        hero = Player::Instance();
        ASSERT_NE(hero, nullptr);
        CombatHooks& hooks = CombatHooks::Current();
        hooks.FindNearestEnemy = [this]() -> BaseAbillityContainer* { return NearestMonster(); };
    }
    void TearDown() override {
        m_session.reset();
        if (m_savedDoors) CombatHooks::Current() = *m_savedDoors;
    }

    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    [[nodiscard]] static GameState State() {
        const GameCtrl* controller = engine::Object::FindObjectOfType<GameCtrl>();
        return controller != nullptr ? controller->gState : GameState::Loading;
    }
    static void Raise(GameState state) {
        EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, state);
    }
    // The run start the menu's start button makes; the hero's first frame runs.
    void StartRun() {
        Raise(GameState::Game);
        Frames(1);
    }

    [[nodiscard]] engine::Vector3 HeroAt() const { return hero->GetTransform()->GetPosition(); }
    [[nodiscard]] int32_t Hp() const { return hero->RoleInfo->RoleAttributes->Hp; }

    // A monster `offset` from the hero, known to the nearest-target door.
    StandingMonster* AddMonster(engine::Vector3 offset) {
        engine::GameObject* object = engine::GameObject::Create("Monster");
        object->SetTag(std::string(TagConfig::TAG_ENEMY));
        object->GetTransform()->SetPosition(HeroAt() + offset);
        object->AddComponent<engine::SphereCollider>()->isTrigger = true;
        auto* monster = object->AddComponent<StandingMonster>();
        monster->SetRoleId("test");
        monsters.emplace_back(monster);
        return monster;
    }
    BaseAbillityContainer* NearestMonster() const {
        BaseAbillityContainer* best = nullptr;
        float bestDistance = 1e9f;
        for (const engine::Handle<StandingMonster>& held : monsters) {
            StandingMonster* monster = held.Get();
            if (monster == nullptr || monster->GetState() == StateConfig::STATE_DEATH) continue;
            const float distance =
                engine::Vector3::Distance(monster->GetTransform()->GetPosition(), HeroAt());
            if (distance < bestDistance) {
                best = monster;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The stick's three events as the move stick raises them.
    static JoyData Stick(engine::Vector3 direction, float length = 100.0f) {
        JoyData data;
        data.name = std::string(Player::kMoveJoyName);
        data.direction = direction;
        data.length = length;
        return data;
    }
    static void StickDown(engine::Vector3 direction) {
        JoyStick_Dir_Move_Remote::On_JoyTouchStart.Get().Raise(Stick(direction));
        JoyStick_Dir_Move_Remote::On_JoyTouching.Get().Raise(Stick(direction));
    }
    static void StickUp() { JoyStick_Dir_Move_Remote::On_JoyTouchEnd.Get().Raise(Stick({})); }

    Player* hero = nullptr;
    std::vector<engine::Handle<StandingMonster>> monsters;

private:
    std::unique_ptr<CombatHooks> m_savedDoors;
    std::unique_ptr<testsupport::GameSession> m_session;
};

}  // namespace herotest
