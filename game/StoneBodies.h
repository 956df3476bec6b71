// The stone mini-game's bodies, which carry no behaviour of their own: the base of the
// stones, the gold stone, and the two enemy components of the earlier mode.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class EnemyBase : public engine::Behaviour {};

class StoneGold : public EnemyBase {};

class Enemy : public engine::Behaviour {
protected:
    void Update() override {}
};

class EnemyAI : public engine::Behaviour {
public:
    int STATE_STAND = 0;
    int STATE_WALK = 0;
    int STATE_RUN = 0;
    int NowState = 0;
    int AI_THINK_TIME = 0;
    int AT_ATTACT_DISTANCE = 0;
    float LastThinkTime = 0.0f;
    engine::Handle<engine::GameObject> Hero;

protected:
    void Update() override {}
};

ENGINE_COMPONENT(EnemyBase, engine::Behaviour);
ENGINE_COMPONENT(StoneGold, EnemyBase);
ENGINE_COMPONENT(Enemy, engine::Behaviour);
ENGINE_COMPONENT(EnemyAI, engine::Behaviour, STATE_STAND, STATE_WALK, STATE_RUN, NowState, AI_THINK_TIME,
                 AT_ATTACT_DISTANCE, LastThinkTime, Hero);
