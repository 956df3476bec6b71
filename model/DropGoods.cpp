/*
 * Runs a pickup through its pooled life. SetData stores the drop, swaps the look if needed and
 * makes it live; GetDropGoods starts the flight, whose end calls Terminus to pool and credit it.
 * The flags _isAction and _isAddToPlayer keep repeated calls from pooling or crediting the same
 * spawn twice.
 */
#include "model/DropGoods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/DataManager.h"
#include "framework/MyUtils.h"
#include "framework/PoolManager.h"
#include "framework/TagConfig.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"

using namespace engine;

void DropGoods::Start() {
    Init();
    GetGameObject()->SetTag(std::string(TagConfig::TAG_DROPGOODS));
}

DropGoods::Look DropGoods::LookOf(const DropVO& data) {
    switch (data.DropType) {
        case DROP_TYPE::GOLD:
            return {kGoldLook, 1.0f};
        case DROP_TYPE::EQUIP: {
            auto& tables = DataManager::Instance().localDataManager;
            const auto* config = tables.GetEquipment_EquipConfigModelInstance().GetElementById(data.CfgId);
            const auto* basic =
                config != nullptr
                    ? tables.GetEquipment_EquipBasicModelInstance().GetElementById(config->basicID)
                    : nullptr;
            // The look is found in two steps, from the drop's CfgId to its config row and from
            // that row's basicID to the basic row; a miss in either ends here.
            if (basic == nullptr) {
                Log::Error("[tq] dropGoods: equipment {} has no configuration; shown as \"{}\"", data.CfgId,
                           kBloodLook);
                return {kBloodLook, 1.0f};
            }
            return {kEffectFolder + basic->PrefablName, kEquipScale};
        }
        case DROP_TYPE::BLOOD:
        case DROP_TYPE::NONE:
        default:
            return {kBloodLook, 1.0f};
    }
}

void DropGoods::SetData(const DropVO& data) {
    DropData = data;
    ShowLook(LookOf(data));
    Action();
}

void DropGoods::ShowLook(const Look& look) {
    // A reused pickup with the same look keeps its child, which also keeps the scale from being
    // multiplied a second time.
    if (look.path == _lastDropPrefabName) return;
    Transform* self = GetTransform();
    // The look must be the first child, and it is removed at once so that the old and the new one
    // never stand together.
    if (self->GetChildCount() > 0) Object::DestroyImmediate(self->GetChild(0)->GetGameObject());
    // The name goes with the child, so a failed load below never claims the old look.
    _lastDropPrefabName.clear();
    GameObject* child = MyUtils::AddPrefabByName(look.path, self);
    if (child == nullptr) {
        // Shown without a look but still live: the player keeps the gold or item it carries.
        Log::Error("[tq] dropGoods not found prefab={}", look.path);
        return;
    }
    Transform* placed = child->GetTransform();
    // The factor applies to the template's own scale: 2 with 1.1 becomes 2.2.
    placed->SetLocalScale(placed->GetLocalScale() * look.scale);
    _lastDropPrefabName = look.path;
}

void DropGoods::Action() {
    _isAction = true;
    // Cleared for each spawn, since the pooled object still carries the flag of its last one.
    _isAddToPlayer = false;
    GameObject* self = GetGameObject();
    if (!self->IsActiveSelf()) self->SetActive(true);
}

void DropGoods::GetDropGoods(float duration) {
    if (!_isAction || m_flight.IsActive()) return;
    const GameObject* hero = ModelHooks::HeroObject()();
    if (hero == nullptr) return;
    Transform* self = GetTransform();
    Tweens::Kill(self);  // the landing jump gives way to the flight
    // The target is read once, so the flight does not follow a hero who moves on.
    m_flight =
        Tweens::Move(*self, hero->GetTransform()->GetPosition(), duration).OnComplete([this] { Terminus(); });
}

void DropGoods::Terminus() {
    if (!_isAction) return;
    // Dispose clears _isAction first, so a second arrival stops at the check above; DropData is
    // left as it was and can still be credited.
    Dispose();
    AddDropToPlayer();
    if (DropData.DropType == DROP_TYPE::BLOOD) ModelHooks::PlayAddBloodEffect()();
}

void DropGoods::AddDropToPlayer() {
    if (_isAddToPlayer) return;
    _isAddToPlayer = true;
    if (const auto& drops = DataManager::Instance().DropManager)
        drops->AddDropToPlayer(DropData.DropType, DropData.Value, DropData.CfgId);
}

void DropGoods::Dispose() {
    if (!_isAction) return;
    _isAction = false;
    // Ending the flight here keeps its completion from calling Terminus on a pickup that is
    // already back in the pool.
    m_flight.Kill();
    Tweens::Kill(GetTransform());
    PoolManager::Instance()->AddPool(GetGameObject());
}
