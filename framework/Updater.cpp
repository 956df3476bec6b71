// The updater's lists and frame steps. The pause query is asked once per list about to
// be delivered, so a callback that pauses the game holds back the lists after it.
#include "framework/Updater.h"

#include <algorithm>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;

// Leaves m_items present and held by this list alone, so the caller may change it. While Call
// runs, its snapshot is a second owner: use_count is above 1 and the change goes to a fresh copy,
// leaving the loop's vector and iterators untouched. Outside a delivery the count is 1 and the
// vector is edited in place.
template <class T>
void Updater::CallbackList<T>::MakeWritable() {
    if (!m_items) {
        m_items = std::make_shared<std::vector<T>>();
    } else if (m_items.use_count() > 1) {
        m_items = std::make_shared<std::vector<T>>(*m_items);
    }
}

template <class T>
void Updater::CallbackList<T>::RemoveGone() {
    // Call still holds its snapshot here, so this normally works on a copy. It filters the current
    // list, not the snapshot, which keeps callbacks added during the delivery.
    MakeWritable();
    std::erase_if(*m_items, [](const T& callback) { return callback.IsTargetGone(); });
}

template <class T>
void Updater::CallbackList<T>::Add(const T& callback) {
    ENGINE_ASSERT(!callback.IsTargetGone(), "a callback added for an object already destroyed");
    MakeWritable();
    m_items->push_back(callback);
}

template <class T>
void Updater::CallbackList<T>::Remove(const T& callback) {
    if (Empty()) return;
    // Searching from the back finds the copy added last. With A, B, A and a removal of A, the
    // distance to rend is 3, so the index is 2 and the first A stays.
    auto last = std::find(m_items->rbegin(), m_items->rend(), callback);
    if (last == m_items->rend()) return;
    const auto index = std::distance(last, m_items->rend()) - 1;
    // The position is held as an index because this call may replace the vector, and iterators
    // taken above would still point into the old one. A callback that is not in the list returned
    // earlier, without costing a copy.
    MakeWritable();
    m_items->erase(m_items->begin() + index);
}

Updater* Updater::GetUpdater() {
    // The handle reads as null once its object is destroyed, so a lost updater is replaced here
    // with empty lists; callbacks added to the old one are not carried over.
    if (Updater* existing = updater.Get()) return existing;
    GameObject* object = GameObject::Create("updater");
    Object::DontDestroyOnLoad(object);
    updater = Get(object);
    bCreate = true;
    return updater.Get();
}

Updater* Updater::Get(GameObject* object) {
    if (object == nullptr) return nullptr;
    if (Updater* existing = object->GetComponent<Updater>()) return existing;
    return object->AddComponent<Updater>();
}

void Updater::UpdaterDeinit() {
    if (Updater* existing = updater.Get()) Object::Destroy(existing->GetGameObject());
    // Destruction waits for the end of the frame, so the handle is dropped now. Otherwise an add
    // later in this frame would land on the dying updater and be lost with it.
    updater.Reset();
    bCreate = false;
}

void Updater::AddUpdate(std::string_view name, const FrameCallback& callback, bool ignoreTimeScale) {
    (void)name;
    Updater* self = GetUpdater();
    (ignoreTimeScale ? self->onUpdateIgnoreTime : self->onUpdate).Add(callback);
}

void Updater::RemoveUpdate(std::string_view name, const FrameCallback& callback) {
    (void)name;
    if (!bCreate) return;
    if (Updater* self = updater.Get()) {
        // The caller does not say which clock it registered with, so both lists are tried; one
        // call can take out one entry from each.
        self->onUpdate.Remove(callback);
        self->onUpdateIgnoreTime.Remove(callback);
    }
}

void Updater::AddLateUpdate(const Callback& callback) {
    GetUpdater()->onLateUpdate.Add(callback);
}

void Updater::RemoveLateUpdate(const Callback& callback) {
    if (!bCreate) return;
    if (Updater* self = updater.Get()) self->onLateUpdate.Remove(callback);
}

void Updater::AddFixedUpdate(const Callback& callback) {
    GetUpdater()->onFixedUpdate.Add(callback);
}

void Updater::RemoveFixedUpdate(const Callback& callback) {
    if (!bCreate) return;
    if (Updater* self = updater.Get()) self->onFixedUpdate.Remove(callback);
}

void Updater::AddUpdateUI(const FrameCallback& callback, bool ignoreTimeScale) {
    Updater* self = GetUpdater();
    (ignoreTimeScale ? self->onUpdateUIIgnoreTime : self->onUpdateUI).Add(callback);
}

void Updater::RemoveUpdateUI(const FrameCallback& callback) {
    if (!bCreate) return;
    if (Updater* self = updater.Get()) {
        self->onUpdateUI.Remove(callback);
        self->onUpdateUIIgnoreTime.Remove(callback);
    }
}

float Updater::delta() {
    return Time::DeltaTime();
}
float Updater::deltaIgnoreTime() {
    return Time::UnscaledDeltaTime();
}
float Updater::AliveTime() {
    return Time::GetTime();
}
float Updater::unscaleAliveTime() {
    return Time::UnscaledTime();
}

bool Updater::IsPaused() {
    return GamePaused;
}

void Updater::Update() {
    if (!onUpdateIgnoreTime.Empty()) onUpdateIgnoreTime.Call(Time::UnscaledDeltaTime());
    if (!onUpdate.Empty() && !IsPaused()) onUpdate.Call(Time::DeltaTime());
    // The flag is read again here: if an onUpdate callback has just paused the game, the scaled UI
    // list is already held back this frame, while the unscaled UI list below still runs.
    if (!onUpdateUI.Empty() && !IsPaused()) onUpdateUI.Call(Time::DeltaTime());
    // Unscaled UI callbacks run like the unscaled list: every frame, paused or not.
    if (!onUpdateUIIgnoreTime.Empty()) onUpdateUIIgnoreTime.Call(Time::UnscaledDeltaTime());
}

void Updater::LateUpdate() {
    if (!onLateUpdate.Empty() && !IsPaused()) onLateUpdate.Call();
}

void Updater::FixedUpdate() {
    // A pause set by one of these callbacks lets the current step finish its list and holds back
    // the next step.
    if (!onFixedUpdate.Empty() && !IsPaused()) onFixedUpdate.Call();
}
