#include "combat/BaseAbillityContainer.h"

#include "combat/BaseAbillity.h"
#include "combat/CombatHooks.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"

using namespace engine;

namespace {
constexpr size_t kHookRoom = 8;
}  // namespace

BaseAbillityContainer::~BaseAbillityContainer() {
    // The role's skill behaviours unhook themselves from this actor's step lists when they
    // go: let the role go first, while those lists still exist.
    RoleInfo.reset();
}

void BaseAbillityContainer::Awake() {
    // An actor's hooks come and go all its life (shots waiting, skill behaviours running):
    // room for them up front, so that adding one never allocates in a frame.
    _updateList.reserve(kHookRoom);
    _fixedUpdateList.reserve(kHookRoom);
    _drawGizmosList.reserve(kHookRoom);
    _runScratch.reserve(kHookRoom);
    _transform = Component::GetTransform();
    _character = GetComponent<CharacterController>();
    if (Transform* spriteChild = GetTransform()->Find(kSpriteChild)) {
        _sprite = spriteChild->GetGameObject();
        _animator = spriteChild->GetGameObject()->GetComponent<Animator>();
    }
}

Transform* BaseAbillityContainer::GetTransform() const {
    return _transform.Get() != nullptr ? _transform.Get() : Component::GetTransform();
}

void BaseAbillityContainer::SetRoleId(const std::string& id) {
    if (id == _roleId) {
        if (RoleInfo) RoleInfo->SetBattleRoleObject(GetGameObject());
        return;
    }
    _roleId = id;
    if (id.empty()) return;
    RoleInfo = CreateRoleInfo(id);
    if (RoleInfo) RoleInfo->SetBattleRoleObject(GetGameObject());
}

void BaseAbillityContainer::SetState(int32_t value) {
    if (_lockState && value != StateConfig::STATE_DEATH) return;
    if (value == _state) return;
    _state = value;
    // Callbacks registered during the calls hear the next change, not this one.
    _stateScratch.assign(_stateCheckList.begin(), _stateCheckList.end());
    for (const StateChanged& callback : _stateScratch) callback(value);
}

BaseAbillity* BaseAbillityContainer::AddAbillity(std::unique_ptr<BaseAbillity> abillity) {
    if (!abillity) return nullptr;
    if (FindAbillity(abillity->type()) != nullptr) return nullptr;
    _abillityList.push_back(std::move(abillity));
    return _abillityList.back().get();
}

BaseAbillity* BaseAbillityContainer::FindAbillity(int32_t kind) const {
    for (const auto& abillity : _abillityList)
        if (abillity->type() == kind) return abillity.get();
    return nullptr;
}

void BaseAbillityContainer::ResetAllAbillity() {
    for (const auto& abillity : _abillityList) abillity->Reset();
}

void BaseAbillityContainer::RunSnapshot(const std::vector<AbillityUpdate>& list,
                                        std::vector<AbillityUpdate>& scratch) {
    scratch.assign(list.begin(), list.end());
    for (const AbillityUpdate& hook : scratch) hook();
}

void BaseAbillityContainer::Update() {
    if (_updateList.empty()) return;
    std::vector<AbillityUpdate> scratch;
    scratch.swap(_runScratch);  // a hook that runs a nested step gets its own list
    RunSnapshot(_updateList, scratch);
    scratch.swap(_runScratch);
}

void BaseAbillityContainer::FixedUpdate() {
    // Read again before each call, so a hook may remove itself while it runs.
    for (size_t i = 0; i < _fixedUpdateList.size(); ++i) {
        AbillityUpdate hook = _fixedUpdateList[i];
        hook();
    }
}

void BaseAbillityContainer::OnDrawGizmos() {
    std::vector<AbillityUpdate> scratch;
    RunSnapshot(_drawGizmosList, scratch);
}

void BaseAbillityContainer::Dispose() {
    _updateList.clear();
    _fixedUpdateList.clear();
    _simpleData.clear();
    _stateCheckList.clear();
    _drawGizmosList.clear();
    // Disposing hands each ability back to its pool, which takes it out of our hands.
    while (!_abillityList.empty()) {
        std::unique_ptr<BaseAbillity> last = std::move(_abillityList.back());
        _abillityList.pop_back();
        BaseAbillity::DisposeOwned(std::move(last));
    }
    if (GetGameObject()->IsActiveInHierarchy()) GetGameObject()->SetActive(false);
}

void BaseAbillityContainer::Reset() {
    if (!_abillityList.empty()) Dispose();
    _lockState = false;
    _state = StateConfig::STATE_IDLE;
    RoleInfo = CreateRoleInfo(_roleId);
    if (auto* tree = GetComponent<BehaviourTreeComponent>(); tree != nullptr && !tree->IsEnabled())
        tree->SetEnabled(true);
}

void BaseAbillityContainer::InitItemBlood() {
    CombatHooks& hooks = CombatHooks::Current();
    if (itemBlood.Get() == nullptr) {
        itemBlood = hooks.SpawnItemBlood(GetItemBloodName(), GetGameObject()->GetTransform(), bloodHeight);
    }
    if (Component* bar = itemBlood.Get()) {
        const auto* attributes = RoleInfo ? RoleInfo->RoleAttributes.get() : nullptr;
        hooks.ShowItemBlood(bar, attributes ? static_cast<float>(attributes->Hp) : 0.0f,
                            attributes ? static_cast<float>(attributes->MaxHp) : 0.0f);
    }
}
