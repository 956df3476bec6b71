// What a screen looks up by object name in its template: each screen class lists the names
// it finds and the component type each must carry, and finds its widgets through that same
// list, so the list and the code cannot drift apart; the templates are checked against the
// lists by one test over every screen template. Names are looked up depth first, a later
// duplicate winning (ViewTools::collectAllGameObjects).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ViewTools.h"

struct NamedWidget {
    std::string_view name;
    std::string_view componentType;  // a registered component type name; empty: the object alone
};

using NameContract = std::span<const NamedWidget>;

// Every broken promise of the contract in the tree under `root`, one line each; empty when
// every name resolves to an object carrying its component type.
[[nodiscard]] std::vector<std::string> CheckNameContract(engine::GameObject* root, NameContract contract);

// A screen's widget lookups over one name map.
class WidgetLookup {
public:
    WidgetLookup(engine::GameObject* root, std::string_view screen)
        : m_objects(ViewTools::collectAllGameObjects(root)), m_screen(screen) {}

    // The object of that name; null after an error line naming the screen when missing.
    engine::GameObject* Object(std::string_view name) const;
    // Its component T; null after an error line when the object or the component is missing.
    template <class T>
    T* Get(std::string_view name) const {
        engine::GameObject* object = Object(name);
        if (object == nullptr) return nullptr;
        T* component = object->GetComponent<T>();
        if (component == nullptr)
            engine::Log::Error("{}: the object \"{}\" has no {}", m_screen, name, Describe<T>());
        return component;
    }

    [[nodiscard]] const ViewTools::ObjectMap& Objects() const { return m_objects; }

private:
    template <class T>
    static std::string Describe() {
        const engine::TypeInfo* type = engine::TypeRegistry::Find<T>();
        return type != nullptr ? type->name : std::string("component of the expected type");
    }

    ViewTools::ObjectMap m_objects;
    std::string_view m_screen;
};
