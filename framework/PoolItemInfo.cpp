// Handing the object back (rather than only switching it off) lets the pool reuse it;
// an object that is only switched off stays counted as handed out and the pool keeps
// making new copies.
#include "framework/PoolItemInfo.h"

#include "framework/PoolManager.h"

using namespace engine;

void PoolItemInfo::OnEnable() {
    if (isAutoPool) m_countdown = StartCoroutine(ReturnWhenDue());
}

void PoolItemInfo::Recive() {
    if (m_countdown) StopCoroutine(m_countdown);
    m_countdown = {};
}

Coroutine PoolItemInfo::ReturnWhenDue() {
    co_await WaitForSeconds{poolTime};
    m_countdown = {};
    PoolManager::Instance()->AddPool(GetGameObject());
}
