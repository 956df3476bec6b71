// Dressing the hero's model, its hit flash and protection time, the page model's
// feedback and idle animations.
#include "combat/Role.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

// NONE has an empty default name, so its entry in _avatarNameDict stays empty and the name
// searches skip it.
constexpr EQUIP_TYPE kSlots[] = {EQUIP_TYPE::NONE, EQUIP_TYPE::WEAPON, EQUIP_TYPE::CLOTHES, EQUIP_TYPE::HAT,
                                 EQUIP_TYPE::SHOES};

std::string NameOf(const GameObject* object) {
    return object != nullptr ? object->GetName() : std::string("null");
}

Renderer* PartRenderer(GameObject* parent, const std::string& partName) {
    if (parent == nullptr || partName.empty()) return nullptr;
    Transform* part = parent->GetTransform()->Find(partName);
    return part != nullptr ? part->GetGameObject()->GetComponentInChildren<Renderer>(true) : nullptr;
}

}  // namespace

// The weapon default is a pair, left hand first, joined by the semicolon at which ChangeWeapon
// splits it.
std::string Role::GetDefaultAvatarName(EQUIP_TYPE type) {
    switch (type) {
        case EQUIP_TYPE::WEAPON:
            return "shouqiang_L;shouqiang_R";
        case EQUIP_TYPE::CLOTHES:
            return "jackhuang";
        case EQUIP_TYPE::HAT:
            return "maozibai";
        case EQUIP_TYPE::SHOES:
            return "xuezihuang";
        default:
            return {};
    }
}

// Matches by substring, so either half of the weapon pair counts as a default name.
bool Role::isInDefalutAvatarNames(std::string_view name) {
    for (const EQUIP_TYPE slot : kSlots) {
        const std::string parts = GetDefaultAvatarName(slot);
        if (!parts.empty() && parts.find(name) != std::string::npos) return true;
    }
    return false;
}

// Swaps one slot's part: the name now worn is kept in _avatarNameDict, the old part is hidden and
// the new one shown. An empty modelName means the slot's default, so taking an item off is the
// same call with no name.
void Role::PutonEquip(EQUIP_TYPE type, const std::string& modelName, bool playAnim) {
    Log::Info("[tq] put on equip to model.type={};modelName={}", static_cast<int>(type), modelName);
    // Must run before the dictionary is read: it enters the defaults and shows them, so a first
    // call with the default name finds nothing to change.
    if (!_isInitAvatar) InitAvatar();
    const std::string name = modelName.empty() ? GetDefaultAvatarName(type) : modelName;
    // Stands before the equality test, so putting on the part already worn still plays the
    // feedback.
    if (playAnim) UIRoleAnimPutOn(type, name);
    std::string& shown = _avatarNameDict[type];
    if (name == shown) return;
    // A copy is needed because shown refers to the dictionary entry, which the next line
    // overwrites.
    const std::string old = shown;
    shown = name;
    if (type == EQUIP_TYPE::WEAPON) {
        // Hiding goes first, so a part found in both names ends up visible. From "a;b" to "a;c", a
        // is switched off and then on again.
        ChangeWeapon(old, false);
        ChangeWeapon(name, true);
    } else {
        ChangeAvatar(ClothesParent.Get(), old, false);
        ChangeAvatar(ClothesParent.Get(), name, true);
    }
}

void Role::InitAvatar() {
    _isInitAvatar = true;
    // The names must be entered before HideAllAvatar, which keeps active just the parts it finds
    // in them.
    for (const EQUIP_TYPE slot : kSlots) _avatarNameDict[slot] = GetDefaultAvatarName(slot);
    HideAllAvatar();
}

void Role::HideAllAvatar() {
    for (const Handle<GameObject>& parent : {LeftHandParent, RightHandParent, ClothesParent}) {
        const GameObject* holder = parent.Get();
        if (holder == nullptr) continue;
        const Transform* parts = holder->GetTransform();
        for (int i = 0; i < parts->GetChildCount(); ++i) {
            GameObject* part = parts->GetChild(i)->GetGameObject();
            bool named = false;
            // A substring test lets one entry cover both hands: "shouqiang_L" is found inside
            // "shouqiang_L;shouqiang_R" and stays on.
            for (const auto& [slot, names] : _avatarNameDict)
                named = named || (!names.empty() && names.find(part->GetName()) != std::string::npos);
            if (part->IsActiveSelf() != named) part->SetActive(named);
        }
    }
}

// A single name goes to the right hand and leaves the left one untouched. For
// "shouqiang_L;shouqiang_R" split is 11, so left takes the 11 characters before it and right
// starts at 12.
void Role::ChangeWeapon(const std::string& modelName, bool isShow) {
    const size_t split = modelName.find(';');
    if (split == std::string::npos) {
        ChangeAvatar(RightHandParent.Get(), modelName, isShow);
        return;
    }
    const std::string left = modelName.substr(0, split);
    const std::string right = modelName.substr(split + 1);
    // With "a;b;c" right is "b;c", which still holds a semicolon, so neither hand changes.
    if (right.find(';') != std::string::npos) return;  // three names or more: no hand for them
    ChangeAvatar(LeftHandParent.Get(), left, isShow);
    ChangeAvatar(RightHandParent.Get(), right, isShow);
}

void Role::ChangeAvatar(GameObject* parent, const std::string& childName, bool isShow) {
    if (parent == nullptr || childName.empty()) {
        Log::Error("[tq] changeAvatar error parent={};childName={}", NameOf(parent), childName);
        return;
    }
    Transform* child = parent->GetTransform()->Find(childName);
    // A name with no matching child is passed over without a log line, unlike a missing parent or
    // an empty name.
    if (child == nullptr) return;
    GameObject* part = child->GetGameObject();
    if (part->IsActiveSelf() != isShow) part->SetActive(isShow);
}

void Role::ChangeBattleController(const std::string& controllerName) {
    const std::string path = std::string(kControllerFolder) + controllerName;
    std::shared_ptr<const AnimatorController> loaded = AnimatorController::Load(path);
    Animator* animator = PlayerAnimator.Get();
    // Both the loaded controller and the animator are needed; if either is missing, the current
    // controller stays and the error is logged.
    if (loaded == nullptr || animator == nullptr) {
        Log::Error("[tq] ChangeBattleController {};{}", controllerName,
                   animator != nullptr ? NameOf(animator->GetGameObject()) : std::string("null"));
        return;
    }
    animator->SetController(std::move(loaded));
}

// Switches on the page model's animations: until this is called, UIRoleAnimPutOn and
// UIRoleAnimUpdate return at once. It has to precede PutonEquip for the feedback to play.
void Role::SetIsUIRole() {
    if (_isUIRole) return;
    _isUIRole = true;
    Log::Info("[tq] UIRoleAnimPutOn init{}", true);
    _AnimNameFankui[EQUIP_TYPE::HAT] = "fankui_maozi";
    _AnimNameFankui[EQUIP_TYPE::WEAPON] = "fankui_kanqiang";
    _AnimNameFankui[EQUIP_TYPE::CLOTHES] = "fankui_dayi";
    _AnimNameFankui[EQUIP_TYPE::SHOES] = "fankui_xuezi";
}

void Role::FindFlashRenderers() {
    GameObject* body = ClothesParent.Get();
    _clothMeshRender = PartRenderer(body, _avatarNameDict[EQUIP_TYPE::CLOTHES]);
    _hatMeshRender = PartRenderer(body, _avatarNameDict[EQUIP_TYPE::HAT]);
    static const Shader* flash = Shader::Find(kFlashShader);
    for (Renderer* part : {_clothMeshRender.Get(), _hatMeshRender.Get()}) {
        if (part == nullptr || flash == nullptr) continue;
        part->GetMaterial().SetShader(*flash);
        // Black is the resting colour of the flash; Update returns to it when a flash ends.
        part->GetMaterial().color = Color::Black();
    }
}

void Role::SetFlashColour(const Color& colour) {
    for (Renderer* part : {_clothMeshRender.Get(), _hatMeshRender.Get()}) {
        if (part != nullptr) part->GetMaterial().color = colour;
    }
}

void Role::OnAttackEffect() {
    // The renderers are looked up at the first hit, by the names worn then, and again at later
    // hits for as long as no clothes renderer is found.
    if (_clothMeshRender.Get() == nullptr) FindFlashRenderers();
    SetFlashColour(Color::Red());
    // A hit during a flash restarts the time and does not add to it.
    _attackEffetTime = kFlashSeconds;
}

// The time b, in seconds, counts down in Update only while a is true; passing false hides the
// protection object at once.
void Role::Setmorelife(bool a, float b) {
    morelife = a;
    godtime = b;
    if (GameObject* protect = ProtectObject.Get(); protect != nullptr && protect->IsActiveSelf() != a)
        protect->SetActive(a);
}

void Role::Update() {
    const float delta = Time::DeltaTime();
    if (morelife) {
        // A negative time is raised to zero, so the protection ends in this same frame. From 3
        // seconds with frames of 0.5, it ends at the sixth Update.
        if (godtime < 0.0f) godtime = 0.0f;
        godtime -= delta;
        if (godtime <= 0.0f) {
            morelife = false;
            if (GameObject* protect = ProtectObject.Get(); protect != nullptr && protect->IsActiveSelf())
                protect->SetActive(false);
        }
    }
    UIRoleAnimUpdate();
    if (_attackEffetTime > 0.0f) {
        // The last step, when no more than one frame's time is left, sets zero and restores black
        // once; after that the outer test skips the block.
        if (_attackEffetTime > delta) {
            _attackEffetTime -= delta;
        } else {
            _attackEffetTime = 0.0f;
            SetFlashColour(Color::Black());
        }
    }
}

void Role::UIRoleAnimPutOn(EQUIP_TYPE type, const std::string& modelName) {
    Animator* animator = PlayerAnimator.Get();
    if (!_isUIRole || animator == nullptr) return;
    if (type == EQUIP_TYPE::WEAPON) _isWeaponDoubleHand = modelName.find(';') != std::string::npos;
    // The feedback clip is to play through once before UIRoleAnimUpdate picks an idle clip.
    _uiRoleAnimNextNum = 1;
    _curAnimName = _AnimNameFankui[type];
    animator->CrossFade(_curAnimName, 0.0f);
}

void Role::UIRoleAnimUpdate() {
    Animator* animator = PlayerAnimator.Get();
    if (!_isUIRole || animator == nullptr) return;
    const AnimatorStateInfo state = animator->GetCurrentStateInfo();
    // Waits until the animator reports the expected clip and it has played the wanted number of
    // times. The name test keeps the progress of a clip still being left from counting for the new
    // one.
    if (state.name != _curAnimName || state.normalizedTime < static_cast<float>(_uiRoleAnimNextNum)) return;
    const std::string next = GetNextIdleAniName();
    Log::Info("[tq] uiroleanim:{};old={}", next, _curAnimName);
    if (next == _curAnimName) return;
    _curAnimName = next;
    animator->CrossFade(_curAnimName, 0.0f);
}

// Besides returning the name, sets _uiRoleAnimNextNum, the number of plays UIRoleAnimUpdate waits
// for. A draw of 81 gives the second idle for one play; 80 still gives the first idle, for at
// least two.
std::string Role::GetNextIdleAniName() {
    const int draw = Random::Range(0, 100);
    Log::Info("[tq] next idle random={}", draw);
    if (draw > 80) {
        _uiRoleAnimNextNum = 1;
        return std::string(kSecondIdle);
    }
    _uiRoleAnimNextNum = Random::Range(2, 5);
    return std::string(kFirstIdle);
}

void Role::OnTriggerEnter2D(Collider2D& other) {
    // The stone mini-game's trigger: the answer was never used.
    (void)other;
}
