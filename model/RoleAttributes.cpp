// The change by name goes through one table of the ten stat names, built on first use.
#include "model/RoleAttributes.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "model/detail/ModelTables.h"
#include "model/detail/ModelText.h"

using namespace ModelText;

namespace {

// Keeps a fighter's stats within bounds and lets text from the tables change them by name.
// InitAttribute loads the stats from the row whose id the constructor found; later changes go
// through the add methods, which clamp. ApplyChangeAttribute looks the name up in a table of
// member pointers, parses the text as the stat's kind and calls the matching add method.
struct StatAdders {
    void (RoleAttributes::*addInteger)(int32_t) = nullptr;  // set for the five whole-number stats
    void (RoleAttributes::*addReal)(float) = nullptr;       // set for the five real stats
};

// Each entry sets exactly one of the two pointers. ApplyChangeAttribute relies on this: it tests
// only addInteger and otherwise calls addReal unchecked. The keys view string literals, so they
// stay valid for the whole run.
const std::unordered_map<std::string_view, StatAdders>& StatTable() {
    static const std::unordered_map<std::string_view, StatAdders> table = {
        {"Hp", {&RoleAttributes::AddHp, nullptr}},
        {"MaxHp", {&RoleAttributes::AddMaxHp, nullptr}},
        {"Defense", {&RoleAttributes::AddDefense, nullptr}},
        {"Attack", {&RoleAttributes::AddAttack, nullptr}},
        {"AttackSpeed", {nullptr, &RoleAttributes::AddAttackSpeed}},
        {"AttackDistance", {nullptr, &RoleAttributes::AddAttackDistance}},
        {"LifeCount", {&RoleAttributes::AddLifeCount, nullptr}},
        {"CritRate", {nullptr, &RoleAttributes::AddCritRate}},
        {"KillRate", {nullptr, &RoleAttributes::AddKillRate}},
        {"MoveSpeed", {nullptr, &RoleAttributes::AddMoveSpeed}},
    };
    return table;
}

// Saturating before the clamp keeps a large sum from wrapping to a negative number and ending as
// 0. What the clamp cuts off is not remembered: 3 with -5 gives 0, and +5 then gives 5.
int32_t AddAtLeastZero(int32_t stat, int32_t v) {
    return std::max(0, SaturatingAdd(stat, v));
}
float AddAtLeastZero(float stat, float v) {
    return std::max(0.0f, stat + v);
}

}  // namespace

RoleAttributes::RoleAttributes(std::string_view roleId) : RoleId(roleId) {
    // Without a role row the attribute id stays empty, and InitAttribute then does nothing.
    if (const auto* row = ModelTables::Tables().GetRole_RoleDataModelInstance().GetElementById(roleId)) {
        _initAttributeId = row->AttributeId;
    }
}

void RoleAttributes::InitAttribute() {
    if (_initAttributeId.empty()) return;
    const auto* row =
        ModelTables::Tables().GetAttribute_AttributeDataModelInstance().GetElementById(_initAttributeId);
    // A missing row leaves the current stats untouched. A found one overwrites them, so additions
    // made before the call are lost.
    if (row == nullptr) return;
    // Assigned directly, without the clamping of the add methods; the row's values are taken as
    // they are.
    Hp = row->Hp;
    MaxHp = row->MaxHp;
    Defense = row->Defense;
    Attack = row->Attack;
    AttackSpeed = row->AttackSpeed;
    AttackDistance = row->AttackDistance;
    LifeCount = row->LifeCount;
    CritRate = row->CritRate;
    KillRate = row->KillRate;
    MoveSpeed = row->MoveSpeed;
}

void RoleAttributes::AddHp(int32_t v) {
    // MaxHp is the ceiling, so it must be set before healing. With MaxHp 100, 90 + 30 gives 100,
    // and 90 - 200 gives 0.
    Hp = std::min(AddAtLeastZero(Hp, v), MaxHp);
}
void RoleAttributes::AddMaxHp(int32_t v) {
    MaxHp = AddAtLeastZero(MaxHp, v);
}
void RoleAttributes::AddDefense(int32_t v) {
    Defense = AddAtLeastZero(Defense, v);
}
void RoleAttributes::AddAttack(int32_t v) {
    Attack = AddAtLeastZero(Attack, v);
}
void RoleAttributes::AddLifeCount(int32_t v) {
    LifeCount = AddAtLeastZero(LifeCount, v);
}
void RoleAttributes::AddAttackSpeed(float v) {
    AttackSpeed = AddAtLeastZero(AttackSpeed, v);
}
void RoleAttributes::AddAttackDistance(float v) {
    AttackDistance = AddAtLeastZero(AttackDistance, v);
}
void RoleAttributes::AddCritRate(float v) {
    CritRate = AddAtLeastZero(CritRate, v);
}
void RoleAttributes::AddKillRate(float v) {
    KillRate = AddAtLeastZero(KillRate, v);
}
void RoleAttributes::AddMoveSpeed(float v) {
    MoveSpeed = AddAtLeastZero(MoveSpeed, v);
}

void RoleAttributes::ApplyChangeAttribute(std::string_view changeAttributeName,
                                          std::string_view changeAttributeValue, bool isAdd) {
    if (changeAttributeName.empty()) return;
    const auto found = StatTable().find(changeAttributeName);
    // Names are matched exactly, including case, so "hp" ends here.
    if (found == StatTable().end()) return;
    const StatAdders& adders = found->second;
    if (adders.addInteger != nullptr) {
        const std::optional<int32_t> parsed = ParseInt(changeAttributeValue);
        if (!parsed) return;
        // Negated in 64 bits because the lowest int32, -2147483648, has no positive counterpart;
        // Saturate brings the result back to 2147483647.
        const int32_t amount = isAdd ? *parsed : Saturate(-static_cast<int64_t>(*parsed));
        (this->*adders.addInteger)(amount);
        // Raising the maximum heals by the same amount; lowering it also takes hit points.
        if (adders.addInteger == &RoleAttributes::AddMaxHp) AddHp(amount);
        // MaxHp was changed before Hp so that the new ceiling applies: at 100 of 100, +20 gives
        // 120 of 120, while the other order would leave Hp at 100. At 80 of 100, -30 gives 50 of
        // 70.
        return;
    }
    const std::optional<float> parsed = ParseFloat(changeAttributeValue);
    if (!parsed) return;
    (this->*adders.addReal)(isAdd ? *parsed : -*parsed);
}

void RoleAttributes::ApplyChangeAttributeByNameId(std::string_view nameId,
                                                  std::string_view changeAttributeValue, bool isAdd) {
    const auto* row = ModelTables::Tables().GetAttribute_AttributeNameModelInstance().GetElementById(nameId);
    if (row == nullptr) return;
    ApplyChangeAttribute(row->NameId, changeAttributeValue, isAdd);
}

std::shared_ptr<RoleAttributes> RoleAttributes::Clone(DeepCloneContext& context) const {
    // The members are plain values and strings, so the copy constructor already makes a full copy;
    // only the registration with the context is added.
    return context.Remember(this, std::shared_ptr<RoleAttributes>(new RoleAttributes(*this)));
}
