// An item cell (template "Prefabs/UI/EquipItem"): level, icon and quality frame of one
// owned item, its new mark (list cells) and its can-upgrade mark (wear-slot cells). A tap
// clears the new mark and opens the detail popup. While active the cell follows upgrades of
// its item. Serves the equipment page's list and slots and the result screen's row.
#pragma once

#include <any>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "model/EquipInfoVO.h"

enum class EquipItemUITYPE { ITEMUI = 1, EQUIPITEMUI = 2 };

class EquipItemUI : public engine::Behaviour {
public:
    engine::Handle<engine::Button> BtnSelf;
    engine::Handle<engine::Text> TxtLv;
    engine::Handle<engine::UIImage> ImgIcon;
    engine::Handle<engine::UIImage> ImgBg;
    engine::Handle<engine::UIImage> ImgIsNew;
    engine::Handle<engine::UIImage> ImgCanUpgrade;

    void SetClickSelf(bool value);
    void SetItemType(EquipItemUITYPE type) { _itemUIType = type; }
    [[nodiscard]] EquipItemUITYPE ItemType() const { return _itemUIType; }
    // Shows the item; no item empties the cell.
    void SetData(const std::shared_ptr<EquipInfoVO>& item);
    void SetIsNew();
    void SetCanUpgrade();
    void OnUpgradeCallback(const std::any& data);
    void OnBtnSelf();
    [[nodiscard]] const std::shared_ptr<EquipInfoVO>& Item() const { return _equipInfoVo; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<EquipInfoVO> _equipInfoVo;
    EquipItemUITYPE _itemUIType = EquipItemUITYPE::ITEMUI;
    bool m_listening = false;
};

ENGINE_COMPONENT(EquipItemUI, engine::Behaviour, BtnSelf, TxtLv, ImgIcon, ImgBg, ImgIsNew, ImgCanUpgrade);
