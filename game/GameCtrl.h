// The controller of play: owns the run state and switches it on "OnRefreshGameState";
// while a run is in the Game state and not paused it is the main loop (the hero, the
// player controller, the floor and the waves each frame in a fixed order, the camera
// rigs each fixed step). It also keeps the pause flag, the music, stamina, the unlocked
// themes and what the current run gained. One per process, made by the application object.
#pragma once

#include "engine/core/GameContext.h"
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ProductInfo.h"
#include "framework/SingletonMono.h"
#include "framework/UIWidthScaler.h"
#include "game/GameState.h"

class CameraFollow;
class MapDataModule;

class GameCtrl : public SingletonMono<GameCtrl> {
public:
    static constexpr std::string_view kStrengthKey = "StrengthValue";
    static constexpr std::string_view kMaxThemeKey = "currentMaxTheme";
    static constexpr std::string_view kAudioKey = "KEY_AUDIO";
    // The game scene's music source is the AudioSource on the object of this name.
    static constexpr std::string_view kMusicSourceName = "GameMusic";
    static constexpr std::string_view kEndEffect = "Prefabs/Effect/quanping";
    static constexpr engine::Vector3 kEndEffectPosition{-5.37f, 3.49f, 0.0f};
    static constexpr float kEndEffectSeconds = 2.5f;

    GameCtrl();

    GameState gState = GameState::Loading;
    double startGold = 0.0;  // the player role's gold when the current run started
    double getGold = 0.0;    // gold earned by the last run
    std::vector<engine::Handle<CameraFollow>> cameraFollow;  // every rig found at start
    std::vector<int64_t> GetNewEquipInBattle;         // uuids of items gained in the current run, in order
    engine::Handle<engine::AudioSource> audioSource;  // the background music's source
    float StrengthRecoveryTime = 0.0f;
    float StrengthTimer = 0.0f;  // seconds gathered towards the next stamina point

    static constexpr int DesignWidth = ProductInfo::DesignWidth;
    static constexpr int DesignHeight = ProductInfo::DesignHeight;
    // The screen when the first controller was made.
    static inline engine::ContextField<int> Width{0};
    static inline engine::ContextField<int> Height{0};
    static inline engine::ContextField<float> WidthScale{1.0f};
    static inline engine::ContextField<float> HeightScale{1.0f};
    // Read by the width scaler of the views, which owns it.
    static constexpr engine::ContextField<float>& WidthScaleAll = UIWidthScaler::WidthScaleAll;

    static inline engine::ContextField<int> curBoosId{1};  // boss of the chosen chapter
    static inline engine::ContextField<int> curNoticeId{1};
    static inline engine::ContextField<bool> isInitComplete{
        false};  // the floor was built since the last return to the menu

    // Setting also sets the engine's time scale: 0 paused, 1 running.
    [[nodiscard]] bool IsPause() const { return _isPause; }
    void SetIsPause(bool paused);

    [[nodiscard]] static int CurrentTheme() { return s_currentTheme; }
    static void SetCurrentTheme(int theme) { s_currentTheme = theme; }
    // The highest unlocked theme, stored at once.
    [[nodiscard]] static int currentMaxTheme();
    static void SetcurrentMaxTheme(int theme);
    // Themes in the level catalogue.
    [[nodiscard]] static int maxTheme();
    // Stamina, stored at once.
    [[nodiscard]] static int StrengthValue();
    static void SetStrengthValue(int value);

    void AddGetNewEquipInBattle(int64_t id) { GetNewEquipInBattle.push_back(id); }
    // Listener of "OnRefreshGameState"; a payload that is not a GameState is logged and ignored.
    void OnRefresGameState(const std::any& data);
    void SwithType(GameState gs);
    void StartGame();
    void EndGame();
    // The return-to-menu clean-up; also lifts the pause.
    void ClearGame();
    void CloneEndEffect();
    [[nodiscard]] MapDataModule* mdata() const;
    // Music on for a true flag while the sound switch is on, off otherwise; nothing
    // without a payload or a music source.
    void OnAudioSetup(const std::any& data);
    void OnPlayerDead(const std::any& data);
    // Stamina regeneration; no flow of the game runs it.
    void StrengthCountDown();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ShowMoveJoy(bool show) const;
    void UnlockNextTheme();

    bool _isPause = false;
    bool m_listeningToRun = false;
    static inline engine::ContextField<int> s_currentTheme{1};
};

ENGINE_COMPONENT(GameCtrl, engine::Behaviour);
