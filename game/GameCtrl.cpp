// The run state machine, the per-frame order of a run, music, stamina and themes.
#include "game/GameCtrl.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Analytics.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/GameApp.h"
#include "framework/GameConfig.h"
#include "framework/MyUtils.h"
#include "framework/UIManager.h"
#include "framework/UIWidthScaler.h"
#include "framework/Updater.h"
#include "framework/save/PlayerData.h"
#include "game/CameraFollow.h"
#include "game/GameHooks.h"
#include "game/GameManager.h"
#include "game/MapCtrl.h"
#include "game/MapDataModule.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"
#include "game/StoneManager.h"
#include "model/DropManager.h"
#include "model/RoleManager.h"

using namespace engine;

namespace {

constexpr std::string_view kLevelSucceed = "Level_Succeed";

// Whether a controller of this world took the screen's measures.
ContextField<bool>& ScreenTaken() {
    static ContextField<bool> taken{false};
    return taken;
}

// Points at the one controller that passed the singleton check in Awake. SetIsPause and OnDestroy
// compare themselves with it, so a duplicate controller can neither raise nor drop the updater's
// pause flag.
Handle<GameCtrl>& LiveController() {
    static Handle<GameCtrl> controller;
    return controller;
}

double PlayerGold() {
    const auto& role = RoleManager::PlayerRoleInfo;
    return role ? static_cast<double>(role->Gold) : 0.0;
}

}  // namespace

// The first controller measures the screen for the whole world; later ones return at once, so the
// sizes and scales stay those of the first measurement.
GameCtrl::GameCtrl() {
    if (ScreenTaken()) return;
    ScreenTaken() = true;
    Width = Screen::Width();
    Height = Screen::Height();
    WidthScale = static_cast<float>(Width) / static_cast<float>(DesignWidth);
    HeightScale = static_cast<float>(Height) / static_cast<float>(DesignHeight);
    // A screen at least as wide in proportion as the design keeps 1; a narrower one shrinks by the
    // ratio. Width scale 0.9 with height scale 1.2 gives 0.75, while 1.2 with 1.0 gives 1.
    WidthScaleAll = WidthScale >= HeightScale ? 1.0f : WidthScale / HeightScale;
}

void GameCtrl::SetIsPause(bool paused) {
    _isPause = paused;
    // Only the live controller may touch the flag shared with the updaters; the time scale below
    // is set whichever controller is asked.
    if (LiveController().Get() == this) Updater::GamePaused = paused;
    Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

// With nothing stored the answer is 1, so a new player has the first theme unlocked.
int GameCtrl::currentMaxTheme() {
    return PlayerData::GetInt(kMaxThemeKey, 1);
}

void GameCtrl::SetcurrentMaxTheme(int theme) {
    PlayerData::SetInt(kMaxThemeKey, theme);
}

int GameCtrl::maxTheme() {
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    return catalogue != nullptr ? static_cast<int>(catalogue->themeDic.Size()) : 0;
}

// With nothing stored the answer is the maximum, so a new player starts with full stamina.
int GameCtrl::StrengthValue() {
    return PlayerData::GetInt(kStrengthKey, GameConfig::StrengthMax);
}

void GameCtrl::SetStrengthValue(int value) {
    PlayerData::SetInt(kStrengthKey, value);
}

MapDataModule* GameCtrl::mdata() const {
    return DataManager::Instance().GetDataModule<MapDataModule>();
}

void GameCtrl::Awake() {
    SingletonMono<GameCtrl>::Awake();
    // A duplicate stops here and leaves LiveController as it was.
    if (SingletonMono<GameCtrl>::Instance() != this) return;
    LiveController() = this;
}

// Subscribed here and not in Start, because Start itself raises this event with Loading and this
// listener is what carries it to SwithType.
void GameCtrl::OnEnable() {
    EventManager::Instance().AddListener(EventNames::OnRefreshGameState,
                                         {this, &GameCtrl::OnRefresGameState});
}

void GameCtrl::OnDisable() {
    EventManager::Instance().RemoveListener(EventNames::OnRefreshGameState,
                                            {this, &GameCtrl::OnRefresGameState});
}

void GameCtrl::Start() {
    if (GameObject* music = GameObject::Find(kMusicSourceName))
        audioSource = music->GetComponent<AudioSource>();
    if (!audioSource)
        Log::Warning("GameCtrl: no AudioSource on an object \"{}\"; the game plays no music",
                     kMusicSourceName);
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::Loading);
    cameraFollow.clear();
    for (CameraFollow* rig : Object::FindObjectsOfType<CameraFollow>()) cameraFollow.emplace_back(rig);
    EventManager::Instance().AddListener(EventConfig::EVENT_GAME_PLAYERDEAD, {this, &GameCtrl::OnPlayerDead});
    EventManager::Instance().AddListener(EventConfig::EVENT_Audio, {this, &GameCtrl::OnAudioSetup});
    // Tells OnDestroy that the two run listeners exist; a controller destroyed before its Start
    // has none to remove.
    m_listeningToRun = true;
}

void GameCtrl::OnDestroy() {
    // The bus holds listeners by address: both go with the controller.
    if (m_listeningToRun) {
        EventManager::Instance().RemoveListener(EventConfig::EVENT_GAME_PLAYERDEAD,
                                                {this, &GameCtrl::OnPlayerDead});
        EventManager::Instance().RemoveListener(EventConfig::EVENT_Audio, {this, &GameCtrl::OnAudioSetup});
        m_listeningToRun = false;
    }
    // Destroying a duplicate must not lift a pause that the live controller still holds.
    if (LiveController().Get() == this) {
        LiveController() = nullptr;
        Updater::GamePaused = false;  // nothing is left to lift the pause
    }
}

void GameCtrl::Update() {
    // The gate of the main loop: a run that is paused, or in any state but Game, advances nothing
    // here. ReviveGame reopens it by putting gState back to Game.
    if (gState != GameState::Game || _isPause) return;
    const GameHooks& hooks = GameHooks::Current();
    hooks.PlayerUpdate();
    hooks.PlayerCtrlUpdate();
    MapCtrl::Instance()->OnUpdate();
    // Despite its name this step runs once per rendered frame, after the floor has moved on and
    // before the waves do.
    hooks.PlayerFixedUpdate();
    MapManager::Instance()->EnemyMapUpdate();
}

void GameCtrl::FixedUpdate() {
    if (gState != GameState::Game || _isPause) return;
    for (const Handle<CameraFollow>& rig : cameraFollow) {
        // A rig destroyed since Start leaves an empty handle in the list and is passed over.
        if (CameraFollow* follow = rig.Get()) follow->CameraFixedUpdate();
    }
}

void GameCtrl::OnRefresGameState(const std::any& data) {
    const GameState* state = EventNames::OnRefreshGameState.From(data);
    if (state == nullptr) {
        Log::Error("GameCtrl: \"{}\" carried a {} where a GameState belongs; ignored",
                   EventNames::OnRefreshGameState, data.has_value() ? data.type().name() : "missing payload");
        return;
    }
    SwithType(*state);
}

// The new state is stored before the branch runs, so whatever the branch calls already sees it.
// The previous state is not compared: sending the same state twice runs its branch twice, which
// for Game means paying stamina and starting a run again.
void GameCtrl::SwithType(GameState gs) {
    gState = gs;
    Log::Info("{}=======gs=========", GameStateName(gs));
    UIManager& views = UIManager::Instance();
    const GameHooks& hooks = GameHooks::Current();
    EventManager& events = EventManager::Instance();
    switch (gs) {
        case GameState::Loading:
            views.OpenUI(UITYPE::LoadingView);
            break;
        case GameState::PrepareGame:
            views.CloseAllUI();
            views.OpenUI(UITYPE::MainView);
            break;
        case GameState::Game:
            hooks.PlayerShowSelf(true);
            // The floor is built once and kept for further runs; ClearGame drops the flag, so the
            // first run after a return to the menu builds it anew.
            if (!isInitComplete) {
                MapCtrl::Instance()->Init();
                isInitComplete = true;
            }
            events.InvokeEvent(EventConfig::EVENT_CAMERA_RESET);
            events.InvokeEvent(EventConfig::EVENT_GAME_INIT);
            MapManager::Instance()->Reset();
            SetStrengthValue(StrengthValue() - GameConfig::Strength_Consume);
            events.InvokeEvent(EventNames::OnRefreshStrengthValue);
            StartGame();
            // The bool is boxed into a std::any holding a bool, the payload type OnAudioSetup
            // unpacks, so a direct call and the bus event take the same path.
            OnAudioSetup(true);
            break;
        case GameState::End:
            // Gold earned is a difference: a role that started with 1200 and now holds 1350 earned
            // 150. It is set before the result view opens.
            getGold = PlayerGold() - startGold;
            CloneEndEffect();
            // The flag is true for a run that stopped short of full progress and false for a
            // finished level.
            hooks.PlayerCtrlEndGame(GameManager::Instance().levelProcess < 1.0f);
            // Must come before EndGame, whose PlayerReset gives the hero a fresh battle copy: read
            // after that, the hit points would no longer tell whether the hero survived.
            UnlockNextTheme();
            views.OpenUI(UITYPE::ResultView);
            EndGame();
            break;
        case GameState::ReviveGame:
            OnAudioSetup(true);
            hooks.RevivePlayer();
            SetIsPause(false);
            Time::SetTimeScale(1.0f);
            ShowMoveJoy(true);
            views.OpenUI(UITYPE::GameView);
            // Set directly and not through SwithType(Game), which would charge stamina again,
            // reset the map and start a new run in place of the interrupted one.
            gState = GameState::Game;
            events.InvokeEvent(EventConfig::EVENT_START_CAMERA);
            break;
    }
}

// Opens the theme after the current one if the hero ended the run alive, and makes it current.
// With theme 2 played, 2 the highest and theme 3 asking for 2, both tests hold and 3 becomes
// highest and current. Replaying theme 1 with 3 unlocked changes nothing, since 3 < 2 fails.
void GameCtrl::UnlockNextTheme() {
    const GameHooks& hooks = GameHooks::Current();
    const int32_t heroHp = hooks.PlayerBattleHp();
    if (heroHp <= 0) return;
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    if (catalogue == nullptr) return;
    const int next = CurrentTheme() + 1;
    const ThemeData* theme = catalogue->themeDic.Find(next);
    // Past the last theme of the catalogue there is nothing to unlock.
    if (theme == nullptr) return;
    const int highest = currentMaxTheme();
    if (theme->preThemeNum <= highest && highest < next) {
        SetcurrentMaxTheme(next);
        SetCurrentTheme(currentMaxTheme());
    }
}

void GameCtrl::StartGame() {
    Log::Info("StartGame");
    GetNewEquipInBattle.clear();
    const GameHooks& hooks = GameHooks::Current();
    hooks.PlayerReset();
    SetIsPause(false);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_START);
    Time::SetTimeScale(1.0f);
    GameManager& run = GameManager::Instance();
    ++run.GameTimes;
    // The controller has to be found or created before PlayerCtrlInit can start the hero with it;
    // the run's numbers are reset in between.
    hooks.ObtainPlayerCtrl();
    run.Init();
    hooks.PlayerCtrlInit();
    StoneManager::Instance()->Init();
    UIManager::Instance().OpenUI(UITYPE::GameView);
    ShowMoveJoy(true);
    // Taken last, so gold that changed during the set-up above does not count as earned in the
    // run.
    startGold = PlayerGold();
}

void GameCtrl::EndGame() {
    OnAudioSetup(false);
    const GameHooks& hooks = GameHooks::Current();
    hooks.PlayerReset();
    ShowMoveJoy(false);
    UIManager::Instance().CloseUI(UITYPE::GameView);
    StoneManager::Instance()->OnDied();
    GameManager& run = GameManager::Instance();
    run.EndGame();
    DataManager& hub = DataManager::Instance();
    if (hub.DropManager) hub.DropManager->ClearDropGoodsList();
    Time::SetTimeScale(1.0f);
    if (hub.DropManager) hub.DropManager->AddDropIntervalInning(1);
    // The progress is still that of the finished run: GameManager::EndGame leaves it alone, and
    // only the next run's Init sets it back to 0.
    if (run.levelProcess >= 1.0f) {
        Analytics::LogByFlurry(kLevelSucceed, std::to_string(MapManager::Instance()->MapLevelId));
    }
    hooks.ClearAllBullet();
    // The monsters still alive go back to their pool with the bullets and pickups: left in
    // the registry, a run ended by a death kept them walking behind the menu until the next
    // run's first level cleared them.
    hooks.RemoveAllEnemy();
}

void GameCtrl::ClearGame() {
    MapCtrl::Instance()->Reset();
    // The rig is looked for on the main camera's direct parent. Without a camera, a parent or a
    // CameraFollow there, the reset is skipped and the clean-up goes on.
    if (const Camera* main = Camera::Main()) {
        if (const Transform* parent = main->GetTransform()->GetParent()) {
            if (CameraFollow* rig = parent->GetGameObject()->GetComponent<CameraFollow>()) rig->Reset();
        }
    }
    GameHooks::Current().PlayerCtrlClearAll();
    StoneManager::Instance()->ClearAll();
    // Home from the pause screen comes here paused; the menu's updater lists must run again.
    SetIsPause(false);
    Time::SetTimeScale(1.0f);
    // Makes the next entry into Game call MapCtrl::Init again.
    isInitComplete = false;
    MapManager::Instance()->MapId = 1;
}

void GameCtrl::CloneEndEffect() {
    MyUtils::CloneEffect(kEndEffect, kEndEffectPosition, nullptr, kEndEffectSeconds);
}

void GameCtrl::OnAudioSetup(const std::any& data) {
    const bool* on = EventConfig::EVENT_Audio.From(data);
    AudioSource* source = audioSource.Get();
    if (on == nullptr || source == nullptr) return;
    // The stored sound switch counts as on when it was never written. Any value but 1 stops the
    // music even when the caller asks for it.
    if (!*on || PlayerData::GetInt(kAudioKey, 1) != 1) {
        // Only a silent source is started, so asking for music twice does not restart the track.
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void GameCtrl::OnPlayerDead(const std::any&) {
    OnAudioSetup(false);
}

// Adds at most one point per call and does nothing while loading or at full stamina, where the
// timer keeps what it has gathered.
void GameCtrl::StrengthCountDown() {
    if (gState == GameState::Loading || StrengthValue() >= GameConfig::StrengthMax) return;
    StrengthTimer += Time::DeltaTime();
    constexpr float kSecondsPerPoint = GameConfig::Strength_Recovery_Time * 60.0f;
    if (StrengthTimer >= kSecondsPerPoint) {
        SetStrengthValue(StrengthValue() + 1);
        EventManager::Instance().InvokeEvent(EventNames::OnRefreshStrengthValue);
        // Subtracts the period instead of zeroing the timer, so the overshoot counts towards the
        // next point: with a period of 300 seconds, 300.02 gathered leaves 0.02.
        StrengthTimer -= kSecondsPerPoint;
    }
}

// Does nothing when the application object or its joystick is gone, as may happen while a scene is
// torn down.
void GameCtrl::ShowMoveJoy(bool show) const {
    const GameApp* app = GameApp::instance.Get();
    if (app == nullptr) return;
    if (GameObject* joystick = app->moveJoy.Get()) joystick->SetActive(show);
}
