// Pooled objects are held by handle: one destroyed behind the pool's back (a scene
// unload, a stray Destroy) drops out of the lists instead of being handed out again.
// Each object's place is remembered by instance id, so a hand-back and the checks of a
// late hand-back cost the same for ten bullets in flight as for ten thousand.
#include "framework/PoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/ResourceManager.h"

using namespace engine;

namespace {

// Below this many entries a list is not worth squeezing.
constexpr size_t kSqueezeFloor = 32;

}  // namespace

std::pair<const std::string, PoolManager::KeyLists>& PoolManager::ListsFor(std::string_view key) {
    auto it = m_keys.find(key);
    if (it == m_keys.end()) it = m_keys.emplace(std::string(key), KeyLists{}).first;
    return *it;
}

bool PoolManager::IsHandedOut(const Handle<GameObject>& handle, const PooledState& state) const {
    const KeyLists* lists = state.handedOutIn;
    return lists != nullptr && state.handedOutSlot < lists->handedOut.size() &&
           lists->handedOut[state.handedOutSlot] == handle;
}

GameObject* PoolManager::GetPool(std::string_view path, const Vector3& position, Transform* parent) {
    // The map's own key from here on: `path` may be the joined path, which a nested
    // lookup (an object waking up in Instantiate) writes over.
    auto& [key, lists] = ListsFor(path);

    GameObject* obj = nullptr;
    while (obj == nullptr && lists.idleHead < lists.idle.size()) {
        obj = lists.idle[lists.idleHead].Get();
        lists.idle[lists.idleHead].Reset();
        ++lists.idleHead;
        if (obj != nullptr) m_states[obj->GetInstanceId()].idleIn = nullptr;
    }
    SqueezeIdle(lists);
    if (obj != nullptr) {
        obj->SetActive(true);
        obj->GetTransform()->SetPosition(position);
    } else {
        const GameObject* original = ResourceManager::Instance().LoadRes<GameObject>(key);
        if (original == nullptr) {
            Log::Error("[tq] PoolManager not found prefab:{}", key);
            return nullptr;
        }
        obj = Object::Instantiate(original);
        obj->GetTransform()->SetPosition(position);
        obj->GetTransform()->SetParent(parent != nullptr ? parent : PoolParent(), true);
        obj->SetName(key);
    }
    PooledState& state = m_states[obj->GetInstanceId()];
    state.handedOutIn = &lists;
    state.handedOutSlot = lists.handedOut.size();
    lists.handedOut.emplace_back(obj);
    ++lists.handedOutCount;
    ++state.handOuts;
    return obj;
}

int PoolManager::Prefill(std::string_view path, int count) {
    auto& [key, lists] = ListsFor(path);
    const int held = static_cast<int>(lists.idle.size() - lists.idleHead + lists.handedOutCount);
    // Either list runs up to twice its live entries before it is squeezed.
    const size_t room = 2 * static_cast<size_t>(std::max(count, held)) + 2 * kSqueezeFloor;
    lists.idle.reserve(room);
    lists.handedOut.reserve(room);
    if (held >= count) return 0;
    const GameObject* original = ResourceManager::Instance().LoadRes<GameObject>(key);
    if (original == nullptr) {
        Log::Error("[tq] PoolManager not found prefab:{}", key);
        return 0;
    }
    for (int i = held; i < count; ++i) {
        GameObject* obj = Object::Instantiate(original);
        obj->GetTransform()->SetParent(PoolParent(), true);
        obj->SetName(key);
        obj->SetActive(false);
        lists.idle.emplace_back(obj);
        m_states[obj->GetInstanceId()].idleIn = &lists;
    }
    return count - held;
}

GameObject* PoolManager::GetPool(std::string_view folder, std::string_view name, const Vector3& position,
                                 Transform* parent) {
    // The joined path keeps its storage from call to call.
    m_joinedPath.assign(folder).append(name);
    return GetPool(m_joinedPath, position, parent);
}

void PoolManager::AddPool(GameObject* obj) {
    if (obj == nullptr) return;
    if (obj->IsActiveSelf()) obj->SetActive(false);
    auto key = m_keys.find(obj->GetName());
    if (key == m_keys.end()) return;
    KeyLists& lists = key->second;
    const Handle<GameObject> handle(obj);
    PooledState& state = m_states[obj->GetInstanceId()];
    if (state.handedOutIn == &lists && IsHandedOut(handle, state)) {
        lists.handedOut[state.handedOutSlot].Reset();
        --lists.handedOutCount;
        state.handedOutIn = nullptr;
        SqueezeHandedOut(lists, m_states);
    }
    if (state.idleIn != &lists) {
        lists.idle.push_back(handle);
        state.idleIn = &lists;
    }
}

void PoolManager::SqueezeHandedOut(KeyLists& lists, std::unordered_map<int, PooledState>& states) {
    ObjectList& slots = lists.handedOut;
    if (lists.handedOutCount == 0) {
        slots.clear();
        return;
    }
    if (slots.size() < kSqueezeFloor || lists.handedOutCount * 2 > slots.size()) return;
    size_t kept = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == Handle<GameObject>()) continue;
        if (GameObject* object = slots[i].Get()) {
            auto state = states.find(object->GetInstanceId());
            if (state != states.end() && state->second.handedOutIn == &lists)
                state->second.handedOutSlot = kept;
        }
        slots[kept++] = slots[i];
    }
    slots.resize(kept);
}

void PoolManager::SqueezeIdle(KeyLists& lists) {
    if (lists.idleHead == lists.idle.size()) {
        lists.idle.clear();
        lists.idleHead = 0;
        return;
    }
    if (lists.idleHead < kSqueezeFloor || lists.idleHead * 2 < lists.idle.size()) return;
    lists.idle.erase(lists.idle.begin(), lists.idle.begin() + static_cast<std::ptrdiff_t>(lists.idleHead));
    lists.idleHead = 0;
}

void PoolManager::ClearPool(std::string_view key) {
    auto found = m_keys.find(key);
    if (found == m_keys.end()) return;
    KeyLists& lists = found->second;
    const ObjectList copy = lists.handedOut;
    for (const Handle<GameObject>& handle : copy) AddPool(handle.Get());
    lists.handedOut.clear();
    lists.handedOutCount = 0;
}

void PoolManager::ReturnAfter(GameObject* obj, float seconds) {
    if (obj == nullptr) return;
    StartCoroutine(ReturnLater(Handle<GameObject>(obj), m_states[obj->GetInstanceId()].handOuts, seconds));
}

// A routine of its own rather than a deferred callback: its frame holds the little it
// needs and comes from reused blocks, so a pooled effect's life time allocates nothing.
Coroutine PoolManager::ReturnLater(Handle<GameObject> handle, uint32_t handOut, float seconds) {
    co_await WaitForSeconds{seconds};
    GameObject* target = handle.Get();
    if (target == nullptr) co_return;
    auto state = m_states.find(target->GetInstanceId());
    if (state == m_states.end() || !IsHandedOut(handle, state->second)) co_return;
    if (state->second.handOuts != handOut) co_return;
    if (target->IsActiveSelf()) target->SetActive(false);
    AddPool(target);
}

Transform* PoolManager::PoolParent() {
    if (!poolParent) poolParent = GameObject::Create("poolParent");
    return poolParent->GetTransform();
}

int PoolManager::IdleCount(std::string_view key) const {
    auto it = m_keys.find(key);
    return it == m_keys.end() ? 0 : static_cast<int>(it->second.idle.size() - it->second.idleHead);
}

int PoolManager::HandedOutCount(std::string_view key) const {
    auto it = m_keys.find(key);
    return it == m_keys.end() ? 0 : static_cast<int>(it->second.handedOutCount);
}
