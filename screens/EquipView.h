// The equipment page of the main menu (template "Prefabs/UI/EquipView"): the four wear
// slots with the worn items, the hero's attack and life, and the scrolling list of the
// items not worn, sorted by quality or by slot. The menu creates, shows and hides it and
// hands it its event registrations; it is never opened as a screen. The hero model shows
// on the page through the UI model camera while the page is displayed, when the game
// scene has that camera and its model child (a page without them works without a model).
#pragma once

#include <any>
#include <array>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "combat/Role.h"
#include "model/EquipInfoVO.h"
#include "screens/EquipItemUI.h"
#include "screens/NameContract.h"

class EquipView : public engine::Behaviour {
public:
    static constexpr std::string_view kModelChild = "nanyingxiong_huanzhuang";
    static constexpr std::string_view kSortByQuality = "Quality";
    static constexpr std::string_view kSortBySlot = "Classify";
    static constexpr int kSlotCount = 4;
    static constexpr std::array<NamedWidget, 0> kNames{};  // every widget is set in the template

    engine::Handle<engine::Text> TxtProps;
    engine::Handle<engine::Button> BtnHat;
    engine::Handle<engine::Button> BtnClothes;
    engine::Handle<engine::Button> BtnWeapon;
    engine::Handle<engine::Button> BtnShoes;
    engine::Handle<engine::Button> BtnSort;
    engine::Handle<engine::Text> TxtBtnSort;
    engine::Handle<engine::Button> BtnClose;
    std::vector<engine::Handle<engine::Transform>> GroupPlayerEquipArr;  // entry slot - 1
    engine::Handle<engine::ScrollRect> ScrollRectUI;
    engine::Handle<EquipItemUI> EquipItemUIPrefab;
    engine::Handle<Role> RoleModel;  // the hero model on the model camera's child, when the scene has it
    // Draws what the model camera renders into its texture: a camera of its own would draw
    // under the menu's overlay canvas.
    engine::Handle<engine::RawImage> ModelImage;
    std::vector<engine::Handle<EquipItemUI>> _equipListItemUiArr;
    std::map<EQUIP_TYPE, engine::Handle<EquipItemUI>> _palyerEquipItemUIDict;
    int _sortType = 0;  // 0 by quality, 1 by slot

    virtual void OnCreate();
    virtual void OnDisplay();
    virtual void OnHide();
    virtual void OnRegisterEvent();
    virtual void OnUnregisterEvent();

    void HideRole3D(bool isShow);
    void OnBtnSort();
    void UpdateTxtSort();
    void UpdateEquipList();
    void UpdatePlayerEquip();
    void UpdatePlayerEquipByType(EQUIP_TYPE slot, bool playAnim);
    void UpdatePlayerProps();
    void OnEquipListCallback(const std::any& data);
    void OnPlayerEquipCallback(const std::any& data);
    void OnBtnHat() { ShowWeapon(EQUIP_TYPE::HAT); }
    void OnBtnClothes() { ShowWeapon(EQUIP_TYPE::CLOTHES); }
    void OnBtnWeapon() { ShowWeapon(EQUIP_TYPE::WEAPON); }
    void OnBtnShoes() { ShowWeapon(EQUIP_TYPE::SHOES); }
    void OnBtnClose();
    // The list's cells in use (the first ones of _equipListItemUiArr).
    [[nodiscard]] int ShownListCells() const;

private:
    void ShowWeapon(EQUIP_TYPE slot);
    void FindModel();
    void ShowModelThroughTexture(engine::Camera& camera);
    std::vector<std::shared_ptr<EquipInfoVO>> m_sorted;  // reused by every list refresh
    engine::Handle<engine::GameObject> m_modelObject;    // the model camera's child
};

ENGINE_COMPONENT(EquipView, engine::Behaviour, TxtProps, BtnHat, BtnClothes, BtnWeapon, BtnShoes, BtnSort,
                 TxtBtnSort, BtnClose, GroupPlayerEquipArr, ScrollRectUI, EquipItemUIPrefab, ModelImage);
