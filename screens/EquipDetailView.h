// The item detail popup (screen EquipDetailView): name, description, level, quality and
// properties of one owned item, each property with its difference to what is worn (green
// more, red less), the upgrade cost and the put on / take off and upgrade buttons. Every
// change goes through the equipment manager; its upgrade event refreshes the popup.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "model/EquipInfoVO.h"
#include "screens/NameContract.h"

class EquipDetailView : public UIBase {
public:
    static constexpr std::string_view kPutOn = "Put on";
    static constexpr std::string_view kPutOff = "Put off";
    static constexpr float kEffectScale = 1.25f;
    static constexpr float kEffectSeconds = 0.3f;

    engine::Handle<engine::Button> BtnClose;
    engine::Handle<engine::Button> BtnClose2;
    engine::Handle<engine::Button> BtnEquip;
    engine::Handle<engine::Text> TxtBtnEquip;
    engine::Handle<engine::Button> BtnUpgrade;
    engine::Handle<engine::Text> TxtUpgradeCost;
    engine::Handle<engine::Text> TxtName;
    engine::Handle<engine::Text> TxtDesc;
    engine::Handle<engine::Text> TxtLv;
    engine::Handle<engine::Text> TxtQuality;
    engine::Handle<engine::Text> TxtProps;
    engine::Handle<engine::UIImage> ImgIcon;
    engine::Handle<engine::UIImage> ImgBg;
    bool _isEquipOnPlayer = false;

    void SetData(const std::shared_ptr<EquipInfoVO>& item);
    void OnBtnClose();
    void OnBtnEquip();
    void OnBtnUpgrade();
    // Plays the properties' scale feedback, or stops it at rest.
    void UpgradeEffect(bool isShow);
    void OnUpgradeCallback(const std::any& data);
    [[nodiscard]] const std::shared_ptr<EquipInfoVO>& Item() const { return _equipInfoVo; }
    // The properties' text for the item, as the popup shows it.
    [[nodiscard]] static std::string PropsText(const EquipInfoVO& item, bool worn);
    [[nodiscard]] bool IsEffectPlaying() const;

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;

private:
    std::shared_ptr<EquipInfoVO> _equipInfoVo;
};

ENGINE_COMPONENT(EquipDetailView, UIBase, BtnClose, BtnClose2, BtnEquip, TxtBtnEquip, BtnUpgrade,
                 TxtUpgradeCost, TxtName, TxtDesc, TxtLv, TxtQuality, TxtProps, ImgIcon, ImgBg);
