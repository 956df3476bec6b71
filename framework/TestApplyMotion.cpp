/*
 * Looks the animator up once on waking; the handle check skips frames without one.
 */
#include "framework/TestApplyMotion.h"

#include "engine/core/GameObject.h"

void TestApplyMotion::Awake() {
    m_animator = GetGameObject()->GetComponent<engine::Animator>();
}

void TestApplyMotion::Update() {
    if (engine::Animator* animator = m_animator.Get()) animator->SetInteger("attack", 0);
}
