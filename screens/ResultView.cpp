/*
 * Fills the result screen from the state the run left behind: the hero's remaining health decides
 * the banner, the chosen boss decides the theme number, and the game controller supplies the gold
 * and the found items. OnDisplay refreshes each part in turn, while item cells are kept and reused
 * between displays. A paid video comes back through ShowVideoSuccess, which pays from the row that
 * ShowRewardOffer stored in rewarddata. The home button clears the run, so everything read from
 * the controller has to be read before that.
 */
#include "screens/ResultView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Player.h"
#include "engine/core/Log.h"
#include "framework/Analytics.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/MyUtils.h"
#include "framework/UIManager.h"
#include "framework/audio/AudioUtils.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"
#include "model/EquipManager.h"
#include "model/ResultRewardDataModule.h"
#include "model/RoleManager.h"
#include "screens/ScreenServiceHooks.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace {

// The RewardType values handled here: with 1, NumOrEquipId is an amount of gold; with 2, it is the
// id of an equipment config row.
constexpr int kGoldReward = 1;
constexpr int kEquipReward = 2;

void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Acts on the game object that carries the component, so the whole widget goes, children included;
// a handle that resolves to nothing is skipped.
template <class T>
void SetActive(const Handle<T>& component, bool active) {
    if (T* found = component.Get()) found->GetGameObject()->SetActive(active);
}

// A game object handle fits the template above equally well; overload resolution then prefers this
// non-template version, which passes the object on directly.
void SetActive(const Handle<GameObject>& object, bool active) {
    SetActive(object.Get(), active);
}

// The theme whose chapter was played: the one holding the chosen boss. After a win that
// unlocked a theme the current theme has moved on; after a loss it has not.
int ThemePlayed() {
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    if (catalogue != nullptr) {
        // The search stops at the first theme whose noticeDic holds the boss, so a boss id is
        // expected in one theme only.
        for (const auto& [themeId, theme] : catalogue->themeDic) {
            if (theme.noticeDic.Find(GameCtrl::curBoosId) != nullptr) return themeId;
        }
    }
    Log::Warning("ResultView: boss {} is in no theme; the current theme is shown", GameCtrl::curBoosId.Get());
    return GameCtrl::CurrentTheme();
}

}  // namespace

void ResultView::OnCreate() {
    UIBase::OnCreate();
    const WidgetLookup widgets(GetGameObject(), "ResultView");
    shibai = widgets.Object("shibai");
    shengli = widgets.Object("shengli");
    ThemeNum = widgets.Get<Text>("ThemeNum");
    HomeButton = widgets.Get<Button>("HomeButton");
    RewardButton = widgets.Get<Button>("RewardButton");
    qiandai = widgets.Object("qiandai");
    GoldText = widgets.Get<Text>("GoldText");
    zhuangbei = widgets.Get<UIImage>("zhuangbei");
    GetReward = widgets.Object("GetReward");
    GetQiandai = widgets.Object("GetQiandai");
    GetEquip = widgets.Object("GetEquip");
    GetEquipIcon = widgets.Get<UIImage>("GetEquipIcon");
    GetEquipIconBg = widgets.Get<UIImage>("GetEquipIconBg");
    EquipDescText = widgets.Get<Text>("EquipDescText");
    GoReward = widgets.Object("GoReward");
    TxtGold = widgets.Get<Text>("TxtGold");
    UIBase::SetBtnFunc(HomeButton.Get(), [this] { OnClickHomeButton(); });
    UIBase::SetBtnFunc(RewardButton.Get(), [this] { OnClickReward(); });
}

void ResultView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
}

void ResultView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
}

void ResultView::OnDisplay() {
    UIBase::OnDisplay();
    if (Text* theme = ThemeNum.Get()) theme->SetText(std::to_string(ThemePlayed()));
    ShowOutcome();
    ShowRewardOffer();
    const GameCtrl* controller = GameCtrl::Instance();
    // Without a controller the gold reads 0. The amount is a double and is rounded to the nearest
    // whole number, halves away from zero: 12.5 shows as 13.
    const double gold = controller != nullptr ? controller->getGold : 0.0;
    if (Text* text = TxtGold.Get()) text->SetText(std::to_string(std::llround(gold)));
    ShowFoundItems();
}

void ResultView::ShowOutcome() {
    const Player* hero = Player::Instance();
    // A win means the hero still exists and has health left; a missing hero counts as a loss. The
    // banner, the sound effect and the logged quest state all follow this one value, so they
    // cannot disagree.
    const bool won = hero != nullptr && hero->BattleHp() > 0;
    SetActive(shengli, won);
    SetActive(shibai, !won);
    if (AudioUtils* audio = AudioUtils::Instance()) audio->PlayEffect(won ? "effect_win" : "effect_lose");
    Analytics::LogQuest(won ? AnalyticsEvent::QuestState::Completed : AnalyticsEvent::QuestState::Failed,
                        MapManager::Instance()->MapLevelId, "Level");
}

void ResultView::ShowRewardOffer() {
    SetActive(RewardButton, true);
    SetActive(GetReward, false);
    auto* rewards = DataManager::Instance().GetDataModule<ResultRewardDataModule>();
    // Kept in the member because ShowVideoSuccess later pays out from this same row. The pointer
    // is not owned here and is null when the module or the row is missing.
    rewarddata = rewards != nullptr ? rewards->GetResultReward() : nullptr;
    if (rewarddata == nullptr) {
        // No row to offer: none of the offer's widgets may show a stale reward.
        SetActive(qiandai, false);
        SetActive(zhuangbei, false);
        SetActive(GetQiandai, false);
        SetActive(GetEquip, false);
    } else if (rewarddata->RewardType == kGoldReward) {
        SetActive(qiandai, true);
        SetActive(zhuangbei, false);
        if (Text* text = GoldText.Get()) text->SetText(std::to_string(rewarddata->NumOrEquipId));
        SetActive(GetQiandai, true);
        SetActive(GetEquip, false);
    } else if (rewarddata->RewardType == kEquipReward) {
        SetActive(qiandai, false);
        auto& tables = DataManager::Instance().localDataManager;
        // Two lookups are needed: the config row gives the quality and the basicID, and the basic
        // row found by that id gives the icon and the description. Without a config row the second
        // lookup is skipped, so basicID is never read through null.
        const auto* config =
            tables.GetEquipment_EquipConfigModelInstance().GetElementById(rewarddata->NumOrEquipId);
        const auto* basic =
            config != nullptr ? tables.GetEquipment_EquipBasicModelInstance().GetElementById(config->basicID)
                              : nullptr;
        const auto icon = ScreenSprites::LoadOrFallback(
            basic != nullptr ? ScreenSprites::EquipIcon(basic->icon) : std::string());
        if (UIImage* image = zhuangbei.Get()) image->SetSprite(icon);
        // The offer and the received panel show the same item, so both take the one loaded sprite.
        if (UIImage* image = GetEquipIcon.Get()) image->SetSprite(icon);
        SetActive(zhuangbei, true);
        if (UIImage* frame = GetEquipIconBg.Get()) {
            frame->SetSprite(ScreenSprites::LoadOrFallback(
                config != nullptr ? ScreenSprites::QualityBackground(config->quality) : std::string()));
        }
        if (Text* desc = EquipDescText.Get()) desc->SetText(basic != nullptr ? basic->desc : std::string());
        SetActive(GetQiandai, false);
        SetActive(GetEquip, true);
    }
    SetActive(GetReward, false);
    SetActive(RewardButton, false);
}

// Each row is centred on x = 0 by its own number of cells, so a short last row sits in the middle.
// Expects 0 <= index < count. With index 6 of 7: row 1, 7 - 5 = 2 cells in that row, column 1,
// hence x = -90 + 180 = 90 and y = -70 - 200 = -270. A full row runs from -360 to 360.
Vector3 ResultView::CellPosition(int index, int count) {
    const int row = index / kRowLength;
    const int inRow = std::min(kRowLength, count - row * kRowLength);
    const int column = index % kRowLength;
    return {-0.5f * kCellStep * static_cast<float>(inRow - 1) + kCellStep * static_cast<float>(column),
            kFirstRowY - kRowStep * static_cast<float>(row), 0.0f};
}

// Cells are pooled in _equipListItemUiArr, where slot i serves found item i. A display reuses the
// cells it has, creates the missing ones and hides the surplus.
void ResultView::ShowFoundItems() {
    GameCtrl* controller = GameCtrl::Instance();
    const auto& manager = DataManager::Instance().EquipManager;
    // A missing controller gives a count of 0, so the loop body, which uses the controller
    // unchecked, runs only when there is one.
    const int count = controller != nullptr ? static_cast<int>(controller->GetNewEquipInBattle.size()) : 0;
    Transform* row = GoReward.Get() != nullptr ? GoReward->GetTransform() : GetTransform();
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        // Null either when the pool is too short or when the pooled cell no longer exists; both
        // cases create a new cell below.
        EquipItemUI* cell = index < _equipListItemUiArr.size() ? _equipListItemUiArr[index].Get() : nullptr;
        if (cell == nullptr) {
            cell = MyUtils::AddChildAsLastSibling(EquipItemUIPrefab.Get(), row);
            if (cell == nullptr) {
                Log::Error(
                    "ResultView: no item cell template (EquipItemUIPrefab); found items are not shown");
                return;
            }
            cell->SetClickSelf(false);
            // A dead cell is replaced in its own slot, and a cell past the end is appended, which
            // keeps slot and item index in step.
            if (index < _equipListItemUiArr.size()) {
                _equipListItemUiArr[index] = cell;
            } else {
                _equipListItemUiArr.emplace_back(cell);
            }
        }
        const auto item =
            manager != nullptr ? manager->GetEquip(controller->GetNewEquipInBattle[index]) : nullptr;
        // An item gone since it was found (sold, or a damaged save) leaves no empty cell behind.
        cell->GetGameObject()->SetActive(item != nullptr);
        cell->GetTransform()->SetLocalPosition(CellPosition(i, count));
        cell->SetData(item);
    }
    // Cells left from a longer earlier list are hidden, not destroyed: with 7 pooled and 3 found,
    // slots 3 to 6 go dark and wait for reuse.
    for (size_t i = static_cast<size_t>(count); i < _equipListItemUiArr.size(); ++i) {
        if (EquipItemUI* cell = _equipListItemUiArr[i].Get()) cell->GetGameObject()->SetActive(false);
    }
}

void ResultView::OnClickHomeButton() {
    UIManager::Instance().CloseUI(UITYPE::ResultView);
    if (GameCtrl* controller = GameCtrl::Instance()) controller->ClearGame();
    // Sent after ClearGame, so the change to PrepareGame is announced with the run already
    // cleared.
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::PrepareGame);
}

void ResultView::OnClickReward() {
    const ScreenServiceHooks& services = ScreenServiceHooks::Current();
    if (!services.IsRewardVideoReady()) {
        Log::Error("[tq] ResultView play video err. sdk is not reward ad read.");
        return;
    }
    // The video can outlast this screen, so the callback holds a handle and looks the view up
    // again instead of capturing this. No callback is given for an unpaid end, because nothing
    // here has to be undone then.
    const Handle<ResultView> self(this);
    services.PlayRewardVideo(
        [self] {
            Log::Info("[tq] ResultView play video callback.");
            if (ResultView* view = self.Get()) view->ShowVideoSuccess();
        },
        nullptr, RewardVideoFor::ResultReward);
    Analytics::LogClick("Video_Score", "position_x", std::any(MapManager::Instance()->MapLevelId));
}

void ResultView::ShowVideoSuccess() {
    if (rewarddata != nullptr && rewarddata->RewardType == kGoldReward) {
        if (const auto& role = RoleManager::PlayerRoleInfo.Get()) role->AddGold(rewarddata->NumOrEquipId);
    } else if (rewarddata != nullptr && rewarddata->RewardType == kEquipReward) {
        if (const auto& manager = DataManager::Instance().EquipManager)
            manager->AddEquip(rewarddata->NumOrEquipId);
    }
    SetActive(RewardButton, false);
    SetActive(GetReward, true);
    // The reward id moves on by one only after a paid video; an offer that was not paid for leaves
    // it unchanged.
    ResultRewardDataModule::SetResultRewardID(ResultRewardDataModule::ResultRewardID() + 1);
}
