/*
 * Shows one equipment item and turns the buttons into calls on the equipment manager. Displaying
 * the popup does not fill it: the opener calls SetData, which keeps the item and redraws every
 * field from it. An upgrade comes back as an event, and OnUpgradeCallback feeds its item through
 * SetData again. Putting on or off closes the popup instead, so it needs no redraw.
 */
#include "screens/EquipDetailView.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/Analytics.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/UIManager.h"
#include "model/EquipManager.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace {

void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* found = text.Get()) found->SetText(value);
}

// A property without a name row shows its number, such as "propID:7", so a gap in the table stays
// visible in the popup.
std::string PropertyName(int32_t propId) {
    const auto* row =
        DataManager::Instance().localDataManager.GetAttribute_AttributeNameModelInstance().GetElementById(
            std::to_string(propId));
    return row != nullptr ? row->NameId : "propID:" + std::to_string(propId);
}

}  // namespace

void EquipDetailView::OnCreate() {
    UIBase::OnCreate();
    UIBase::SetBtnFunc(BtnClose.Get(), [this] { OnBtnClose(); });
    UIBase::SetBtnFunc(BtnClose2.Get(), [this] { OnBtnClose(); });
    UIBase::SetBtnFunc(BtnEquip.Get(), [this] { OnBtnEquip(); });
    UIBase::SetBtnFunc(BtnUpgrade.Get(), [this] { OnBtnUpgrade(); });
}

void EquipDetailView::OnDisplay() {
    UIBase::OnDisplay();
    Analytics::LogClickYEVO("EnterEquipmentLevel");
    // Stops a pulse left from an earlier display and puts the text back at scale one.
    UpgradeEffect(false);
}

void EquipDetailView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
    EventManager::Instance().AddListener(EventConfig::E_EQUIP_UPGRADE,
                                         {this, &EquipDetailView::OnUpgradeCallback});
}

void EquipDetailView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
    // Has to name the same event and method as the AddListener call, or the listener would stay
    // registered.
    EventManager::Instance().RemoveListener(EventConfig::E_EQUIP_UPGRADE,
                                            {this, &EquipDetailView::OnUpgradeCallback});
}

void EquipDetailView::OnUpgradeCallback(const std::any& data) {
    const auto* item = EventConfig::E_EQUIP_UPGRADE.From(data);
    // Two checks: the event may carry no item pointer of the expected type, or one that is itself
    // null.
    if (item == nullptr || *item == nullptr) return;
    SetData(*item);
}

// Builds one line per property. For an item not worn, a value of 12 that is 3 better gives "Name +
// 12 (<color=#00ff00>+3</color>)"; 3 worse gives -3 in #ff0000, and no difference adds nothing.
std::string EquipDetailView::PropsText(const EquipInfoVO& item, bool worn) {
    const auto& manager = DataManager::Instance().EquipManager;
    const bool percent = item.CfgData != nullptr && item.CfgData->upgradePropsType == 1;
    std::string text;
    for (const auto& [propId, prop] : item.EquipPropVoDict) {
        text += fmt::format("{0} + {1}{2} ", PropertyName(propId), prop.Value, percent ? "%" : "");
        if (!worn && manager != nullptr) {
            const int32_t diff = manager->GetPropDiffByid(item.GetEquipType(), propId, prop.Value);
            // The plus sign is added by hand because to_string writes a sign only for negative
            // numbers.
            if (diff > 0)
                text += fmt::format("(<color={0}>{1}</color>)", "#00ff00", "+" + std::to_string(diff));
            if (diff < 0) text += fmt::format("(<color={0}>{1}</color>)", "#ff0000", std::to_string(diff));
        }
        text += "\n";
    }
    return text;
}

void EquipDetailView::SetData(const std::shared_ptr<EquipInfoVO>& item) {
    // Null is stored too: the old texts stay, but the upgrade button then does nothing and the
    // equip button only closes the popup.
    _equipInfoVo = item;
    if (item == nullptr) return;
    const auto& manager = DataManager::Instance().EquipManager;
    const auto* basic = item->BasicCfgData;
    const auto* config = item->CfgData;
    SetText(TxtName, basic != nullptr ? basic->name : std::string());
    SetText(TxtDesc, basic != nullptr ? basic->desc : std::string());
    SetText(TxtLv,
            "Lv:" + std::to_string(item->Lv) + "/" + std::to_string(config != nullptr ? config->maxLv : 0));
    // Worked out before the button label and the property text, which both depend on it.
    // OnBtnEquip later uses this stored flag and does not ask the manager again.
    _isEquipOnPlayer = manager != nullptr && manager->IsPlayerEquipById(item->Id);
    SetText(TxtBtnEquip, std::string(_isEquipOnPlayer ? kPutOff : kPutOn));
    SetText(TxtQuality, item->GetQualityLang());
    SetText(TxtProps, PropsText(*item, _isEquipOnPlayer));
    if (UIImage* icon = ImgIcon.Get()) {
        icon->SetSprite(
            ScreenSprites::LoadOrFallback(basic != nullptr ? ScreenSprites::EquipIcon(basic->icon) : ""));
        icon->SetNativeSize();
    }
    if (UIImage* frame = ImgBg.Get()) {
        frame->SetSprite(ScreenSprites::LoadOrFallback(
            config != nullptr ? ScreenSprites::QualityBackground(config->quality) : ""));
    }
    SetText(TxtUpgradeCost,
            "x" + std::to_string(manager != nullptr ? manager->GetUpgradeCostByLv(item->Lv) : 0));
    // Without a manager the button is disabled, and the cost above reads x0.
    if (Button* upgrade = BtnUpgrade.Get())
        upgrade->SetInteractable(manager != nullptr && manager->CanUpgrade(item));
}

void EquipDetailView::OnBtnClose() {
    UIManager::Instance().CloseUI(UITYPE::EquipDetailView);
}

void EquipDetailView::OnBtnEquip() {
    const auto& manager = DataManager::Instance().EquipManager;
    if (_equipInfoVo != nullptr && manager != nullptr) {
        if (_isEquipOnPlayer) {
            manager->PutOffEquip(_equipInfoVo->Id);
        } else {
            manager->PutOnEquip(_equipInfoVo->Id);
        }
    }
    OnBtnClose();
}

void EquipDetailView::OnBtnUpgrade() {
    const auto& manager = DataManager::Instance().EquipManager;
    if (_equipInfoVo == nullptr || manager == nullptr) return;
    // Holds the item through the call, since the upgrade event can make SetData replace
    // _equipInfoVo meanwhile. Success is then read from this object's own level.
    const std::shared_ptr<EquipInfoVO> item = _equipInfoVo;
    const int32_t before = item->Lv;
    manager->UpgradeEquip(item->Id);
    // A refused upgrade (too little gold, top level) earns no success feedback.
    if (item->Lv > before) UpgradeEffect(true);
}

void EquipDetailView::UpgradeEffect(bool isShow) {
    Text* props = TxtProps.Get();
    if (props == nullptr) return;
    Transform* transform = props->GetTransform();
    // The running tween goes first, or it would overwrite the scale set next. Repeated upgrades
    // thus restart the pulse from rest.
    Tweens::Kill(transform);
    transform->SetLocalScale(Vector3::One());
    if (!isShow) return;
    // Jumps to 1.25 and shrinks back to 1 over 0.3 s.
    transform->SetLocalScale({kEffectScale, kEffectScale, 1.0f});
    Tweens::Scale(*transform, Vector3::One(), kEffectSeconds);
}

// Counts every tween on the text's transform, not just the one UpgradeEffect starts.
bool EquipDetailView::IsEffectPlaying() const {
    const Text* props = TxtProps.Get();
    return props != nullptr && Tweens::Count(props->GetTransform()) > 0;
}
