// Loading and showing views. Views are held by handle: a view whose object went away (a
// world reset, a scene that took the root with it) counts as never loaded and is loaded
// again on the next request.
#include "framework/UIManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/ResourceManager.h"

using namespace engine;

namespace {

constexpr float kMoneyAnimationSeconds = 1.0f;

}  // namespace

UIManager::UIManager() : root(GameObject::Find(kRootName)) {}

GameObject* UIManager::GetRoot() {
    // The handle turns empty once the root object is destroyed, for example with its scene, so the
    // root is searched by name again.
    if (!root) root = GameObject::Find(kRootName);
    return root.Get();
}

UIBase* UIManager::Cached(std::string_view name) const {
    auto it = cacheOfUI.find(name);
    // A name can still be in the map while its view is gone; the handle then gives null, which
    // callers treat as not loaded.
    return it == cacheOfUI.end() ? nullptr : it->second.Get();
}

bool UIManager::IsCached(std::string_view name) const {
    return Cached(name) != nullptr;
}

UIBase* UIManager::LoadNewUI(std::string_view name) {
    std::string path(kFolder);
    path.append(name);
    // The loaded object serves as the prototype; the view that is shown, renamed and cached is a
    // copy of it.
    const GameObject* prototype = ResourceManager::Instance().LoadRes<GameObject>(path);
    GameObject* instance = prototype != nullptr ? Object::Instantiate(prototype) : nullptr;
    if (instance == nullptr) {
        Log::Error("No Prefab is instantiated");
        return nullptr;
    }
    instance->SetName(std::string(name));
    UIBase* view = instance->GetComponent<UIBase>();
    if (view == nullptr) {
        Log::Error("Don't find script");
        // A view without its script can never be shown or hidden; it must not linger.
        instance->SetActive(false);
        Object::Destroy(instance);
        return nullptr;
    }
    Transform* transform = instance->GetTransform();
    if (GameObject* parent = GetRoot()) {
        transform->SetParent(parent->GetTransform(), false);
    } else {
        Log::Warning("[UIManager] no view root \"{}\" in the scene; \"{}\" stays a scene root", kRootName,
                     name);
    }
    transform->SetLocalScale(Vector3::One());
    transform->SetLocalPosition(Vector3::Zero());
    // Cached before OnCreate, so a hook that asks for this name gets this view and does not load a
    // second one. Assigning also replaces the dead handle of an earlier instance.
    cacheOfUI.insert_or_assign(std::string(name), Handle<UIBase>(view));
    view->OnCreate();
    return view;
}

UIBase* UIManager::OpenUI(UITYPE type) {
    // The enumerator's text is both the cache key and the asset name below kFolder, so it must
    // match the prefab's name.
    return OpenUI(ToString(type));
}

UIBase* UIManager::OpenUI(std::string_view name) {
    UIBase* view = Cached(name);
    if (view == nullptr) view = LoadNewUI(name);
    if (view == nullptr) return nullptr;
    view->ToDisplay();
    allOpenUI.insert_or_assign(std::string(name), Handle<UIBase>(view));
    // Reached for a view that is already displayed too: its hooks are not repeated, but it still
    // moves behind its siblings in order, to the last place.
    view->GetTransform()->SetAsLastSibling();
    return view;
}

UIBase* UIManager::CloseUI(UITYPE type) {
    return CloseUI(ToString(type));
}

UIBase* UIManager::CloseUI(std::string_view name) {
    UIBase* view = Cached(name);
    // Null means that no live view has this name. A loaded view is returned even if it was hidden
    // already.
    if (view == nullptr) return nullptr;
    view->ToHide();
    // Looked up after ToHide, because a hide hook may open or close views and so change the map.
    if (auto it = allOpenUI.find(name); it != allOpenUI.end()) allOpenUI.erase(it);
    return view;
}

void UIManager::CloseAllUI() {
    // A hide hook may open or close views; the set as it was when the call began is hidden.
    std::vector<Handle<UIBase>> open;
    open.reserve(allOpenUI.size());
    for (const auto& entry : allOpenUI) open.push_back(entry.second);
    for (const Handle<UIBase>& view : open) {
        // Each handle is resolved only when its turn comes, so a view destroyed by an earlier hook
        // is skipped.
        if (UIBase* live = view.Get()) live->ToHide();
    }
    allOpenUI.clear();
}

UIBase* UIManager::GetOpenUI(UITYPE type) {
    auto it = allOpenUI.find(ToString(type));
    // Null covers a view that is not in the open set as well as one whose object was destroyed
    // while listed there.
    return it == allOpenUI.end() ? nullptr : it->second.Get();
}

UIBase* UIManager::LoadUIFromCache(std::string_view name) {
    // Neither path displays the view or adds it to the open set; a new one has only had OnCreate
    // run.
    if (UIBase* view = Cached(name)) return view;
    return LoadNewUI(name);
}

void UIManager::CloseSimpleUIForm(std::string_view name) {
    if (name.empty()) return;
    auto it = allOpenUI.find(name);
    // Unlike CloseUI, this goes by the open set: a view that is merely cached stays as it is.
    if (it == allOpenUI.end()) return;
    if (UIBase* view = it->second.Get()) view->ToHide();
    allOpenUI.erase(it);
}

void UIManager::UnloadUI(std::string_view name) {
    // The cache entry and the object both stay, so a later open finds the same view and OnCreate
    // does not run again.
    if (UIBase* view = Cached(name)) view->OnDestory();
}

void UIManager::CreateMoneyAnimation() {
    const GameObject* prototype = ResourceManager::Instance().LoadRes<GameObject>(kMoneyAnimation);
    if (prototype == nullptr) return;
    GameObject* parent = GetRoot();
    GameObject* animation =
        Object::Instantiate(prototype, parent != nullptr ? parent->GetTransform() : nullptr);
    animation->GetTransform()->SetLocalPosition(Vector3::Zero());
    animation->GetTransform()->SetLocalScale(Vector3::One());
    // Each call makes its own copy outside the view cache, and this delayed destroy removes it
    // after one second.
    Object::Destroy(animation, kMoneyAnimationSeconds);
}

void UIManager::ShowTips(std::string_view text) {
    (void)text;  // the tips popup fills its own text
    OpenUI(UITYPE::TipsUI);
}
