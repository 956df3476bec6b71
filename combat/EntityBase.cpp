/*
 * Builds an entity in a fixed order: record and name, then data, hit and action controllers, then
 * the model, then the late starts. Derived classes join in through the virtual steps between these
 * stages. Later stages use what earlier ones made, so moving a step can leave a null pointer
 * behind.
 */
#include "combat/EntityBase.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "framework/ResManager.h"

using namespace engine;

EntityBase::EntityBase() = default;
EntityBase::~EntityBase() = default;

void EntityBase::Init(int32_t id) {
    ClassID = id;
    m_Data = Character_Char::Soldier3004();
    UpdateName();
    // Speed 0 means an entity that stands still: freezing all constraints keeps physics from
    // pushing or turning it.
    if (m_Data.Speed == 0) {
        if (Rigidbody* body = rigid()) body->constraints = RigidbodyConstraints::FreezeAll;
    }
    // A type already set, by the template or SetEntityType, wins over the record's. Otherwise
    // TypeID is taken and the name rebuilt, because it contains the type.
    if (m_Type == EntityType::Invalid) {
        m_Type = static_cast<EntityType>(m_Data.TypeID);
        UpdateName();
    }
    OnInitBefore();
    m_HitEdit = GetComponent<HitEdit>();
    m_EntityData = std::make_unique<EntityData>();
    m_AniCtrl = GetComponent<AnimatorBase>();
    if (!m_AniCtrl) m_AniCtrl = GetGameObject()->AddComponent<AnimatorBase>();
    mHitCtrl = std::make_unique<EntityHitCtrl>();
    mHitCtrl->Init(this);
    AddController<EntityLifeCtrl>();
    AddController<BuffCtrl>();
    mAction.Init(false);
    // Writes the current place back to itself to fill the cached _position.
    SetPosition(GetTransform()->GetPosition());
    InitCharacter();
    CreateModel();
    OnInit();
    OnInitAfter();
}

void EntityBase::UpdateName() {
    const std::string id = m_Data.CharID != 0 ? std::to_string(m_Data.CharID) : _name();
    GetGameObject()->SetName("Entity_" + std::string(EntityTypeName(m_Type)) + "_" + id + "_" +
                             std::to_string(Random::Range(1000, 9999)));
}

void EntityBase::SetEntityType(EntityType type) {
    m_Type = type;
    UpdateName();
}

void EntityBase::SetPosition(Vector3 p) {
    GetTransform()->SetPosition(p);
    _position = p;
}

Rigidbody* EntityBase::rigid() {
    if (!_rigid) _rigid = GetComponent<Rigidbody>();
    return _rigid.Get();
}

// Caches the object's name at the first call; later renames by UpdateName don't change it.
const std::string& EntityBase::_name() {
    if (_namep.empty()) _namep = GetGameObject()->GetName();
    return _namep;
}

void EntityBase::InitCharacter() {
    m_EntityData->Init(this, ClassID);
}

void EntityBase::CreateModel() {
    const std::string path = GetBodyString(m_Data.ModelID);
    // Asked first, so a missing model is told once, here, and not by the loader too.
    GameObject* prototype = Resources::Exists(path) ? ResManager::Load<GameObject>(path) : nullptr;
    // Without a template the animator's Init and OnCreateModel are skipped, but Init still carries
    // on with OnInit and OnInitAfter, so those must cope with a null child and m_Body.
    if (prototype == nullptr) {
        Log::Error("EntityBase {}: no model template {}; the entity has no body", GetGameObject()->GetName(),
                   path);
        return;
    }
    GameObject* model = Object::Instantiate(prototype, GetTransform());
    Transform* transform = model->GetTransform();
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
    child = model;
    m_Body = model->GetComponent<BodyMask>();
    if (m_AniCtrl) m_AniCtrl->Init(this);
    OnCreateModel();
}

// Runs last, so move and attack controllers set by an earlier virtual step get started here.
void EntityBase::OnInitAfter() {
    if (m_MoveCtrl) m_MoveCtrl->Start();
    if (m_AttackCtrl) m_AttackCtrl->Start();
    if (m_HitEdit) m_HitEdit->Init(this);
    StartInit();
}
