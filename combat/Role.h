// The hero's model: one part per wear slot shown by the worn item's model name (the
// others hidden), the animator controller a worn item asks for, the red flash of a hit
// and a protection time. The copy on the equipment page also plays a short feedback
// animation when an item is put on and then cycles its idle animations.
//
// Parts are children named as the equipment rows' model names: clothes, hats and shoes
// under ClothesParent, weapons under LeftHandParent / RightHandParent (a two-handed
// weapon names its left and right parts joined by ";", a one-handed one only its
// right-hand part).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "combat/RoleBase.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "model/EquipInfoVO.h"

class Role : public RoleBase {
public:
    static constexpr std::string_view kControllerFolder = "Controller/";
    static constexpr float kFlashSeconds = 0.25f;
    static constexpr std::string_view kFirstIdle = "idle_shuangshou1";
    static constexpr std::string_view kSecondIdle = "idle_shuangshou2";
    // Parts' materials add their main colour: black leaves a part as drawn, red flashes it.
    static constexpr std::string_view kFlashShader = "Custom/AddColor";

    bool morelife = false;
    float godtime = 0.0f;
    engine::Handle<engine::Renderer> _clothMeshRender;
    engine::Handle<engine::Renderer> _hatMeshRender;
    float _attackEffetTime = 0.0f;
    engine::Handle<engine::GameObject> ClothesParent;
    engine::Handle<engine::GameObject> LeftHandParent;
    engine::Handle<engine::GameObject> RightHandParent;
    engine::Handle<engine::Animator> PlayerAnimator;
    std::map<EQUIP_TYPE, std::string> _avatarNameDict;
    bool _isInitAvatar = false;
    bool _isUIRole = false;
    std::map<EQUIP_TYPE, std::string> _AnimNameFankui;
    bool _isWeaponDoubleHand = true;
    std::string _curAnimName{kFirstIdle};
    int32_t _uiRoleAnimNextNum = 1;

    [[nodiscard]] static std::string GetDefaultAvatarName(EQUIP_TYPE type);
    [[nodiscard]] static bool isInDefalutAvatarNames(std::string_view name);

    // Shows the part modelName (the slot's default part when empty) for the slot.
    void PutonEquip(EQUIP_TYPE type, const std::string& modelName, bool playAnim);
    // The animator controller "Controller/<name>" for PlayerAnimator; logged and nothing
    // changed when either is missing.
    void ChangeBattleController(const std::string& controllerName);
    void SetIsUIRole();
    void OnAttackEffect();
    void Setmorelife(bool a, float b);
    void InitAvatar();
    void HideAllAvatar();
    void ChangeAvatar(engine::GameObject* parent, const std::string& childName, bool isShow);
    void ChangeWeapon(const std::string& modelName, bool isShow);
    void UIRoleAnimPutOn(EQUIP_TYPE type, const std::string& modelName);
    void UIRoleAnimUpdate();
    std::string GetNextIdleAniName();
    void PlayTweenColor() {}

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void FindFlashRenderers();
    void SetFlashColour(const engine::Color& colour);
};

ENGINE_COMPONENT(Role, RoleBase, ClothesParent, LeftHandParent, RightHandParent, PlayerAnimator);
