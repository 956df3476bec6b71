// Levels played to their end as --start-level starts them, the hero holding still: the
// waves come and die to his volleys, he pulls their gold in, and the level ends with the
// bartender before whom the camera stops, or with the boss and the chapter's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/install/StartLevel.h"
#include "combat/BaseBullet.h"
#include "combat/OrdinaryMonster.h"
#include "combat/Player.h"
#include "combat/SkillNormalAttack.h"
#include "combat/SpriteManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/DataManager.h"
#include "framework/EffectPool.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "game/CameraFollow.h"
#include "game/GameCtrl.h"
#include "game/JiubaoShopUI.h"
#include "game/MapManager.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"
#include "model/RoleManager.h"
#include "framework/UITYPE.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

class WavesRun : public ::testing::Test {
protected:
    static constexpr std::array<std::string_view, 9> kRecorded = {"game_start",
                                                                  "EVENT_GAME_KILLMONSTER",
                                                                  "OnChangeGold",
                                                                  "EVENT_STOP_CAMERA_BY_DISTANCE",
                                                                  "EVENT_CAMERA_STOPBYSELF",
                                                                  "stop_camera",
                                                                  "EVENT_GAME_BossAppear",
                                                                  "EVENT_GAME_PLAYERDEAD",
                                                                  "OnRefreshGameState"};

    void SetUp() override {
        m_session = std::make_unique<testsupport::GameSession>(540, 960);
        for (const auto& name : kRecorded) {
            auto tap = std::make_unique<Tap>(Tap{std::string(name), this});
            EventManager::Instance().AddListener(tap->name, EventManager::EVENT(tap.get(), &Tap::On));
            m_taps.push_back(std::move(tap));
        }
        ASSERT_TRUE(engine::SceneDocuments::Install());
        engine::SceneManager::LoadScene(0);
    }
    void TearDown() override {
        for (const auto& tap : m_taps)
            EventManager::Instance().RemoveListener(tap->name, EventManager::EVENT(tap.get(), &Tap::On));
        m_session.reset();
    }

    // Frames as the headless runner plays them with --start-level, until `done` or `limit`.
    template <class Done>
    bool Play(int level, int limit, Done done) {
        StartLevel start(level);
        for (int frame = 0; frame < limit; ++frame) {
            engine::Engine::Get().Tick();
            start.Step();
            if (start.Done() && done()) return true;
        }
        return false;
    }
    // The monsters fight back; a still hero is kept standing, since these runs are about
    // the waves, the drops and the boss, not about surviving them.
    static void KeepHeroStanding() {
        if (Player* hero = Player::Instance(); hero != nullptr && hero->RoleInfo != nullptr)
            hero->RoleInfo->RoleAttributes->Hp = hero->RoleInfo->RoleAttributes->MaxHp;
    }
    [[nodiscard]] static GameCtrl* Controller() { return engine::Object::FindObjectOfType<GameCtrl>(); }
    [[nodiscard]] static CameraFollow* Rig() {
        const engine::Camera* main = engine::Camera::Main();
        return main->GetTransform()->GetParent()->GetGameObject()->GetComponent<CameraFollow>();
    }
    [[nodiscard]] long IndexOf(std::string_view name, int occurrence = 1) const {
        int seen = 0;
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == name && ++seen == occurrence) return static_cast<long>(i);
        return -1;
    }
    [[nodiscard]] int Count(std::string_view name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    [[nodiscard]] static int RunGold() {
        return RoleManager::PlayerRoleInfo->Gold - static_cast<int>(Controller()->startGold);
    }

    // The registry's monsters as "role@z(state)", for failure messages.
    [[nodiscard]] static std::string LiveMonsters() {
        std::string text;
        for (const auto& held : SpriteManager::Instance()->enemyList) {
            const BaseAbillityContainer* monster = held.Get();
            if (monster == nullptr) continue;
            text += monster->GetRoleId() + "@" + std::to_string(monster->GetTransform()->GetPosition().z) +
                    "(" + std::to_string(monster->GetState()) + ") ";
        }
        return text;
    }

    std::vector<std::string> events;

private:
    struct Tap {
        std::string name;
        WavesRun* owner = nullptr;
        void On(const std::any&) { owner->events.push_back(name); }
    };
    std::vector<std::unique_ptr<Tap>> m_taps;
    std::unique_ptr<testsupport::GameSession> m_session;
};

TEST_F(WavesRun, LevelOneIsClearedByAStillHeroWhoPullsInTheLevelsGoldAndStopsBeforeTheBartender) {
    const bool ended = Play(1, 60 * 120, [] {
        KeepHeroStanding();
        const JiubaoShopUI* building = MapManager::Instance()->_jiubaoShopUi.Get();
        return building != nullptr && building->IsShown() && Rig()->IsStop();
    });
    ASSERT_TRUE(ended) << "state " << static_cast<int>(Controller()->gState) << ", kills "
                       << MapManager::Instance()->GetKillEnemyNum();
    EXPECT_EQ(Controller()->gState, GameState::Game);
    EXPECT_EQ(MapManager::Instance()->GetKillEnemyNum(), 3);     // "101,2;106,1"
    for (int i = 0; i < 120; ++i) engine::Engine::Get().Tick();  // the last pickups fly in
    EXPECT_EQ(RunGold(), 20);                                    // the row's DropWalletNum

    const CameraFollow* rig = Rig();
    EXPECT_FLOAT_EQ(rig->moveDistance, rig->EndDistance);
    const float buildingZ = MapManager::Instance()->_jiubaoShopUi->GetTransform()->GetPosition().z;
    EXPECT_GT(buildingZ, Player::Instance()->GetTransform()->GetPosition().z);

    // The order of the run: start, three kills with the gold among them, the stop distance
    // after the last kill, the stop by itself last; no boss, no death.
    ASSERT_GE(IndexOf("game_start"), 0);
    EXPECT_LT(IndexOf("game_start"), IndexOf("EVENT_GAME_KILLMONSTER"));
    EXPECT_EQ(Count("EVENT_GAME_KILLMONSTER"), 3);
    EXPECT_GT(IndexOf("OnChangeGold"), IndexOf("EVENT_GAME_KILLMONSTER"));
    EXPECT_GT(IndexOf("EVENT_STOP_CAMERA_BY_DISTANCE"), IndexOf("EVENT_GAME_KILLMONSTER", 3));
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 1);
    EXPECT_GT(IndexOf("EVENT_CAMERA_STOPBYSELF"), IndexOf("EVENT_STOP_CAMERA_BY_DISTANCE"));
    EXPECT_EQ(Count("stop_camera"), 0);
    EXPECT_EQ(Count("EVENT_GAME_BossAppear"), 0);
    EXPECT_EQ(Count("EVENT_GAME_PLAYERDEAD"), 0);
}

// The level's start fills the battle's pools: from its first frame to the bartender the
// hero's and the monsters' bullets, the numbers over both sides, the bars, the hit effects
// and the pickups are all handed out and back, and no pool makes an object.
TEST_F(WavesRun, TheLevelsBattleTakesEverythingItPoolsFromPoolsFilledAtItsStart) {
    StartLevel start(1);
    for (int frame = 0; frame < 600 && !start.Done(); ++frame) {
        engine::Engine::Get().Tick();
        start.Step();
    }
    ASSERT_TRUE(start.Done());
    const std::string effects(EffectPool<engine::Transform>::kFolder);
    std::vector<std::string> keys = {effects + std::string(Player::kDamageName),
                                     effects + std::string(OrdinaryMonster::kDamageName),
                                     effects + std::string(OrdinaryMonster::kCritDamageName),
                                     effects + std::string(OrdinaryMonster::kBloodName),
                                     effects + std::string(OrdinaryMonster::kHitEffect),
                                     effects + std::string(SkillNormalAttack::kShotEffect),
                                     effects + BaseBullet::kExplosionEffect,
                                     DropManager::kDropGoodsPath,
                                     Player::Instance()->RoleInfo->WeaponInfo->BulletPath};
    auto& tables = DataManager::Instance().localDataManager;
    for (const char* roleId : {"101", "106"}) {  // the level's "101,2;106,1"
        const auto* role = tables.GetRole_RoleDataModelInstance().GetElementById(roleId);
        ASSERT_NE(role, nullptr);
        keys.push_back(tables.GetWeapon_WeaponDataModelInstance().GetElementById(role->WeaponId)->BulletPath);
    }
    const auto held = [](const std::string& key) {
        return PoolManager::Instance()->IdleCount(key) + PoolManager::Instance()->HandedOutCount(key);
    };
    std::vector<int> atStart;
    for (const std::string& key : keys) {
        atStart.push_back(held(key));
        EXPECT_GT(atStart.back(), 0) << key << " was not filled at the level's start";
    }
    int shots = 0;
    bool ended = false;
    for (int frame = 0; frame < 60 * 120 && !ended; ++frame) {
        engine::Engine::Get().Tick();
        KeepHeroStanding();
        shots = std::max(shots, PoolManager::Instance()->HandedOutCount(keys.back()));
        const JiubaoShopUI* building = MapManager::Instance()->_jiubaoShopUi.Get();
        ended = building != nullptr && building->IsShown() && Rig()->IsStop();
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(MapManager::Instance()->GetKillEnemyNum(), 3);
    EXPECT_GT(shots, 0);  // the monsters fired from their pool
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(held(keys[i]), atStart[i]) << keys[i];
}

TEST_F(WavesRun, TheBossLevelStopsForTheBossAndItsDeathEndsTheChapterWithItsReward) {
    bool stoppedForBoss = false;
    const bool ended = Play(5, 60 * 240, [&] {
        KeepHeroStanding();
        if (Count("EVENT_GAME_BossAppear") == 1 && !stoppedForBoss) stoppedForBoss = Rig()->IsStop();
        return Controller()->gState == GameState::End;
    });
    ASSERT_TRUE(ended) << "kills " << MapManager::Instance()->GetKillEnemyNum() << ", still to send "
                       << MapManager::Instance()->_needEnemyNum << ", alive " << LiveMonsters() << ", hero "
                       << Player::Instance()->GetTransform()->GetPosition().z << " hp "
                       << Player::Instance()->RoleInfo->RoleAttributes->Hp << ", state "
                       << static_cast<int>(Controller()->gState) << ", boss "
                       << Count("EVENT_GAME_BossAppear");
    EXPECT_TRUE(stoppedForBoss);
    EXPECT_EQ(Count("EVENT_GAME_KILLMONSTER"), 6);  // "101,3;106,3"; the boss is not counted
    EXPECT_EQ(Count("stop_camera"), 1);
    EXPECT_EQ(Count("EVENT_GAME_BossAppear"), 1);
    EXPECT_GT(IndexOf("stop_camera"), IndexOf("EVENT_GAME_KILLMONSTER", 6));
    EXPECT_EQ(IndexOf("EVENT_GAME_BossAppear"), IndexOf("stop_camera") + 1);
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 0);  // the chapter's last level: no bartender
    EXPECT_EQ(Count("EVENT_GAME_PLAYERDEAD"), 0);
    EXPECT_GE(Controller()->getGold, 300.0);  // the boss's reward, once ever, on top of the level's gold
}

// Where the player sees the boss: its picture, from its feet to the top of its sprite,
// between the bottom edge of the HUD's boss bar and the bottom of the screen.
TEST_F(WavesRun, TheBossComesDownAndStandsBelowTheBossBarWhereThePlayerSeesIt) {
    const BaseAbillityContainer* boss = nullptr;
    const bool arrived = Play(5, 60 * 240, [&] {
        KeepHeroStanding();
        for (const auto& held : SpriteManager::Instance()->enemyList)
            if (held.Get() != nullptr && held->GetRoleId() == "1001") boss = held.Get();
        return boss != nullptr;
    });
    ASSERT_TRUE(arrived) << "alive " << LiveMonsters();
    testsupport::UiDriver ui;
    float barBottom = 1e9f;
    for (const char* part : {"Progress", "BossBloodUI"}) {
        const engine::GameObject* widget = ui.Find(UITYPE::GameView, part);
        ASSERT_NE(widget, nullptr) << part;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(widget->GetTransform());
        ASSERT_NE(rect, nullptr) << part;
        barBottom = std::min(barBottom, rect->GetWorldCorners()[0].y);  // the overlay's pixels
    }
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Transform* sprite = boss->GetTransform()->Find("sprite");
    ASSERT_NE(sprite, nullptr);
    const float halfHeight = sprite->GetGameObject()->GetComponent<engine::SpriteRenderer>()->size.y * 0.5f;
    // The entrance (1.5 s), then the boss's own walk to where it fights the still hero.
    for (const float seconds : {1.6f, 4.0f}) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            KeepHeroStanding();
            engine::Engine::Get().Tick();
        }
        const engine::Vector3 up = camera->GetTransform()->Up() * halfHeight;
        const engine::Vector3 feet = camera->WorldToScreenPoint(boss->GetTransform()->GetPosition());
        const engine::Vector3 top = camera->WorldToScreenPoint(sprite->GetPosition() + up);
        const engine::Vector3 bottom = camera->WorldToScreenPoint(sprite->GetPosition() - up);
        EXPECT_LT(top.y, barBottom) << "after " << seconds << " s: the boss reaches under the bar";
        EXPECT_GT(bottom.y, 0.0f) << "after " << seconds << " s";
        EXPECT_GT(feet.x, 0.0f);
        EXPECT_LT(feet.x, static_cast<float>(engine::Screen::Width()));
    }
    const std::filesystem::path file = std::filesystem::path("screenshots") / "boss_below_bar.png";
    ASSERT_TRUE(engine::Screenshot::Save(file));
}

}  // namespace
