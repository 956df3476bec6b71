// An entity of the template layer: a body made from a model template, its numbers, its
// colliders, hit feedback and animation controller, and its battle-action controllers.
// The floor's goods creator prepares one through Init; every entity gets the same
// character record (soldier 3004).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/AnimatorBase.h"
#include "combat/AttackControl.h"
#include "combat/BodyMask.h"
#include "combat/Character_Char.h"
#include "combat/EntityCtrlBase.h"
#include "combat/EntityData.h"
#include "combat/EntityHitCtrl.h"
#include "combat/EntityType.h"
#include "combat/HitEdit.h"
#include "combat/MoveControl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ActionBasic.h"

class EntityBase : public engine::Behaviour {
public:
    static constexpr const char* kModelFolder = "Game/Models/";

    Character_Char m_Data;
    std::unique_ptr<EntityData> m_EntityData;
    EntityType m_Type = EntityType::Invalid;
    engine::Handle<AnimatorBase> m_AniCtrl;
    engine::Handle<HitEdit> m_HitEdit;
    bool bCall = false;
    bool bDivide = false;
    bool m_bElite = false;
    std::unique_ptr<EntityHitCtrl> mHitCtrl;
    int32_t ClassID = 0;
    engine::Handle<engine::Rigidbody> _rigid;
    engine::Vector3 _position;
    engine::Handle<engine::GameObject> child;  // the model
    engine::Handle<BodyMask> m_Body;
    std::string _namep;
    std::unique_ptr<MoveControl> m_MoveCtrl;      // nothing in this layer sets one
    std::unique_ptr<AttackControl> m_AttackCtrl;  // nothing in this layer sets one
    std::vector<std::unique_ptr<EntityCtrlBase>> ctrlsList;
    ActionBasic mAction;

    EntityBase();
    ~EntityBase() override;

    // Prepares the entity: record, name, frozen body, numbers, controllers, model.
    void Init(int32_t id);
    void UpdateName();
    void SetEntityType(EntityType type);
    void SetElite(bool v) { m_bElite = v; }
    void SetPosition(engine::Vector3 p);
    [[nodiscard]] engine::Rigidbody* rigid();
    [[nodiscard]] const std::string& _name();
    [[nodiscard]] static std::string GetBodyString(const std::string& modelId) {
        return kModelFolder + modelId;
    }
    void CreateHP() {}
    void AddInitSkills() {}

    template <class T>
    T* AddController() {
        auto controller = std::make_unique<T>();
        T* added = controller.get();
        controller->OnStart(controller->mActionsList);
        controller->SetEntity(this);
        (void)controller->UseUpdate();
        ctrlsList.push_back(std::move(controller));
        return added;
    }

    virtual void StartInit() {}
    virtual void OnInit() {}
    virtual void InitCharacter();
    virtual void OnCreateModel() {}
    virtual void OnInitBefore() {}

private:
    void CreateModel();
    void OnInitAfter();
};

ENGINE_COMPONENT(EntityBase, engine::Behaviour, m_Type);
