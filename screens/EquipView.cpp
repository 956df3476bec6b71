/*
 * Fills the equipment page from the player's data and keeps it current. OnCreate wires the buttons
 * and binds the hero model, OnDisplay rereads everything and turns the model on, and OnHide turns
 * it off. While the listeners are registered, stock events refresh the list and the attributes,
 * and put-on or put-off events also refresh the slot concerned. List and slots reuse their cells:
 * those not needed are hidden and filled again later. The model is reached through handles that
 * may be empty, so the page also works without one.
 */
#include "screens/EquipView.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/Analytics.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/GameApp.h"
#include "framework/MyUtils.h"
#include "framework/UIBase.h"
#include "framework/UIManager.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"

using namespace engine;

namespace {

// Both arrays serve registering and unregistering, so an event added here is also removed again.
constexpr std::array<std::string_view, 3> kListEvents = {
    EventConfig::E_EQUIP_ADDNEW, EventConfig::E_EQUIP_REMOVE, EventConfig::E_EQUIP_UPGRADE};
constexpr std::array<std::string_view, 2> kSlotEvents = {EventConfig::E_EQUIP_PLAYER_PUTON,
                                                         EventConfig::E_EQUIP_PLAYER_PUTOFF};

// Gives log text for a slot. There is no default label, so a compiler that checks switches can
// point at a new enumerator; a value matching no case falls out and reads as NONE.
std::string_view SlotName(EQUIP_TYPE slot) {
    switch (slot) {
        case EQUIP_TYPE::WEAPON:
            return "WEAPON";
        case EQUIP_TYPE::CLOTHES:
            return "CLOTHES";
        case EQUIP_TYPE::HAT:
            return "HAT";
        case EQUIP_TYPE::SHOES:
            return "SHOES";
        case EQUIP_TYPE::NONE:
            break;
    }
    return "NONE";
}

// Null when there is no GameApp or no model camera, so callers must test the result.
Camera* ModelCamera() {
    const GameApp* app = GameApp::instance.Get();
    return app != nullptr ? app->ui3dModelCamera.Get() : nullptr;
}

}  // namespace

void EquipView::OnCreate() {
    UIBase::SetBtnFunc(BtnHat.Get(), [this] { OnBtnHat(); });
    UIBase::SetBtnFunc(BtnClothes.Get(), [this] { OnBtnClothes(); });
    UIBase::SetBtnFunc(BtnWeapon.Get(), [this] { OnBtnWeapon(); });
    UIBase::SetBtnFunc(BtnShoes.Get(), [this] { OnBtnShoes(); });
    UIBase::SetBtnFunc(BtnSort.Get(), [this] { OnBtnSort(); });
    UIBase::SetBtnFunc(BtnClose.Get(), [this] { OnBtnClose(); });
    // FindModel has to come first: it sets m_modelObject, which HideRole3D switches together with
    // the camera. The camera then stays off until OnDisplay.
    FindModel();
    HideRole3D(false);
}

void EquipView::FindModel() {
    Camera* camera = ModelCamera();
    Transform* child = camera != nullptr ? camera->GetTransform()->Find(kModelChild) : nullptr;
    if (camera == nullptr) {
        Log::Warning("EquipView: the game scene has no UI model camera; the page shows no hero model");
    } else if (child == nullptr) {
        Log::Warning("EquipView: the UI model camera has no child \"{}\"; the page shows no hero model",
                     kModelChild);
    }
    // A missing camera also leaves child null, so this one test covers both cases. RoleModel and
    // m_modelObject stay empty, and later calls skip the model.
    if (child == nullptr) {
        if (RawImage* image = ModelImage.Get()) image->GetGameObject()->SetActive(false);
        return;
    }
    // A child without a Role is still drawn, but RoleModel stays empty and the worn parts are
    // skipped.
    RoleModel = child->GetGameObject()->GetComponent<Role>();
    if (Role* model = RoleModel.Get()) {
        model->SetIsUIRole();
    } else {
        Log::Warning("EquipView: \"{}\" carries no hero model (Role); the page shows no worn parts",
                     kModelChild);
    }
    m_modelObject = child->GetGameObject();
    ShowModelThroughTexture(*camera);
}

void EquipView::ShowModelThroughTexture(Camera& camera) {
    RawImage* image = ModelImage.Get();
    if (image == nullptr) {
        Log::Warning("EquipView: the page has no image for the hero model (ModelImage)");
        return;
    }
    const Vector2 size = image->GetRectTransform().GetSize();
    // The texture takes the image's size with fractions cut off: 300.7 by 0 gives 300 by 1. The
    // lower limit of 1 keeps an image without a size from asking for an empty texture.
    auto target =
        RenderTexture::Create(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    // Camera and image must share one target. The camera gets its copy first, because the next
    // line moves the target away.
    camera.targetTexture = target;
    image->texture = std::move(target);
}

// Rereads everything on each display, so changes made while the page was not listening still
// appear. The model is turned on last, after its worn parts are set.
void EquipView::OnDisplay() {
    UpdateTxtSort();
    UpdateEquipList();
    UpdatePlayerEquip();
    UpdatePlayerProps();
    Analytics::LogClickYEVO("EnterEquipment");
    HideRole3D(true);
}

void EquipView::OnHide() {
    HideRole3D(false);
}

void EquipView::OnRegisterEvent() {
    EventManager& events = EventManager::Instance();
    for (std::string_view name : kListEvents)
        events.AddListener(name, {this, &EquipView::OnEquipListCallback});
    for (std::string_view name : kSlotEvents)
        events.AddListener(name, {this, &EquipView::OnPlayerEquipCallback});
}

void EquipView::OnUnregisterEvent() {
    EventManager& events = EventManager::Instance();
    for (std::string_view name : kListEvents)
        events.RemoveListener(name, {this, &EquipView::OnEquipListCallback});
    for (std::string_view name : kSlotEvents)
        events.RemoveListener(name, {this, &EquipView::OnPlayerEquipCallback});
}

// Despite the name, true shows the model and false hides it.
void EquipView::HideRole3D(bool isShow) {
    Camera* camera = ModelCamera();
    if (camera == nullptr) return;
    GameObject* cameraObject = camera->GetGameObject();
    // Shown means that the camera's object is active and the camera itself enabled. If just one of
    // them is on, a call with true still goes ahead and switches both on.
    const bool shown = cameraObject->IsActiveSelf() && camera->IsEnabled();
    if (shown == isShow) return;
    if (GameObject* model = m_modelObject.Get()) model->SetActive(isShow);
    cameraObject->SetActive(isShow);
    camera->SetEnabled(isShow);
}

void EquipView::OnBtnSort() {
    // The choice is kept in the page and not reset by OnDisplay, so it survives closing and
    // reopening.
    _sortType = _sortType == 0 ? 1 : 0;
    UpdateTxtSort();
    UpdateEquipList();
}

void EquipView::UpdateTxtSort() {
    // The label names the order in use, not the one a click would bring.
    if (Text* label = TxtBtnSort.Get())
        label->SetText(std::string(_sortType == 0 ? kSortByQuality : kSortBySlot));
}

void EquipView::UpdateEquipList() {
    const auto& manager = DataManager::Instance().EquipManager;
    if (manager == nullptr) return;
    m_sorted = _sortType == 0 ? manager->GetAllEquipByQualityLv() : manager->GetAllEquipByTypeQuaLv();
    ScrollRect* scroll = ScrollRectUI.Get();
    // Cells go under the scroll view's content or, without one, under the page itself.
    Transform* content = scroll != nullptr && scroll->content.Get() != nullptr
                             ? scroll->content->GetTransform()
                             : GetTransform();
    for (size_t i = 0; i < m_sorted.size(); ++i) {
        // Cell i shows item i. A handle whose cell is gone counts as null, and its entry is
        // refilled in place so that the indexes keep matching.
        EquipItemUI* cell = i < _equipListItemUiArr.size() ? _equipListItemUiArr[i].Get() : nullptr;
        if (cell == nullptr) {
            cell = MyUtils::AddChildAsLastSibling(EquipItemUIPrefab.Get(), content);
            if (cell == nullptr) {
                Log::Error("EquipView: no item cell template (EquipItemUIPrefab); the list stays empty");
                return;
            }
            if (i < _equipListItemUiArr.size()) {
                _equipListItemUiArr[i] = cell;
            } else {
                _equipListItemUiArr.emplace_back(cell);
            }
        }
        if (!cell->GetGameObject()->IsActiveSelf()) cell->GetGameObject()->SetActive(true);
        cell->SetData(m_sorted[i]);
    }
    // Cells past the last item are hidden and kept for a longer list. With 3 items and 5 cells,
    // cells 3 and 4 are switched off.
    for (size_t i = m_sorted.size(); i < _equipListItemUiArr.size(); ++i) {
        if (EquipItemUI* cell = _equipListItemUiArr[i].Get()) cell->GetGameObject()->SetActive(false);
    }
}

int EquipView::ShownListCells() const {
    int shown = 0;
    for (const auto& handle : _equipListItemUiArr) {
        const EquipItemUI* cell = handle.Get();
        shown += cell != nullptr && cell->GetGameObject()->IsActiveSelf() ? 1 : 0;
    }
    return shown;
}

void EquipView::UpdatePlayerEquip() {
    // Relies on the four slots having the enum values 1 to 4 without gaps. No animation is asked
    // for, since this redraws the current state and no item has just been changed.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        UpdatePlayerEquipByType(static_cast<EQUIP_TYPE>(slot), false);
}

void EquipView::UpdatePlayerEquipByType(EQUIP_TYPE slot, bool playAnim) {
    const auto& manager = DataManager::Instance().EquipManager;
    if (manager == nullptr) return;
    const auto item = manager->GetPlayerEquip(slot);
    auto found = _palyerEquipItemUIDict.find(slot);
    EquipItemUI* cell = found != _palyerEquipItemUIDict.end() ? found->second.Get() : nullptr;
    Role* model = RoleModel.Get();
    if (item == nullptr) {
        if (model != nullptr) model->PutonEquip(slot, "", playAnim);
        // The hidden cell stays in the dictionary, so the next item worn in this slot reuses it.
        if (cell != nullptr) cell->GetGameObject()->SetActive(false);
        return;
    }
    if (model != nullptr)
        model->PutonEquip(slot, item->BasicCfgData != nullptr ? item->BasicCfgData->modelName : "", playAnim);
    if (cell == nullptr) {
        // Parents are stored from index 0 while slots start at 1, so slot 4 uses entry 3. A slot
        // value of 0 would wrap to the largest size_t and fail the range test.
        const auto index = static_cast<size_t>(slot) - 1;
        Transform* parent = index < GroupPlayerEquipArr.size() ? GroupPlayerEquipArr[index].Get() : nullptr;
        if (parent == nullptr) {
            Log::Error("EquipView: no parent for the {} slot (GroupPlayerEquipArr)", SlotName(slot));
            return;
        }
        cell = MyUtils::AddChildAsLastSibling(EquipItemUIPrefab.Get(), parent);
        if (cell == nullptr) {
            Log::Error("EquipView: no item cell template (EquipItemUIPrefab); the slot stays empty");
            return;
        }
        // Set once at creation; later refreshes of the slot change just the data.
        cell->SetItemType(EquipItemUITYPE::EQUIPITEMUI);
        _palyerEquipItemUIDict[slot] = cell;
    }
    cell->SetData(item);
    cell->GetGameObject()->SetActive(true);
}

void EquipView::UpdatePlayerProps() {
    Text* text = TxtProps.Get();
    const auto& role = RoleManager::PlayerRoleInfo.Get();
    // If any link to the attributes is missing, the previous text stays.
    if (text == nullptr || role == nullptr || role->RoleAttributes == nullptr) return;
    text->SetText(fmt::format("ATK {}   HP {}", role->RoleAttributes->Attack, role->RoleAttributes->MaxHp));
}

void EquipView::OnEquipListCallback(const std::any&) {
    UpdateEquipList();
    UpdatePlayerProps();
}

void EquipView::OnPlayerEquipCallback(const std::any& data) {
    // Put-on and put-off both arrive here and are read through the put-on event, so both must
    // carry an EQUIP_TYPE. A payload that gives null is ignored.
    const EQUIP_TYPE* slot = EventConfig::E_EQUIP_PLAYER_PUTON.From(data);
    if (slot == nullptr) return;
    // Just this slot is redrawn, with animation. The list follows below because it holds the items
    // not worn, so wearing one or taking it off changes it too.
    UpdatePlayerEquipByType(*slot, true);
    UpdatePlayerProps();
    UpdateEquipList();
}

void EquipView::ShowWeapon(EQUIP_TYPE slot) {
    Log::Info("{}; put off equip {}", GetName(), SlotName(slot));
}

void EquipView::OnBtnClose() {
    UIManager::Instance().CloseUI(UITYPE::EquipView);
}
