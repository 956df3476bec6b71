// The bartender's building: a world object on the floor that the wave manager places
// after every level but a chapter's last, before which the camera rig stops. Its keeper is
// a man or a woman, its look day or night; once the rig has stopped its doors open, its
// text shows and its light goes on a second later. The keeper object carries the tag
// "JiuBaoNan" and a trigger the hero touches, which opens the skill choice.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class JiubaoShopUI : public engine::Behaviour {
public:
    static constexpr const char* kDoorState = "door";
    static constexpr float kLightDelay = 1.0f;
    static constexpr float kObstacleMargin = 2.0f;  // obstacles this far before the building stay

    engine::Handle<engine::GameObject> GoJiubaoNan;
    engine::Handle<engine::GameObject> GoJiubaoGril;
    engine::Handle<engine::GameObject> GoAnimationText;
    engine::Handle<engine::GameObject> GoShopDay;
    engine::Handle<engine::GameObject> DayAnimaionDoor1;
    engine::Handle<engine::GameObject> DayAnimaionDoor2;
    engine::Handle<engine::GameObject> DayShopLight;
    engine::Handle<engine::GameObject> GoShopNight;
    engine::Handle<engine::GameObject> NightAnimaionDoor1;
    engine::Handle<engine::GameObject> NightAnimaionDoor2;
    engine::Handle<engine::GameObject> NightShopLight;
    engine::Handle<engine::GameObject> EffectWin;
    bool _isShowNightShop = false;  // the look chosen last
    bool _checkPlayerStop = false;  // the rig stopped by itself and the doors are still shut
    engine::Vector3 jiubaoPos;      // the building's position with z lowered by the margin

    // Shows or hides the building (its object changes only when that differs); showing
    // it also hides the obstacles beyond it.
    void ShowSelf(bool isShow);
    [[nodiscard]] bool IsShown() const;
    void ShowJiubaoGirl(bool isShowGirl);
    void ShowNightShop(bool isNightShop);
    void ShowTextEffect(bool isShow);
    void OpenDoorEffect();
    void CloseDoorEffect();
    void ShowShopLight();
    // Walls and trees of the floor standing beyond the building, two levels below each chunk.
    void HideObs();
    [[nodiscard]] static bool IsObjWall(const engine::GameObject* child);
    static void DoorEffect(engine::GameObject* door);
    static void CloseDoorEffect(engine::GameObject* door);
    void onCameraStopByself(const std::any& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideBeyond(engine::GameObject* obstacle) const;
    bool m_listening = false;
};

ENGINE_COMPONENT(JiubaoShopUI, engine::Behaviour, GoJiubaoNan, GoJiubaoGril, GoAnimationText, GoShopDay,
                 DayAnimaionDoor1, DayAnimaionDoor2, DayShopLight, GoShopNight, NightAnimaionDoor1,
                 NightAnimaionDoor2, NightShopLight, EffectWin);
ENGINE_METHODS(JiubaoShopUI, ShowShopLight);
