// The building's looks, keeper, doors and the obstacles it clears.
#include "game/JiubaoShopUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/DebugToggle.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "game/CameraFollow.h"
#include "game/MapCtrl.h"
#include "game/MapManager.h"

using namespace engine;

namespace {

// An empty handle is passed over, so a look may lack some of its objects, and SetActive is called
// only when the state really changes.
void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* target = object.Get(); target != nullptr && target->IsActiveSelf() != shown)
        target->SetActive(shown);
}

// The sign of the speed sets which way the one door state plays: 1 runs it forwards to open, -1
// backwards to close. A missing door, or one without an Animator, is skipped.
void PlayDoor(GameObject* door, float speed) {
    if (door == nullptr) return;
    Animator* animator = door->GetComponent<Animator>();
    if (animator == nullptr) return;
    animator->SetSpeed(speed);
    animator->CrossFade(JiubaoShopUI::kDoorState, 0.0f);
}

// The hero rides on the rig that carries the main camera.
const CameraFollow* HeroRig() {
    // Gives null when there is no main camera, when the camera has no parent, or when that parent
    // carries no CameraFollow, so callers must test the result.
    const Camera* main = Camera::Main();
    const Transform* parent = main != nullptr ? main->GetTransform()->GetParent() : nullptr;
    return parent != nullptr ? parent->GetGameObject()->GetComponent<CameraFollow>() : nullptr;
}

}  // namespace

// Starts from one definite look, the man by day, until OnEnable draws the keeper and asks the map
// for the time of day.
void JiubaoShopUI::Awake() {
    ShowJiubaoGirl(false);
    ShowNightShop(false);
}

void JiubaoShopUI::OnEnable() {
    EventManager::Instance().AddListener(EventConfig::EVENT_CAMERA_STOPBYSELF,
                                         {this, &JiubaoShopUI::onCameraStopByself});
    m_listening = true;
    // Even odds: draws 5 to 9 bring the woman.
    const bool girl = Random::Range(0, 10) > 4;
    // The draw is kept in the map manager as well, so that value and the keeper shown have to
    // change together.
    MapManager::Instance()->isShowGril = girl;
    ShowJiubaoGirl(girl);
    CloseDoorEffect();
    ShowNightShop(MapManager::Instance()->IsNightMap());
    ShowTextEffect(false);
    SetShown(EffectWin, DebugToggle::IsUseEffect);
}

// OnDestroy comes through here too, and the flag turns a second call into a no-op. The listener is
// bound to the same object and method as in OnEnable, so the two calls pair up.
void JiubaoShopUI::OnDisable() {
    if (!m_listening) return;
    EventManager::Instance().RemoveListener(EventConfig::EVENT_CAMERA_STOPBYSELF,
                                            {this, &JiubaoShopUI::onCameraStopByself});
    m_listening = false;
}

void JiubaoShopUI::OnDestroy() {
    OnDisable();
}

// Once the event has armed the check, the rig is polled until it reports a stop. A missing rig
// leaves the check armed for the next frame.
void JiubaoShopUI::Update() {
    if (!_checkPlayerStop) return;
    const CameraFollow* rig = HeroRig();
    if (rig == nullptr || !rig->IsStop()) return;
    OpenDoorEffect();
    ShowTextEffect(true);
}

void JiubaoShopUI::onCameraStopByself(const std::any&) {
    _checkPlayerStop = true;
}

// The building must already stand in its final place when shown, because HideObs measures from its
// current position. Showing it again while active repeats the clearing.
void JiubaoShopUI::ShowSelf(bool isShow) {
    GameObject* self = GetGameObject();
    if (self->IsActiveSelf() != isShow) self->SetActive(isShow);
    if (isShow) HideObs();
}

bool JiubaoShopUI::IsShown() const {
    return GetGameObject()->IsActiveSelf();
}

void JiubaoShopUI::ShowJiubaoGirl(bool isShowGirl) {
    SetShown(GoJiubaoGril, isShowGirl);
    SetShown(GoJiubaoNan, !isShowGirl);
}

// The stored flag later decides which doors move and which light goes on, so the look has to be
// changed through here and not by switching the objects directly.
void JiubaoShopUI::ShowNightShop(bool isNightShop) {
    _isShowNightShop = isNightShop;
    SetShown(GoShopNight, isNightShop);
    SetShown(GoShopDay, !isNightShop);
}

void JiubaoShopUI::ShowTextEffect(bool isShow) {
    SetShown(GoAnimationText, isShow);
}

void JiubaoShopUI::DoorEffect(GameObject* door) {
    PlayDoor(door, 1.0f);
}

void JiubaoShopUI::CloseDoorEffect(GameObject* door) {
    PlayDoor(door, -1.0f);
}

void JiubaoShopUI::OpenDoorEffect() {
    DoorEffect((_isShowNightShop ? NightAnimaionDoor1 : DayAnimaionDoor1).Get());
    DoorEffect((_isShowNightShop ? NightAnimaionDoor2 : DayAnimaionDoor2).Get());
    // The method is looked up by this string, so renaming ShowShopLight means changing it here and
    // in ENGINE_METHODS as well.
    Invoke("ShowShopLight", kLightDelay);
    // Disarms the check in Update; otherwise the doors and the light delay would start afresh on
    // every frame the rig stands still.
    _checkPlayerStop = false;
}

void JiubaoShopUI::CloseDoorEffect() {
    CloseDoorEffect((_isShowNightShop ? NightAnimaionDoor1 : DayAnimaionDoor1).Get());
    CloseDoorEffect((_isShowNightShop ? NightAnimaionDoor2 : DayAnimaionDoor2).Get());
    // Both lights go off whatever the look, so none stays lit from the look shown before.
    SetShown(DayShopLight, false);
    SetShown(NightShopLight, false);
}

void JiubaoShopUI::ShowShopLight() {
    // The look is read when the delay has run out, so the light fits the look shown at that
    // moment.
    SetShown(_isShowNightShop ? NightShopLight : DayShopLight, true);
}

bool JiubaoShopUI::IsObjWall(const GameObject* child) {
    return MapManager::IsObjWall(child);
}

void JiubaoShopUI::HideBeyond(GameObject* obstacle) const {
    // With the building at z 50, jiubaoPos.z is 48: an obstacle at 48 stays and one at 48.5 is
    // hidden.
    if (obstacle->GetTransform()->GetPosition().z > jiubaoPos.z) obstacle->SetActive(false);
}

// Walks the floor as chunks, their parts and the parts' children. The lowered position is stored
// first because HideBeyond compares against it; without a floor nothing is hidden.
void JiubaoShopUI::HideObs() {
    jiubaoPos = GetTransform()->GetPosition();
    jiubaoPos.z -= kObstacleMargin;
    GameObject* floorRoot = MapCtrl::Instance()->mapObj.Get();
    if (floorRoot == nullptr) return;
    Transform* chunks = floorRoot->GetTransform();
    for (int c = 0; c < chunks->GetChildCount(); ++c) {
        Transform* chunk = chunks->GetChild(c);
        for (int g = 0; g < chunk->GetChildCount(); ++g) {
            GameObject* part = chunk->GetChild(g)->GetGameObject();
            // A part that is itself an obstacle is judged whole by its own position, so its
            // children need no look.
            if (IsObjWall(part)) {
                HideBeyond(part);
                continue;
            }
            Transform* inner = part->GetTransform();
            for (int h = 0; h < inner->GetChildCount(); ++h) {
                GameObject* piece = inner->GetChild(h)->GetGameObject();
                if (IsObjWall(piece)) HideBeyond(piece);
            }
        }
    }
}
