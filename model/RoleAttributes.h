// The ten stats of one fighter, built from its role's attribute row and changed in play
// through the add operations, which keep every stat at 0 or above and Hp at or below
// MaxHp (integers saturate at the int32 limits). Base of the player and monster forms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/save/DeepCloneContext.h"

class RoleAttributes {
public:
    // Stores roleId and takes the attribute id of that role's row; the stats stay 0.
    explicit RoleAttributes(std::string_view roleId);
    virtual ~RoleAttributes() = default;

    // Copies the ten columns of the attribute row into the stats; nothing for an empty id.
    void InitAttribute();

    void AddHp(int32_t v);     // Hp := max(0, Hp + v), then at most MaxHp
    void AddMaxHp(int32_t v);  // leaves Hp as it is
    void AddDefense(int32_t v);
    void AddAttack(int32_t v);
    void AddLifeCount(int32_t v);
    void AddAttackSpeed(float v);
    void AddAttackDistance(float v);
    void AddCritRate(float v);
    void AddKillRate(float v);
    void AddMoveSpeed(float v);

    // Adds (isAdd) or takes away the signed value text from the stat named
    // changeAttributeName ("Hp" ... "MoveSpeed", exact). An empty or unknown name, or a
    // text that is not a number of the stat's kind, changes nothing. "MaxHp" moves Hp by the
    // same amount.
    void ApplyChangeAttribute(std::string_view changeAttributeName, std::string_view changeAttributeValue,
                              bool isAdd);
    // ApplyChangeAttribute with the NameId of the Attribute_AttributeName row nameId
    // (equipment properties); nothing when there is no such row.
    void ApplyChangeAttributeByNameId(std::string_view nameId, std::string_view changeAttributeValue,
                                      bool isAdd);

    // This object's part of a deep copy (see DeepCloneContext).
    [[nodiscard]] virtual std::shared_ptr<RoleAttributes> Clone(DeepCloneContext& context) const;

    int32_t Hp = 0;  // current hit points; dead at 0 or below
    int32_t MaxHp = 0;
    int32_t Defense = 0;          // taken off the harm of every hit received
    int32_t Attack = 0;           // harm of the fighter's bullets and of a monster's touch
    float AttackSpeed = 0.0f;     // seconds between two shots
    float AttackDistance = 0.0f;  // bullet range and aim reach
    int32_t LifeCount = 0;        // carried; no rule reads it
    float CritRate = 0.0f;        // 0..1 chance of double harm
    float KillRate = 0.0f;        // 0..1 chance of an instant kill of a non-boss monster
    float MoveSpeed = 0.0f;
    std::string RoleId;  // the role the stats were built for

protected:
    RoleAttributes(const RoleAttributes&) = default;
    RoleAttributes& operator=(const RoleAttributes&) = default;

private:
    std::string _initAttributeId;  // Role_RoleData.AttributeId of RoleId
};
