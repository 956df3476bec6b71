/*
 * Draws one equipment item in a cell and keeps it current while the cell is enabled. SetData is
 * the single way in, for the owner as well as for the upgrade event, and it refreshes the level
 * and both marks each time. The cell type decides which mark may appear. A tap goes to the manager
 * first, then to the detail popup.
 */
#include "screens/EquipItemUI.h"

#include <string>

#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/UIBase.h"
#include "framework/UIManager.h"
#include "model/EquipManager.h"
#include "screens/EquipDetailView.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace {

template <class T>
void SetActive(const Handle<T>& component, bool active) {
    if (T* found = component.Get()) found->GetGameObject()->SetActive(active);
}

}  // namespace

void EquipItemUI::Start() {
    UIBase::SetBtnFunc(BtnSelf.Get(), [this] { OnBtnSelf(); });
}

void EquipItemUI::OnEnable() {
    // The flag keeps the listener registered at most once and lets OnDisable remove only what was
    // added.
    if (m_listening) return;
    EventManager::Instance().AddListener(EventConfig::E_EQUIP_UPGRADE,
                                         {this, &EquipItemUI::OnUpgradeCallback});
    m_listening = true;
}

void EquipItemUI::OnDisable() {
    if (!m_listening) return;
    EventManager::Instance().RemoveListener(EventConfig::E_EQUIP_UPGRADE,
                                            {this, &EquipItemUI::OnUpgradeCallback});
    m_listening = false;
}

void EquipItemUI::SetClickSelf(bool value) {
    if (Button* button = BtnSelf.Get()) button->SetInteractable(value);
}

void EquipItemUI::SetData(const std::shared_ptr<EquipInfoVO>& item) {
    if (item == nullptr) {
        // An empty cell must not keep showing the item it had.
        _equipInfoVo = nullptr;
        if (Text* level = TxtLv.Get()) level->SetText("");
        if (UIImage* icon = ImgIcon.Get()) icon->SetSprite(std::shared_ptr<Sprite>());
        if (UIImage* frame = ImgBg.Get()) frame->SetSprite(std::shared_ptr<Sprite>());
        SetActive(ImgIsNew, false);
        SetActive(ImgCanUpgrade, false);
        return;
    }
    // Compares the objects, not their ids. The same object may have a new level or new marks, so
    // those are redrawn before the early return; icon and frame are reloaded only for another
    // object.
    const bool changed = item != _equipInfoVo;
    _equipInfoVo = item;
    if (Text* level = TxtLv.Get()) level->SetText("Lv." + std::to_string(item->Lv));
    SetIsNew();
    SetCanUpgrade();
    if (!changed) return;
    if (UIImage* icon = ImgIcon.Get()) {
        const std::string path = item->BasicCfgData != nullptr
                                     ? ScreenSprites::EquipIcon(item->BasicCfgData->icon)
                                     : std::string();
        icon->SetSprite(ScreenSprites::LoadOrFallback(path));
        icon->SetNativeSize();
    }
    if (UIImage* frame = ImgBg.Get()) {
        const std::string path = item->CfgData != nullptr
                                     ? ScreenSprites::QualityBackground(item->CfgData->quality)
                                     : std::string();
        frame->SetSprite(ScreenSprites::LoadOrFallback(path));
    }
}

// The mark depends on the cell type, and SetItemType redraws nothing, so the type should be set
// before SetData.
void EquipItemUI::SetIsNew() {
    SetActive(ImgIsNew,
              _equipInfoVo != nullptr && _equipInfoVo->IsNew && _itemUIType == EquipItemUITYPE::ITEMUI);
}

void EquipItemUI::SetCanUpgrade() {
    const auto& manager = DataManager::Instance().EquipManager;
    // The manager is asked only when there is an item, and its answer counts only in a wear-slot
    // cell.
    SetActive(ImgCanUpgrade, _equipInfoVo != nullptr && manager != nullptr &&
                                 manager->CanUpgrade(_equipInfoVo) &&
                                 _itemUIType == EquipItemUITYPE::EQUIPITEMUI);
}

void EquipItemUI::OnUpgradeCallback(const std::any& data) {
    const auto* item = EventConfig::E_EQUIP_UPGRADE.From(data);
    if (item == nullptr || *item == nullptr || _equipInfoVo == nullptr) return;
    // Every enabled cell hears every upgrade. The match is by id, so a different object for the
    // same item is taken over as well.
    if ((*item)->Id == _equipInfoVo->Id) SetData(*item);
}

void EquipItemUI::OnBtnSelf() {
    if (_equipInfoVo == nullptr) return;
    // A copy of the pointer, so the popup gets the tapped item even if the cell is given another
    // one during the calls below.
    const std::shared_ptr<EquipInfoVO> item = _equipInfoVo;
    if (const auto& manager = DataManager::Instance().EquipManager) manager->SetEquipIsNew(item, false);
    // Redraws the mark at once from the flag the manager was just asked to clear.
    SetIsNew();
    // The popup is filled after it opens, because its display step does not set an item.
    if (auto* detail = UIManager::Instance().OpenUI<EquipDetailView>(UITYPE::EquipDetailView))
        detail->SetData(item);
}
