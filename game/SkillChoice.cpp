// The next level after the bartender, and the default choice.
#include "game/SkillChoice.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/GameApp.h"
#include "framework/MyUtils.h"
#include "game/GameCtrl.h"
#include "game/GameHooks.h"
#include "game/MapCtrl.h"
#include "game/MapManager.h"

using namespace engine;

// The resets run before the pause is lifted, and EVENT_GAME_NEXTLV is raised last, once the hero,
// the waves and the floor have been reset.
void SkillChoice::StartNextLevel(int skillId) {
    EventManager& events = EventManager::Instance();
    const GameHooks& hooks = GameHooks::Current();
    events.InvokeEvent(EventConfig::EVENT_CAMERA_RESET);
    hooks.PlayerResetPosition();
    if (skillId == kShieldSkill) hooks.PlayerShowEffectDefenseGo();
    hooks.PlayerInitAddSkill(std::to_string(skillId));
    GameCtrl::Instance()->SetIsPause(false);
    // Without an app or a stick this step is skipped and the level still starts.
    if (const GameApp* app = GameApp::instance.Get()) {
        if (GameObject* joystick = app->moveJoy.Get()) joystick->SetActive(true);
    }
    MapCtrl::Instance()->KindsReset();
    MapManager::Instance()->Reset();
    events.InvokeEvent(EventConfig::EVENT_GAME_NEXTLV, skillId);
}

int SkillChoice::FirstOfferedSkill(std::string_view chooseSkill) {
    // Calling front() needs at least one piece from Split, also for the empty text
    // ChooseFirstOffered passes when the level has no row.
    const std::string_view firstGroup = MyUtils::Split(chooseSkill, '|').front();
    const std::vector<std::string> parts = MyUtils::SpliteSemicolonComma(firstGroup, 2);
    int id = 0;
    if (!parts.empty()) {
        const std::string& text = parts.front();
        // The whole text must be one positive number: "12" gives 12, while "12a" stops before the
        // end, "0" is not above 0 and a number too large for int sets the error, so those three
        // end in skill 1.
        auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (error == std::errc{} && rest == text.data() + text.size() && id > 0) return id;
    }
    Log::Error("SkillChoice: the skill offers \"{}\" give no first skill; skill {} is taken", chooseSkill,
               kFallbackSkill);
    return kFallbackSkill;
}

void SkillChoice::ChooseFirstOffered() {
    // A level without a row offers an empty text, which holds no number, so the fallback skill
    // starts the level.
    const auto* row = DataManager::Instance().localDataManager.GetZ_Map_mapDataModelInstance().GetElementById(
        MapManager::Instance()->MapLevelId);
    StartNextLevel(
        FirstOfferedSkill(row != nullptr ? std::string_view(row->ChooseSkill) : std::string_view{}));
}
