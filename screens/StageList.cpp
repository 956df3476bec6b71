/*
 * Drives a carousel of stage cards and the title, lock line and confirm button that go with the
 * centred card. The controller hands the carousel its template and callbacks once on creation,
 * then on each display reads the theme limits, sizes the carousel and moves it to the current
 * theme. The carousel calls back to fill cards and to report where a scroll ended, and that report
 * sets the stage which the confirm button stores. Carousel indexes start at 0 and stages at 1, so
 * each crossing between them adds or subtracts one.
 */
#include "screens/StageList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIImage.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/MyUtils.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/MapLevelDataModule.h"
#include "screens/ThemeLook.h"

using namespace engine;

namespace {

void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

template <class T>
void SetActive(const Handle<T>& component, bool active) {
    // A component has no active flag of its own here; the object that carries it is switched.
    if (T* found = component.Get()) found->GetGameObject()->SetActive(active);
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* found = text.Get()) found->SetText(value);
}

}  // namespace

// ---- The skill badge ---------------------------------------------------------------------------

void StageListSkillsCtrl::Refresh(const std::string& value) {
    Text* text = Text_Value.Get();
    RectTransform* image = imageRect.Get();
    if (text == nullptr || image == nullptr) return;
    text->SetText(value);
    const Vector2 imageSize = image->GetSizeDelta();
    // With an image 40 wide and a text 55 wide, the width is 100: the image goes to x = -50 and
    // the text to -50 + 40 + 5 = -5. The 5 is the gap between them.
    const float width = imageSize.x + text->GetPreferredWidth() + 5.0f;
    image->SetAnchoredPosition({-width / 2.0f, image->GetAnchoredPosition().y});
    if (auto* textRect = dynamic_cast<RectTransform*>(text->GetTransform())) {
        textRect->SetAnchoredPosition(
            {-width / 2.0f + imageSize.x + 5.0f, textRect->GetAnchoredPosition().y});
    }
    if (auto* own = dynamic_cast<RectTransform*>(GetTransform())) own->SetSizeDelta({width, imageSize.y});
}

// ---- A stage card ------------------------------------------------------------------------------

void StageListOneCtrl::Init(int stage, int themeCount) {
    SetActive(mSkillsCtrl, false);
    SetText(Text_Content, "");
    // With five themes, stage 5 is a normal card and stage 6 is the coming-soon one.
    bCommingSoon = stage > themeCount;
    SetActive(commonparent.Get(), !bCommingSoon);
    SetActive(commingparent.Get(), bCommingSoon);
    // A coming-soon card keeps the stageId and picture of its earlier use; the next Init with a
    // real stage replaces them.
    if (bCommingSoon) return;
    stageId = stage;
    SetText(Text_Stage, "ChapterIndex_" + std::to_string(stage));
    InitStage();
}

void StageListOneCtrl::InitStage() {
    if (GameObject* previous = stageitem.Get()) Object::Destroy(previous);
    // Cleared before the load, so the early return for a missing picture leaves no handle to the
    // destroyed one.
    stageitem = nullptr;
    const std::string path = std::string(kStagePicturePrefix) + std::to_string(stageId);
    // Asked first, so a missing picture costs one line, not the loader's as well.
    GameObject* picture =
        Resources::Exists(path) ? MyUtils::AddPrefabByName(path, stageparent.Get()) : nullptr;
    if (picture == nullptr) {
        Log::Warning("StageListOneCtrl: stage {} has no picture \"{}\"", stageId, path);
        return;
    }
    Transform* transform = picture->GetTransform();
    // The local position, scale and rotation are reset, so the picture sits at its parent's origin
    // whatever the prefab had saved.
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalScale(Vector3::One());
    transform->SetLocalEulerAngles(Vector3::Zero());
    for (UIImage* image : picture->GetComponentsInChildren<UIImage>(true)) image->SetMaterial(nullptr);
    stageitem = picture;
}

// ---- The carousel --------------------------------------------------------------------------------

void ScrollIntStageListCtrl::Awake() {
    // Set before the base Awake, so the values are in place when the base class sets itself up.
    SetScale(1.0f, 1.75f);
    ScrollIntCtrl<StageListOneCtrl>::Awake();
}

// ---- The list ------------------------------------------------------------------------------------

void StageListUICtrl::OnCreate() {
    m_maplevelDataModule = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    // The template card is handed to the carousel for copying and is itself kept out of sight.
    SetActive(copyStage.Get(), false);
    if (ScrollIntStageListCtrl* carousel = mScrollInt.Get()) {
        carousel->Speed = kCarouselSpeed;
        carousel->copyItem = copyStage;
        carousel->mScrollChild = mScrollChild;
        // The callbacks capture this controller, so it must outlive any call the carousel makes to
        // them.
        carousel->OnUpdateOne = [this](int index, StageListOneCtrl* card) { UpdateOne(index, card); };
        carousel->OnUpdateSize = [this](int index, StageListOneCtrl* card) { UpdateSize(index, card); };
        carousel->OnBeginDragEvent = [this] { OnBeginDrag(); };
        carousel->OnScrollEnd = [this](int index, StageListOneCtrl* card) { OnScrollEnd(index, card); };
    } else {
        Log::Error("StageListUICtrl: no carousel (mScrollInt); the theme list shows no stages");
    }
    UIBase::SetBtnFunc(Button_Change.Get(), [this] { ChangeOnClick(); });
    UIBase::SetBtnFunc(Button_Close.Get(), [this] { CloseOnClick(); });
}

void StageListUICtrl::OnDisplay() {
    PlayTitle(kShowClip);
    // Both limits are read before the carousel is initialised, because UpdateOne passes MaxStage
    // to the cards.
    MaxStage = GameCtrl::maxTheme();
    mCurrentMaxStage = GameCtrl::currentMaxTheme();
    ScrollIntStageListCtrl* carousel = mScrollInt.Get();
    if (carousel == nullptr) return;
    // One card more than there are themes: the last is the coming-soon card.
    carousel->Init(MaxStage + 1);
    // A saved theme outside the list would leave the title and the confirm button on
    // another stage than the one the carousel shows.
    mCurrentStage = std::clamp(GameCtrl::CurrentTheme(), 1, std::max(1, MaxStage));
    carousel->GotoInt(mCurrentStage - 1, false);
}

void StageListUICtrl::OnHide() {
    if (ScrollIntStageListCtrl* carousel = mScrollInt.Get()) carousel->DeInit();
}

void StageListUICtrl::ChangeOnClick() {
    // The choice is stored before the event goes out, so a listener that reads the current theme
    // gets the new one.
    GameCtrl::SetCurrentTheme(mCurrentStage);
    UIManager::Instance().CloseUI(UITYPE::ChooseThemeView);
    EventManager::Instance().InvokeEvent(EventNames::OnChangeCurrentTheme);
}

void StageListUICtrl::CloseOnClick() {
    UIManager::Instance().CloseUI(UITYPE::ChooseThemeView);
}

void StageListUICtrl::OnBeginDrag() {
    // The title hides as a drag begins and is shown again by OnScrollEnd.
    PlayTitle(kHideClip);
}

void StageListUICtrl::UpdateOne(int index, StageListOneCtrl* card) {
    if (card != nullptr) card->Init(index + 1, MaxStage);
}

void StageListUICtrl::OnScrollEnd(int index, StageListOneCtrl* card) {
    (void)card;
    PlayTitle(kShowClip);
    mCurrentStage = index + 1;
    // On the coming-soon card mCurrentStage is past the last theme, so the confirm button is
    // hidden and that number can't be confirmed from it.
    if (mCurrentStage > MaxStage) {
        SetActive(Button_Change, false);
        SetActive(lockparent.Get(), false);
        SetText(Text_Title, std::string(kComingSoonTitle));
        SetActive(title_normal.Get(), false);
        SetActive(title_hero.Get(), true);
        return;
    }
    const ThemeData* theme = ThemeLook::Find(mCurrentStage, "StageListUICtrl");
    // A theme whose preThemeNum is 0 is never locked. Otherwise, with a current maximum of 2,
    // stage 3 is locked and stage 2 is not. A theme that isn't found counts as not locked, but its
    // confirm button stays hidden.
    const bool locked = theme != nullptr && mCurrentMaxStage < mCurrentStage && theme->preThemeNum != 0;
    SetActive(Button_Change, theme != nullptr && !locked);
    SetActive(lockparent.Get(), locked);
    // Being locked implies that the theme was found, so the pointer is not null here.
    if (locked) SetText(Text_Lock, ThemeLook::UnlockLine(*theme));
    SetText(Text_Title, std::to_string(mCurrentStage));
    SetActive(title_normal.Get(), true);
    SetActive(title_hero.Get(), false);
}

void StageListUICtrl::PlayTitle(std::string_view clip) {
    if (Animation* animation = titleani.Get()) animation->Play(clip);
}
