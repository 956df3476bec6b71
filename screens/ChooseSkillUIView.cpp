/*
 * Fills the nine cells of the roll each time the screen is displayed and holds taps back until the
 * opening animation ends. OnDisplay asks GetSkill9 for the ids, which come from the current
 * level's row and from the hero's applied skills, then hands each cell its id and its reel's
 * label. The blocking object goes up in OnDisplay and comes down in OnSkillActionEnd.
 */
#include "screens/ChooseSkillUIView.h"

#include <string>

#include "combat/Player.h"
#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "game/MapManager.h"
#include "screens/SkillRoll.h"

using namespace engine;

namespace {

void Show(GameObject* object, bool show) {
    if (object != nullptr && object->IsActiveSelf() != show) object->SetActive(show);
}

// With no hero or no role info the list is empty, so no skill counts as applied; null entries are
// skipped.
std::vector<std::string> AppliedSkillIds() {
    std::vector<std::string> ids;
    const Player* hero = Player::Instance();
    if (hero == nullptr || !hero->RoleInfo) return ids;
    for (const auto& skill : hero->RoleInfo->skillInfoList) {
        if (skill) ids.emplace_back(skill->SkillId());
    }
    return ids;
}

}  // namespace

void ChooseSkillUIView::OnCreate() {
    UIBase::OnCreate();
    gameobjDic = ViewTools::collectAllGameObjects(GetGameObject());
}

void ChooseSkillUIView::OnDisplay() {
    UIBase::OnDisplay();
    const bool girl = MapManager::Instance()->isShowGril;
    if (UIImage* boy = ImgBoy.Get()) Show(boy->GetGameObject(), !girl);
    if (UIImage* woman = ImgGirl.Get()) Show(woman->GetGameObject(), girl);
    const std::vector<int> skills = GetSkill9();
    for (size_t reel = 0; reel < 3; ++reel) {
        Text* label = reel < skillnameList.size() ? skillnameList[reel].Get() : nullptr;
        for (size_t place = 0; place < 3; ++place) {
            // Reel 2, place 1 is cell 7. The ids are indexed unchecked up to 8, so GetSkill9 has
            // to return nine even without a level row.
            const size_t cell = reel * 3 + place;
            if (cell >= chooseones.size()) continue;
            if (ChooseSkillItem* item = chooseones[cell].Get()) item->Init(skills[cell], label);
        }
    }
    if (chooseones.size() != static_cast<size_t>(SkillRoll::kCells))
        Log::Error("ChooseSkillUIView: the template holds {} cells where nine belong", chooseones.size());
    Show(cantclickObj.Get(), true);
}

std::vector<int> ChooseSkillUIView::GetSkill9() const {
    const auto* level =
        DataManager::Instance().localDataManager.GetZ_Map_mapDataModelInstance().GetElementById(
            MapManager::Instance()->MapLevelId);
    if (level == nullptr)
        Log::Warning("ChooseSkillUIView: the level {} has no row; the roll is drawn at random",
                     MapManager::Instance()->MapLevelId);
    return SkillRoll::GetSkill9(level != nullptr ? std::string_view(level->ChooseSkill) : std::string_view{},
                                SkillRoll::MaxedSkillIds(AppliedSkillIds()));
}

void ChooseSkillUIView::OnSkillActionEnd() {
    Show(cantclickObj.Get(), false);
}
