// The view manager: loads each view from "Prefabs/UI/<id name>" the first time it is
// opened, places it under the view root "Canvas", keeps it for the process, shows and
// hides it, and draws the view opened last on top (sibling order is drawing order).
// Plain singleton made on first use in the scene "Game"; main thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/SingletonSelf.h"
#include "framework/UIBase.h"
#include "framework/UITYPE.h"

class UIManager : public SingletonSelf<UIManager> {
public:
    static constexpr std::string_view kRootName = "Canvas";
    static constexpr std::string_view kFolder = "Prefabs/UI/";
    static constexpr std::string_view kMoneyAnimation = "Prefabs/Effect/GoldAnimation";

    // Displays the cached view of that name, or loads it first, records it as open and
    // brings it to the front (also when it was open already). Null, with nothing changed,
    // when its template or its view component is missing.
    UIBase* OpenUI(UITYPE type);
    UIBase* OpenUI(std::string_view name);
    template <class T>
    T* OpenUI(UITYPE type) {
        return dynamic_cast<T*>(OpenUI(type));
    }
    // Hides a cached view and forgets it as open; it stays cached. Null when never loaded.
    UIBase* CloseUI(UITYPE type);
    UIBase* CloseUI(std::string_view name);
    // Hides every open view, then forgets them all as open.
    void CloseAllUI();
    // The open view of that id, or null.
    [[nodiscard]] UIBase* GetOpenUI(UITYPE type);
    template <class T>
    [[nodiscard]] T* GetOpenUI(UITYPE type) {
        return dynamic_cast<T*>(GetOpenUI(type));
    }
    // The cached view, else a newly loaded one, without displaying it.
    UIBase* LoadUIFromCache(std::string_view name);
    // For a non-empty name that is open: hides it and forgets it as open.
    void CloseSimpleUIForm(std::string_view name);
    // For a cached view: its OnDestory (unsubscribes); the view stays cached.
    void UnloadUI(std::string_view name);
    // The view root, looked up by name again when the one found before went away.
    [[nodiscard]] engine::GameObject* GetRoot();
    // The gold animation under the view root, removed one second later.
    void CreateMoneyAnimation();
    // Opens the tips popup, which fills its own text.
    void ShowTips(std::string_view text);

    // Whether a view of that name was loaded and still exists.
    [[nodiscard]] bool IsCached(std::string_view name) const;

private:
    friend class SingletonSelf<UIManager>;
    UIManager();

    // Loads, names, places and caches the view, then runs its OnCreate once.
    UIBase* LoadNewUI(std::string_view name);
    [[nodiscard]] UIBase* Cached(std::string_view name) const;

    engine::Handle<engine::GameObject> root;
    std::map<std::string, engine::Handle<UIBase>, std::less<>> cacheOfUI;
    std::map<std::string, engine::Handle<UIBase>, std::less<>> allOpenUI;
};
