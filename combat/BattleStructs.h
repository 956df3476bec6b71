// The battle actions an entity's controllers answer, and the records they carry.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

// Codes for battle actions and hits, with the plain records that go with them. The records refer
// to entities by handle, not by bare pointer, so a reader has to check that the entity is still
// there before using it.
class EntityBase;

enum class EBattleAction {
    EBattle_Action_Hitted_Once = 0,
    EBattle_Action_Dead_Before = 1,
    EBattle_Action_Dead = 2,
    EBattle_Action_Add_Buff = 3,
    EBattle_Action_Remove_Buff = 4,
};

enum class HitType {
    Normal = 0,
    Crit = 1,
    HeadShot = 2,
    Add = 3,
    Rebound = 4,
    Block = 5,
    Miss = 6,
    HPMaxChange = 7
};
enum class HitSourceType { eBullet = 0, eTrap = 1, eBody = 2, eBuff = 3, eSkill = 4, eRecover = 5 };
enum class EElementType { eNone = 0, eThunder = 1, eFire = 2, eIce = 3, ePoison = 4, eThunderFire = 5 };

class HitBulletStruct {};

// A default-made hit is a normal bullet hit with no element and zero amounts, so a trap, body or
// buff hit must set sourcetype itself.
struct HitStruct {
    engine::Handle<EntityBase> source;
    int64_t before_hit = 0;
    int64_t real_hit = 0;
    HitType type = HitType::Normal;
    HitBulletStruct bulletdata;
    HitSourceType sourcetype = HitSourceType::eBullet;
    EElementType element = EElementType::eNone;
    int32_t soundid = 0;
    int32_t buffid = 0;
};

class BattleStruct {
public:
    struct DeadStruct {
        engine::Handle<EntityBase> entity;
    };
    struct BuffStruct {
        engine::Handle<EntityBase> entity;
        int32_t buffId = 0;
        // Empty unless filled, so check the size before indexing.
        std::vector<float> args;
    };
};
