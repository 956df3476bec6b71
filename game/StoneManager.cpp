// The stone game's clean-up.
#include "game/StoneManager.h"

#include <string>

#include "engine/core/Object.h"
#include "framework/PoolManager.h"

using namespace engine;

GameObject* StoneManager::GetStoneParent() {
    if (!m_stoneParent) m_stoneParent = GameObject::Create(std::string(kStoneParent));
    return m_stoneParent.Get();
}

void StoneManager::ClearAll() {
    isCheck = false;
    Object::Destroy(GetStoneParent());
    m_stoneParent = nullptr;
    PoolManager::Instance()->ClearPool(kCirclePool);
    PoolManager::Instance()->ClearPool(kSmokePool);
}
