// The actor base of every fighter on the map: binds the role data to the scene object,
// keeps the state with its lock and change callbacks, runs the hook lists other parts
// register (per frame, per fixed step, per debug draw), owns the abilities and shows
// the health bar. The hero and the monsters derive from it.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/AbillityConfig.h"
#include "combat/BaseAbillity.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "framework/IDispose.h"
#include "framework/StateConfig.h"
#include "model/RoleInfo.h"

class BaseAbillityContainer : public engine::Behaviour, public IDispose {
public:
    using AbillityUpdate = AbillityConfig::AbillityUpdate;
    using StateChanged = StateConfig::StateChanged;

    static constexpr std::string_view kSpriteChild = "sprite";

    ~BaseAbillityContainer() override;

    // The role id; setting it makes (or, for the same id, only binds again) the role data.
    [[nodiscard]] const std::string& GetRoleId() const { return _roleId; }
    void SetRoleId(const std::string& id);

    // The state; setting it runs the state rule (lock, no repeat, callbacks).
    [[nodiscard]] int32_t GetState() const { return _state; }
    void SetState(int32_t value);
    [[nodiscard]] bool GetLockState() const { return _lockState; }
    void SetLockState(bool locked) { _lockState = locked; }

    [[nodiscard]] engine::Animator* animator() const { return _animator.Get(); }
    [[nodiscard]] engine::GameObject* sprite() const { return _sprite.Get(); }
    [[nodiscard]] engine::Transform* GetTransform() const;
    [[nodiscard]] engine::CharacterController* GetCharacter() const { return _character.Get(); }

    void AddUpdateList(const AbillityUpdate& hook) { AddUnique(_updateList, hook); }
    void AddFixedUpdateList(const AbillityUpdate& hook) { AddUnique(_fixedUpdateList, hook); }
    void AddDrawGizmosList(const AbillityUpdate& hook) { AddUnique(_drawGizmosList, hook); }
    void RemoveUpdateList(const AbillityUpdate& hook) { RemoveEqual(_updateList, hook); }
    void RemoveFixedUpdateList(const AbillityUpdate& hook) { RemoveEqual(_fixedUpdateList, hook); }
    void RemoveDrawGizmosList(const AbillityUpdate& hook) { RemoveEqual(_drawGizmosList, hook); }
    void AddStateChangedCheck(const StateChanged& callback) { AddUnique(_stateCheckList, callback); }
    void RemoveStateChangedCheck(const StateChanged& callback) {
        if (!_stateCheckList.empty()) RemoveEqual(_stateCheckList, callback);
    }

    // Takes ownership and gives the ability back; none (the ability dropped into its pool)
    // when the actor already holds one of that kind, or none given.
    BaseAbillity* AddAbillity(std::unique_ptr<BaseAbillity> abillity);
    [[nodiscard]] BaseAbillity* FindAbillity(int32_t kind) const;
    [[nodiscard]] const std::vector<std::unique_ptr<BaseAbillity>>& GetAllAbillity() const {
        return _abillityList;
    }
    void ResetAllAbillity();

    void SetSimpleData(int32_t key, std::any value) { _simpleData[key] = std::move(value); }
    [[nodiscard]] const std::unordered_map<int32_t, std::any>& simpleData() const { return _simpleData; }

    // The health bar (a screens component reached through CombatHooks), or none.
    [[nodiscard]] engine::Component* GetItemBlood() const { return itemBlood.Get(); }

    // Hooks and callbacks cleared, abilities disposed, object deactivated.
    void Dispose() override;
    virtual void UpdateBlood() {}
    // Fresh role data, state 0 without callbacks; the full clean-up first when the actor
    // holds abilities.
    virtual void Reset();
    virtual void InitItemBlood();
    [[nodiscard]] virtual std::string_view GetItemBloodName() const { return {}; }
    [[nodiscard]] virtual std::string_view GetItemDamageName(bool isCrit) const {
        (void)isCrit;
        return {};
    }

    // Runs the debug-draw hooks (the editor's debug shapes; nothing calls it in play).
    void OnDrawGizmos();

    std::shared_ptr<::RoleInfo> RoleInfo;  // the role data; owned by the actor
    int32_t _type = 0;                     // a free kind number; nothing reads it
    engine::Handle<engine::Component> itemBlood;
    float bloodHeight = 200.0f;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    // The role data for an id; none in the base.
    virtual std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) {
        (void)roleId;
        return nullptr;
    }

private:
    template <class List, class Item>
    static void AddUnique(List& list, const Item& item) {
        for (const Item& present : list)
            if (present == item) return;
        list.push_back(item);
    }
    template <class List, class Item>
    static void RemoveEqual(List& list, const Item& item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == item) {
                list.erase(it);
                return;
            }
        }
    }
    // Runs a snapshot of the list: hooks added meanwhile wait for the next run.
    void RunSnapshot(const std::vector<AbillityUpdate>& list, std::vector<AbillityUpdate>& scratch);

    std::vector<std::unique_ptr<BaseAbillity>> _abillityList;
    std::vector<AbillityUpdate> _updateList;
    std::vector<AbillityUpdate> _fixedUpdateList;
    std::vector<AbillityUpdate> _drawGizmosList;
    std::vector<AbillityUpdate> _runScratch;  // reused so a frame allocates nothing
    std::vector<StateChanged> _stateCheckList;
    std::vector<StateChanged> _stateScratch;
    std::string _roleId;
    engine::Handle<engine::CharacterController> _character;
    engine::Handle<engine::Transform> _transform;
    int32_t _state = StateConfig::STATE_IDLE;
    bool _lockState = false;
    engine::Handle<engine::GameObject> _sprite;
    engine::Handle<engine::Animator> _animator;
    std::unordered_map<int32_t, std::any> _simpleData;
};

ENGINE_COMPONENT(BaseAbillityContainer, engine::Behaviour, bloodHeight);
