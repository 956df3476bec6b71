/*
 * Opens one of two boxes at the press of a button and shows the equipment item it gave for a fixed
 * time. Both button handlers get an item id from the box data module and pass it to
 * SuccessOpenBox, which adds the item, fills the panel and starts the closing coroutine. m_opening
 * is set as long as the panel shows and makes further presses do nothing. ShowIdle clears it,
 * whether called by the coroutine, on opening the page or on hiding it.
 */
#include "screens/ShopView.h"

#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/UIBase.h"
#include "model/EquipManager.h"
#include "model/ShopBoxDataModule.h"
#include "model/detail/ModelTables.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace {
// Accepts null, so a widget that is not there is simply skipped.
void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
}  // namespace

void ShopView::Awake() {
    shopBoxDataModule = DataManager::Instance().GetDataModule<ShopBoxDataModule>();
    const WidgetLookup widgets(GetGameObject(), "ShopView");
    kaibaoxiang = widgets.Object("kaibaoxiang");
    heiyaoshiParticleSystem = widgets.Object("heiyaoshiParticleSystem");
    huangjinParticleSystem = widgets.Object("huangjinParticleSystem");
    openBoxAnimator = widgets.Get<Animator>("openBoxAnimator");
    box1Button = widgets.Get<Button>("box1Button");
    box2Button = widgets.Get<Button>("box2Button");
    EquipIcon = widgets.Get<UIImage>("EquipIcon");
    EquipIconBg = widgets.Get<UIImage>("baowu");
    EquipDesc = widgets.Get<Text>("EquipDesc");
    BoxEffect = widgets.Object("BoxEffect");
    UIBase::SetBtnFunc(box1Button.Get(), [this] { box1ButtonHandler(); });
    UIBase::SetBtnFunc(box2Button.Get(), [this] { box2ButtonHandler(); });
}

void ShopView::OnDisable() {
    // The closing routine stops with the page; the page must not stay stuck opening.
    if (m_opening) ShowIdle();
}

void ShopView::OnOpen() {
    ShowIdle();
}

void ShopView::ShowIdle() {
    m_opening = false;
    SetActive(kaibaoxiang.Get(), false);
    SetActive(heiyaoshiParticleSystem.Get(), true);
    SetActive(huangjinParticleSystem.Get(), true);
}

void ShopView::box1ButtonHandler() {
    // Checked before the module is asked, so a press while the panel shows does not draw another
    // item.
    if (m_opening || shopBoxDataModule == nullptr) return;
    SuccessOpenBox(shopBoxDataModule->GetEuipidByOpenBox(ShopBoxType::box1));
}

void ShopView::box2ButtonHandler() {
    if (m_opening || shopBoxDataModule == nullptr) return;
    SuccessOpenBox(shopBoxDataModule->GetEuipidByOpenBox(ShopBoxType::box2));
}

void ShopView::SuccessOpenBox(int32_t equipid) {
    if (m_opening) return;
    SetActive(heiyaoshiParticleSystem.Get(), false);
    SetActive(huangjinParticleSystem.Get(), false);
    auto& tables = ModelTables::Tables();
    // Two lookups are needed: the config row found by item id holds the quality and a basicID,
    // which leads to the row with the icon and description.
    const auto* config = tables.GetEquipment_EquipConfigModelInstance().GetElementById(equipid);
    const auto* basic = config != nullptr
                            ? tables.GetEquipment_EquipBasicModelInstance().GetElementById(config->basicID)
                            : nullptr;
    // Returning before m_opening is set keeps the buttons usable after an unknown id.
    if (config == nullptr || basic == nullptr) {
        Log::Warning("ShopView: box item {} has no equipment rows; nothing is added", equipid);
        return;
    }
    // The item is added before the panel appears, so hiding the page early does not lose it.
    if (auto manager = DataManager::Instance().EquipManager) manager->AddEquip(equipid);
    m_opening = true;
    SetActive(kaibaoxiang.Get(), true);
    if (UIImage* icon = EquipIcon.Get())
        icon->SetSprite(ScreenSprites::LoadOrFallback(ScreenSprites::EquipIcon(basic->icon)));
    if (UIImage* frame = EquipIconBg.Get()) {
        frame->SetSprite(ScreenSprites::LoadOrFallback(ScreenSprites::QualityBackground(config->quality)));
    }
    if (Text* desc = EquipDesc.Get()) desc->SetText(basic->desc);
    if (Animator* animator = openBoxAnimator.Get()) animator->Play(kOpenState);
    StartCoroutine(CloseAfterOpening());
}

Coroutine ShopView::CloseAfterOpening() {
    co_await WaitForSeconds{kPanelSeconds};
    ShowIdle();
}
