// A game scene with the run controller and spies in place of the hero, the player
// controller, the floor, the waves and the camera rigs: every call they get, and the
// run's events, land in one ordered log.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <array>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "framework/Analytics.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "game/CameraFollow.h"
#include "game/GameCtrl.h"
#include "game/GameHooks.h"
#include "game/GameManager.h"
#include "game/GameInstall.h"
#include "game/MapCtrl.h"
#include "game/MapManager.h"

namespace runtest {

// Analytics events join the log where they were logged: each access first moves the
// events kept since the last one into it.
inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    for (const AnalyticsEvent& event : Analytics::Take()) {
        if (event.kind == AnalyticsEvent::Kind::Flurry) {
            log.push_back("LogByFlurry " + event.name + " " + std::any_cast<std::string>(event.value));
        } else {
            log.push_back("LogClick " + event.name + " " + event.key);
        }
    }
    return log;
}

class SpyMapCtrl : public MapCtrl {
public:
    void Init() override { CallLog().push_back("MapCtrl.Init"); }
    void OnUpdate() override { CallLog().push_back("MapCtrl.OnUpdate"); }
    void Reset() override { CallLog().push_back("MapCtrl.Reset"); }
};

class SpyMapManager : public MapManager {
public:
    void Reset() override { CallLog().push_back("MapManager.Reset"); }
    void EnemyMapUpdate() override { CallLog().push_back("MapManager.EnemyMapUpdate"); }
};

class SpyCameraFollow : public CameraFollow {
public:
    void CameraFixedUpdate() override {
        CallLog().push_back("CameraFixedUpdate " + GetGameObject()->GetName());
    }
};

// Event names recorded in the log as they are raised.
inline constexpr std::array<std::string_view, 5> kRecordedEvents = {
    "EVENT_CAMERA_RESET", "game_init", "game_start", "OnRefreshStrengthValue", "start_camera"};

template <size_t I>
void RecordEvent(const std::any&) {
    CallLog().push_back(std::string(kRecordedEvents[I]));
}

template <size_t... I>
void ForEachRecorder(std::index_sequence<I...>, bool add) {
    EventManager& events = EventManager::Instance();
    if (add) {
        (events.AddListener(kRecordedEvents[I], EventManager::EVENT(&RecordEvent<I>)), ...);
    } else {
        (events.RemoveListener(kRecordedEvents[I], EventManager::EVENT(&RecordEvent<I>)), ...);
    }
}

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder =
            std::filesystem::temp_directory_path() / (std::string("run-") + info->test_suite_name() + "-" +
                                                      info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        engine::Prefs::Open(m_folder);
        engine::Engine::Get().Reset();
        CallLog().clear();
        InstallSpies();
        InstallGameLayer();
        DataManager::Instance().Init();  // the application object's step: the level catalogue
        GameCtrl::isInitComplete = false;
        GameCtrl::SetCurrentTheme(1);
        GameManager::Instance().levelProcess = 0.0f;

        engine::GameObject::Create("MapCtrl")->AddComponent<SpyMapCtrl>();
        engine::GameObject::Create("MapManager")->AddComponent<SpyMapManager>();
        engine::GameObject::Create("RigA")->AddComponent<SpyCameraFollow>();
        engine::GameObject::Create("RigB")->AddComponent<SpyCameraFollow>();
        engine::GameObject* music = engine::GameObject::Create(std::string(GameCtrl::kMusicSourceName));
        m_music = music->AddComponent<engine::AudioSource>();
        m_music->clip = engine::ResourcePath{"Sounds/BGM_Game"};
        m_music->loop = true;

        controller = engine::GameObject::Create("GameCtrl")->AddComponent<GameCtrl>();
        Frames(1);  // its start: Loading, the rigs, the music source
        CallLog().clear();
    }
    void TearDown() override {
        ForEachRecorder(std::make_index_sequence<kRecordedEvents.size()>{}, false);
        GameHooks::Clear();
        // With callbacks, so that the controller and the rigs leave the bus.
        engine::Engine::Get().Shutdown();
        engine::Engine::Get().Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Prefs::Close();
        std::filesystem::remove_all(m_folder);
        engine::Log::SetEnabled(true);
    }

    static void Raise(GameState state) { EventManager::Instance().InvokeEvent("OnRefreshGameState", state); }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    [[nodiscard]] engine::AudioSource* Music() const { return m_music.Get(); }

    int heroHp = 100;
    GameCtrl* controller = nullptr;

private:
    void InstallSpies() {
        GameHooks& hooks = GameHooks::Current();
        auto record = [](std::string name) { return [name] { CallLog().push_back(name); }; };
        hooks.PlayerUpdate = record("PlayerUpdate");
        hooks.PlayerFixedUpdate = record("PlayerFixedUpdate");
        hooks.PlayerShowSelf = [](bool show) {
            CallLog().push_back(show ? "PlayerShowSelf true" : "PlayerShowSelf false");
        };
        hooks.PlayerReset = record("PlayerReset");
        hooks.RevivePlayer = record("RevivePlayer");
        hooks.PlayerBattleHp = [this] { return heroHp; };
        hooks.PlayerCtrlUpdate = record("PlayerCtrlUpdate");
        hooks.ObtainPlayerCtrl = record("ObtainPlayerCtrl");
        hooks.PlayerCtrlInit = record("PlayerCtrlInit");
        hooks.PlayerCtrlEndGame = [](bool isClear) {
            CallLog().push_back(isClear ? "PlayerCtrlEndGame clear" : "PlayerCtrlEndGame keep");
        };
        hooks.PlayerCtrlClearAll = record("PlayerCtrlClearAll");
        hooks.ClearAllBullet = record("ClearAllBullet");
        hooks.RemoveAllEnemy = record("RemoveAllEnemy");
        hooks.PrefillBattlePools = [](const std::vector<std::string>&, int) {};  // no pools here
        ForEachRecorder(std::make_index_sequence<kRecordedEvents.size()>{}, true);
    }

    std::filesystem::path m_folder;
    engine::Handle<engine::AudioSource> m_music;
};

}  // namespace runtest
