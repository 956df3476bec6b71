/*
 * Checks an object tree against a list of promised names and component types, and serves the
 * screens' lookups by name. Both search a map built by collectAllGameObjects. The check gathers
 * its problems as text and carries on to the next name, while a lookup logs a missing object at
 * once and returns null.
 */
#include "screens/NameContract.h"

#include "engine/core/TypeRegistry.h"

using namespace engine;

std::vector<std::string> CheckNameContract(GameObject* root, NameContract contract) {
    std::vector<std::string> problems;
    const ViewTools::ObjectMap objects = ViewTools::collectAllGameObjects(root);
    for (const NamedWidget& widget : contract) {
        const auto it = objects.find(widget.name);
        GameObject* object = it == objects.end() ? nullptr : it->second.Get();
        if (object == nullptr) {
            problems.push_back("no object \"" + std::string(widget.name) + "\"");
            continue;
        }
        if (widget.componentType.empty()) continue;
        const TypeInfo* type = TypeRegistry::Find(widget.componentType);
        // A type without an isInstance test cannot be checked against any component, so it is
        // reported like an unknown one.
        if (type == nullptr || type->isInstance == nullptr) {
            problems.push_back("\"" + std::string(widget.name) + "\" names the unregistered type " +
                               std::string(widget.componentType));
            continue;
        }
        bool found = false;
        // One matching component is enough, and the search stops there.
        for (size_t i = 0; i < object->GetComponentCount() && !found; ++i) {
            found = type->isInstance(*object->GetComponentAt(i));
        }
        if (!found) {
            problems.push_back("\"" + std::string(widget.name) + "\" has no " +
                               std::string(widget.componentType));
        }
    }
    return problems;
}

GameObject* WidgetLookup::Object(std::string_view name) const {
    const auto it = m_objects.find(name);
    GameObject* object = it == m_objects.end() ? nullptr : it->second.Get();
    if (object == nullptr) Log::Error("{}: no object \"{}\" in the template", m_screen, name);
    return object;
}
