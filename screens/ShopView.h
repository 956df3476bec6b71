// The shop page of the main menu (template "Prefabs/UI/ShopView"): two boxes; tapping one
// draws an item from that box's table, adds it to the player's equipment and shows it on
// the box-opening panel for three seconds. Taps while a box is opening are ignored.
#pragma once

#include <array>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "screens/NameContract.h"

class ShopBoxDataModule;

class ShopView : public engine::Behaviour {
public:
    static constexpr std::string_view kOpenState = "kaihuangjinbaoxiang";
    static constexpr float kPanelSeconds = 3.0f;
    static constexpr std::array<NamedWidget, 10> kNames = {{{"kaibaoxiang", ""},
                                                            {"heiyaoshiParticleSystem", ""},
                                                            {"huangjinParticleSystem", ""},
                                                            {"openBoxAnimator", "Animator"},
                                                            {"box1Button", "Button"},
                                                            {"box2Button", "Button"},
                                                            {"EquipIcon", "UIImage"},
                                                            {"baowu", "UIImage"},
                                                            {"EquipDesc", "Text"},
                                                            {"BoxEffect", ""}}};

    ShopBoxDataModule* shopBoxDataModule = nullptr;
    engine::Handle<engine::GameObject> kaibaoxiang;
    engine::Handle<engine::GameObject> heiyaoshiParticleSystem;
    engine::Handle<engine::GameObject> huangjinParticleSystem;
    engine::Handle<engine::Animator> openBoxAnimator;
    engine::Handle<engine::Button> box1Button;
    engine::Handle<engine::Button> box2Button;
    engine::Handle<engine::UIImage> EquipIcon;
    engine::Handle<engine::UIImage> EquipIconBg;
    engine::Handle<engine::Text> EquipDesc;
    engine::Handle<engine::GameObject> BoxEffect;  // not used further

    void OnOpen();
    void box1ButtonHandler();
    void box2ButtonHandler();
    void SuccessOpenBox(int32_t equipid);
    [[nodiscard]] bool IsOpening() const { return m_opening; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowIdle();
    engine::Coroutine CloseAfterOpening();
    bool m_opening = false;
};
